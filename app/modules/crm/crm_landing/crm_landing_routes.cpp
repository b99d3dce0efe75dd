// The CRM home.
#include "app/modules/crm/crm_landing/bindings/crm_landing_binding.h"
#include "app/modules/crm/crm_landing/views/crm_landing_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::crm_landing {

// The page goes in without askingBeforeLeaving, unlike the form screens, and the view's
// constructor calls the same binding again before its lookup.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/crm-landing"),
                   {.bind = &CrmLandingBinding::dependencies, .page = [] { return new CrmLandingView; }});
}

}  // namespace kemora::crm_landing
