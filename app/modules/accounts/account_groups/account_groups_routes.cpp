// The account groups: a page above the shell over the session's controller (registered when none
// is), and the group form pushed above it.
#include "app/modules/accounts/account_groups/bindings/account_groups_binding.h"
#include "app/modules/accounts/account_groups/views/account_groups_view.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/widget_style.h"

#include <QVBoxLayout>

namespace kemora::account_groups {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/account-groups"), {.bind = &AccountGroupsBinding::dependencies, .page = [] {
                                                           PageScaffold frame = makePageScaffold(QString());
                                                           frame.body->addWidget(new AccountGroupsView, 1);
                                                           return frame.page;
                                                       }});
}

}  // namespace kemora::account_groups
