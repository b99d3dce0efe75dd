// The CRM home, and the hooks through which its controllers open the pipeline, stage and field
// dialogs and the PDF export.
#include "app/modules/crm/crm_landing/bindings/crm_landing_binding.h"
#include "app/modules/crm/crm_landing/controllers/customize_field_controller.h"
#include "app/modules/crm/crm_landing/views/crm_landing_view.h"
#include "app/modules/crm/crm_landing/views/lead_dialog.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/modules/crm/kit/controllers/add_stage_item_controller.h"
#include "app/modules/crm/kit/controllers/create_pipeline_controller.h"
#include "app/modules/crm/kit/controllers/crm_dashboard_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/manage_stage_controller.h"
#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"
#include "app/modules/crm/kit/views/pipeline_field_editor.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora::crm_landing {

void registerRoutes(ScreenRoutes& routes) {
    AddStageItemController::openDialog = &showLeadDialog;
    CrmDashboardController::viewAllContacts = [] {
        auto* landing = Registry::instance().findIfRegistered<CrmLandingController>();
        if (!landing) return false;
        landing->selectSection(2);
        return true;
    };
    AddStageItemController::openContactDialog = [](std::function<void(std::optional<CrmContactModel>)> done) {
        AddContactController::openContactForm(false, std::nullopt, std::move(done));
    };
    AddContactController::contactFormLines = [] {
        auto* landing = Registry::instance().findIfRegistered<CrmLandingController>();
        if (!landing || !landing->crmSettings.value().contactFormLines) return custom_field_widget_model::FormLines{};
        return *landing->crmSettings.value().contactFormLines;
    };
    AddContactController::openFieldEditor = [](QList<CustomFieldWidgetModel> general,
                                               QList<CustomFieldWidgetModel> additional) {
        auto t = CustomizeFieldController::shared()->customizeFieldsHandler(std::move(general), std::move(additional));
        Q_UNUSED(t);
    };
    AddStageItemController::closeDialog = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    PipelineCustomizeFieldController::openDialog = &crm_kit::showPipelineFieldEditor;
    PipelineCustomizeFieldController::closeDialog = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    routes.addPage(QStringLiteral("/crm-landing"),
                   {.bind = &CrmLandingBinding::dependencies, .page = [] { return new CrmLandingView; }});
}

}  // namespace kemora::crm_landing
