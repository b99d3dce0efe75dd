// "/leads".
#include "app/modules/crm/leads/bindings/leads_binding.h"
#include "app/modules/crm/leads/views/leads_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::leads {

// Passes the binding's function and a page factory; a view is made when the factory is called, not
// here.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/leads"),
                   {.bind = &LeadsBinding::dependencies, .page = [] { return new LeadsView; }});
}

}  // namespace kemora::leads
