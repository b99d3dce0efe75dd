// The pages this module adds to the routes.
#include "app/modules/accounts/controllers/accounts_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::accounts {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/accounts"), {.open = [] { lookUpAndStart<AccountsController>([](auto* c) { c->getAccounts(); }); }});
}

}  // namespace kemora::accounts
