// The first-generation designer's page.
#include "app/modules/administration/kit/controllers/custom_field_settings_controller.h"
#include "app/modules/studios/design_studio/helper/panels_v2.h"
#include "app/modules/studios/design_studio/views/design_studio_dialogs.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/invoice_studio/bindings/invoice_studio_binding.h"
#include "app/modules/studios/invoice_studio/views/invoice_studio_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::invoice_studio {

void registerRoutes(ScreenRoutes& routes) {
    InvoiceController::confirm = design_studio::askQuestion;
    InvoiceController::headDialog = design_studio::askHeadTitle;
    // The design studio's "C.F Value": the custom-field settings' own pick-a-field panel (wired here,
    // where both modules may be named without a circle).
    design_studio::pickCustomField = []() -> QCoro::Task<std::optional<design_studio::CustomFieldPick>> {
        registerIfMissing<CustomFieldSettingsController>();
        CustomFieldSettingsController* fields = Registry::instance().findIfRegistered<CustomFieldSettingsController>();
        if (!fields) co_return std::nullopt;
        const std::optional<CustomFieldWidgetModel> picked = co_await fields->showSelectCustomFieldDialog();
        if (!picked) co_return std::nullopt;
        co_return design_studio::CustomFieldPick{picked->id.value_or(QString()), picked->title.value_or(QString()), picked->ref.value_or(QString())};
    };
    routes.addPage(QStringLiteral("/invoice-studio"),
                   {.bind = &InvoiceStudioBinding::dependencies, .page = [] { return new InvoiceStudioView; }});
}

}  // namespace kemora::invoice_studio
