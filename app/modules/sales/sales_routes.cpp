// The pages this module adds to the routes.
#include "app/modules/sales/controllers/sales_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::sales {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/sales"), {.open = [] { lookUpAndStart<SalesController>([](auto* c) { fire(c->getSales(QString())); }); }});
}

}  // namespace kemora::sales
