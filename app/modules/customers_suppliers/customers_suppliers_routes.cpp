// The customers and suppliers in the shell: opening registers the controller when missing and
// reloads the accounts.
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
