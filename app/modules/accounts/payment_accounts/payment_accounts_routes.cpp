// The payment accounts in the shell: opening registers the controller when missing and reloads the
// page with a grid that starts without sort and column filters.
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/accounts/payment_accounts/bindings/payment_accounts_binding.h"
#include "app/modules/accounts/payment_accounts/controllers/payment_accounts_controller.h"
#include "app/modules/accounts/payment_accounts/views/payment_accounts_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::payment_accounts {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/payment-accounts"), {.bind = &PaymentAccountsBinding::dependencies, .page = [] {
                                                             return accounts_kit::pageWithBack(new PaymentAccountsView);
                                                         }});
    routes.addInShellPage(QStringLiteral("/payment-accounts"),
                          {.open =
                               [] {
                                   PaymentAccountsBinding::dependencies();
                                   lookUpAndStart<PaymentAccountsController>([](auto* c) {
                                       c->forgetGridView();
                                       c->getAccounts();
                                   });
                               },
                           .page = [] { return new PaymentAccountsView; }});
}

}  // namespace kemora::payment_accounts
