// The cost centres: a page above the shell, its controller bound with the route; the category list
// is one button away.
#include "app/modules/statements/cost_centre_list/bindings/cost_centre_list_binding.h"
#include "app/modules/statements/cost_centre_list/views/cost_centre_list_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::cost_centre_list {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/cost-centre-list"),
                   {.bind = &CostCentreListBinding::dependencies, .page = [] { return costCentreListView(); }});
}

}  // namespace kemora::cost_centre_list
