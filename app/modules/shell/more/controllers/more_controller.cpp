#include "app/modules/shell/more/controllers/more_controller.h"

#include "app/modules/shell/kit/controllers/shell_hooks.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

namespace {
MoreListModel entry(const char* title, const char* route, IconKind icon) {
    return {QString::fromUtf8(title), icon, {}, QLatin1String(route), {}};
}
}  // namespace

MoreController::MoreController(QObject* parent) : Controller(parent) {
    // The stand-alone customers-and-suppliers list keeps the permission rule of its route.
    MoreListModel customers{QStringLiteral("Customer/Supplier"), IconKind::user, {}, {}, customersSuppliersPage};
    // The catalogue's category page, as the side menu opens it.
    MoreListModel category{QStringLiteral("Category"), IconKind::folder, {}, {}, ShellHooks::installed.categoryPage};
    items = {
        {QStringLiteral("Accounts"), {}, {entry("Accounts", "/accounts", IconKind::bank), customers, entry("Payment Accounts", "/payment-accounts", IconKind::cash), entry("Groups", "/account-groups", IconKind::grid)}, {}, {}},
        {QStringLiteral("Sales"), {}, {entry("Sales", "/sales", IconKind::cart), entry("Drafts", "/draft-sales", IconKind::document), entry("Sale-Return", "/sale-returns", IconKind::swap)}, {}, {}},
        {QStringLiteral("Purchases"), {}, {entry("Purchases", "/purchases", IconKind::box), entry("Purchases Returns", "/purchase-returns", IconKind::swap), entry("Expense Purchase", "/expense-purchases", IconKind::cash), entry("E.Purchases Returns", "/expense-purchase-returns", IconKind::swap)}, {}, {}},
        {QStringLiteral("Products"), {}, {entry("All Products", "/inventry", IconKind::box), category, entry("Print Label", "/print-labels", IconKind::print), entry("Brands", "/brands", IconKind::table), entry("Variations", "/variations", IconKind::grid)}, {}, {}},
        {QStringLiteral("Reports"), {}, {entry("All Reports", "/reports-landing-page", IconKind::chart)}, {}, {}},
        {QStringLiteral("Vouchers"), {}, {entry("Payments", "/payments", IconKind::send), entry("Receipts", "/receipts", IconKind::download), entry("Journal", "/journal", IconKind::edit)}, {}, {}},
        {QStringLiteral("Modules"), {}, {entry("CRM", "/crm-landing", IconKind::phone), entry("Repair", "/repairs", IconKind::wrench), entry("Projects", "/project-landing", IconKind::task), entry("Tables", "/tables", IconKind::table)}, {}, {}},
        {QStringLiteral("Settings"), {}, {entry("Users", "/users", IconKind::user), entry("Locations", "/my-locations", IconKind::location), entry("Settings", "/settings", IconKind::settings)}, {}, {}},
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
