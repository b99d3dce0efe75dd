// The account list in the shell. Its controller is the session's (the initial services register it
// for the whole run), so opening the page only reloads the accounts.
#include "app/modules/accounts/controllers/accounts_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::accounts {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/accounts"), {.open = [] { lookUpAndStart<AccountsController>([](auto* c) { c->getAccounts(); }); }});
}

}  // namespace kemora::accounts
