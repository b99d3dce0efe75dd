// The pages this module adds to the routes.
#include "app/modules/price_groups/controllers/price_groups_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::price_groups {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/price-groups"), {.open = [] { registerIfMissing<PriceGroupsController>(); }});
}

}  // namespace kemora::price_groups
