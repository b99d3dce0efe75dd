// The pages this module adds to the routes.
#include "app/modules/customers_suppliers/controllers/customers_suppliers_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::customers_suppliers {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/customers-suppliers"), {.open = [] {
        registerIfMissing<CustomersSuppliersController>();
        lookUpAndStart<CustomersSuppliersController>([](auto* c) { c->getAccounts(); });
    }});
}

}  // namespace kemora::customers_suppliers
