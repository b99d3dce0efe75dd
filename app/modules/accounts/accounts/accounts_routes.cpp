// The chart of accounts in the shell. Its controller is the session's (the initial services register
// it for the whole run), so opening the page only reloads the accounts, with the page, filters and
// checked rows left from the last visit.
#include "app/modules/accounts/accounts/bindings/accounts_binding.h"
#include "app/modules/accounts/accounts/views/accounts_view.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/widget_style.h"

namespace kemora::accounts {

using accounts_kit::pageWithBack;

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/accounts"),
                   {.bind = &AccountsBinding::dependencies, .page = [] { return pageWithBack(new AccountsView); }});
    routes.addInShellPage(QStringLiteral("/accounts"),
                          {.open = [] { lookUpAndStart<AccountsController>([](auto* c) { c->getAccounts(); }); },
                           .page = [] { return new AccountsView; }});
}

}  // namespace kemora::accounts
