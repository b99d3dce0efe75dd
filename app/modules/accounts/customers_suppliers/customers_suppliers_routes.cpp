// The customers and suppliers in the shell: opening registers the controller when missing and
// reloads the page with a grid that starts without sort and column filters.
#include "app/modules/accounts/customers_suppliers/bindings/customers_suppliers_binding.h"
#include "app/modules/accounts/customers_suppliers/views/customers_suppliers_view.h"
#include "app/modules/accounts/kit/controllers/customers_suppliers_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::customers_suppliers {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/customers-suppliers"),
                   {.bind = &CustomersSuppliersBinding::dependencies,
                    .page = [] { return accounts_kit::pageWithBack(new CustomersSuppliersView); }});
    routes.addInShellPage(QStringLiteral("/customers-suppliers"),
                          {.open =
                               [] {
                                   CustomersSuppliersBinding::dependencies();
                                   lookUpAndStart<CustomersSuppliersController>([](auto* c) {
                                       c->forgetGridView();
                                       c->getAccounts();
                                   });
                               },
                           .page = [] { return new CustomersSuppliersView; }});
}

}  // namespace kemora::customers_suppliers
