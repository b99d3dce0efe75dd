// The designer of second-generation templates, and its dialogs.
#include "app/modules/administration/kit/bindings/custom_field_settings_binding.h"
#include "app/modules/studios/design_studio/bindings/design_studio_binding.h"
#include "app/modules/studios/design_studio/helper/panels_v2.h"
#include "app/modules/studios/design_studio/views/design_studio_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::design_studio {

// Besides adding the page, this fills the hooks its panes call, the field picker and the two
// editors, so it has to run before the page is opened.
void registerRoutes(ScreenRoutes& routes) {
    // "C.F Value": the custom-field settings' own pick-a-field panel.
    pickCustomField = []() -> QCoro::Task<std::optional<CustomFieldPick>> {
        // Runs ahead of the lookup, which gives null while no settings controller is registered.
        // The pick then ends like a dialog closed without a choice, and the row that asked clears
        // its binding.
        CustomFieldSettingsBinding::dependencies();
        CustomFieldSettingsController* fields = Registry::instance().findIfRegistered<CustomFieldSettingsController>();
        if (!fields) co_return std::nullopt;
        const std::optional<CustomFieldWidgetModel> picked = co_await fields->showSelectCustomFieldDialog();
        if (!picked) co_return std::nullopt;
        // Absent parts become empty strings, so the row gets three plain texts.
        co_return CustomFieldPick{picked->id.value_or(QString()), picked->title.value_or(QString()),
                                  picked->ref.value_or(QString())};
    };
    installPanels();
    routes.addPage(QStringLiteral("/design-studio"),
                   {.bind = &DesignStudioBinding::dependencies, .page = [] { return new DesignStudioView; }});
}

}  // namespace kemora::design_studio
