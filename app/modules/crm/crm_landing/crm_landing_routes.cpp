// The CRM home, and the hooks through which the contact form and the field editors open.
#include "app/modules/crm/crm_landing/bindings/crm_landing_binding.h"
#include "app/modules/crm/crm_landing/controllers/customize_field_controller.h"
#include "app/modules/crm/crm_landing/views/crm_landing_view.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"
#include "app/modules/crm/kit/views/pipeline_field_editor.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::crm_landing {

void registerRoutes(ScreenRoutes& routes) {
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
    PipelineCustomizeFieldController::openDialog = &crm_kit::showPipelineFieldEditor;
    PipelineCustomizeFieldController::closeDialog = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    routes.addPage(QStringLiteral("/crm-landing"),
                   {.bind = &CrmLandingBinding::dependencies, .page = [] { return new CrmLandingView; }});
}

}  // namespace kemora::crm_landing
