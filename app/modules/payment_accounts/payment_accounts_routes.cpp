// The payment accounts in the shell: the screen is not built yet; opening registers the controller
// when missing and reloads the accounts.
#include "app/modules/payment_accounts/controllers/payment_accounts_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::payment_accounts {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/payment-accounts"), {.open = [] {
        registerIfMissing<PaymentAccountsController>();
        lookUpAndStart<PaymentAccountsController>([](auto* c) { c->getAccounts(); });
    }});
}

}  // namespace kemora::payment_accounts
