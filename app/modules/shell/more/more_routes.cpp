// The More page, top-level and in the shell (where opening registers its controller when missing).
#include "app/modules/accounts/customers_suppliers/views/customers_suppliers_view.h"
#include "app/modules/shell/more/bindings/more_binding.h"
#include "app/modules/shell/more/controllers/more_controller.h"
#include "app/modules/shell/more/views/more_view.h"
#include "app/modules/shell/kit/controllers/shell_hooks.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"

#include <QVBoxLayout>

namespace kemora::more {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/more"), {.bind = &MoreBinding::dependencies, .page = [] { return new MoreView; }});
    routes.addInShellPage(QStringLiteral("/more"),
                          {.open = [] { registerIfMissing<MoreController>(); }, .page = [] { return new MoreView; }});

    // The stand-alone customers-and-suppliers list keeps the permission rule of its route.
    MoreController::customersSuppliersPage = [] {
        PageScaffold list = makePageScaffold(QStringLiteral("Customers & Suppliers"));
        list.page->setObjectName(QStringLiteral("CustomersSuppliersMobileView"));
        list.body->addWidget(new customers_suppliers::CustomersSuppliersView, 1);
        return static_cast<QWidget*>(new PermissionCheckerView(
            {QStringLiteral("View Dr & Cr Accounts"), QStringLiteral("View All Accounts")}, list.page, true));
    };
    // Installed beside the route table, with the session's controllers, before any page opens.
    MoreController::categoryPage = [] { return ShellHooks::installed.categoryPage(); };
}

}  // namespace kemora::more
