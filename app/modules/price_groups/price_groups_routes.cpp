// The price groups in the shell: the screen is not built yet. The initial services register the
// controller, so opening leaves it in place.
#include "app/modules/price_groups/controllers/price_groups_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::price_groups {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/price-groups"), {.open = [] { registerIfMissing<PriceGroupsController>(); }});
}

}  // namespace kemora::price_groups
