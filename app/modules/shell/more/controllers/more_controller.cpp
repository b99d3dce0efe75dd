#include "app/modules/shell/more/controllers/more_controller.h"

#include "app/modules/shell/kit/controllers/shell_hooks.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

namespace {
MoreListModel entry(const char* title, const char* route, const char* icon = "go-next") {
    return {QString::fromUtf8(title), QLatin1String(icon), {}, QLatin1String(route), {}};
}
}  // namespace

MoreController::MoreController(QObject* parent) : Controller(parent) {
    // The stand-alone customers-and-suppliers list keeps the permission rule of its route.
    MoreListModel customers{QStringLiteral("Customer/Supplier"), QStringLiteral("system-users"), {}, {}, customersSuppliersPage};
    // The catalogue's category page, as the side menu opens it.
    MoreListModel category{QStringLiteral("Category"), QStringLiteral("folder"), {}, {}, ShellHooks::installed.categoryPage};
    items = {
        {QStringLiteral("Accounts"), {}, {entry("Accounts", "/accounts"), customers, entry("Payment Accounts", "/payment-accounts"), entry("Groups", "/account-groups")}, {}, {}},
        {QStringLiteral("Sales"), {}, {entry("Sales", "/sales"), entry("Drafts", "/draft-sales"), entry("Sale-Return", "/sale-returns")}, {}, {}},
        {QStringLiteral("Purchases"), {}, {entry("Purchases", "/purchases"), entry("Purchases Returns", "/purchase-returns"), entry("Expense Purchase", "/expense-purchases"), entry("E.Purchases Returns", "/expense-purchase-returns")}, {}, {}},
        {QStringLiteral("Products"), {}, {entry("All Products", "/inventry"), category, entry("Print Label", "/print-labels"), entry("Brands", "/brands"), entry("Variations", "/variations")}, {}, {}},
        {QStringLiteral("Reports"), {}, {entry("All Reports", "/reports-landing-page")}, {}, {}},
        {QStringLiteral("Vouchers"), {}, {entry("Payments", "/payments"), entry("Receipts", "/receipts"), entry("Journal", "/journal")}, {}, {}},
        {QStringLiteral("Modules"), {}, {entry("CRM", "/crm-landing"), entry("Repair", "/repairs"), entry("Projects", "/project-landing"), entry("Tables", "/tables")}, {}, {}},
        {QStringLiteral("Settings"), {}, {entry("Users", "/users"), entry("Locations", "/my-locations"), entry("Settings", "/settings")}, {}, {}},
    };
}

void MoreController::open(const MoreListModel& entry) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    if (!entry.route.isEmpty()) {
        auto task = nav->pushNamed(entry.route);
        Q_UNUSED(task);
    } else if (entry.page) {
        auto task = nav->push(entry.page);
        Q_UNUSED(task);
    }
}

}  // namespace kemora
