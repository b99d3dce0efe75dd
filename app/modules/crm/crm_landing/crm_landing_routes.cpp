// The CRM home, and the closing of the field editors it shares with the repairs' designer.
#include "app/modules/crm/crm_landing/bindings/crm_landing_binding.h"
#include "app/modules/crm/crm_landing/views/crm_landing_view.h"
#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::crm_landing {

void registerRoutes(ScreenRoutes& routes) {
    PipelineCustomizeFieldController::closeDialog = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    routes.addPage(QStringLiteral("/crm-landing"),
                   {.bind = &CrmLandingBinding::dependencies, .page = [] { return new CrmLandingView; }});
}

}  // namespace kemora::crm_landing
