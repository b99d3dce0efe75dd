/*
 * Fills the More page's table once, in the constructor, and opens whichever entry the page hands
 * back. An entry leads on either by a route name or by a function that makes its page. The
 * functions are copied from the shell hooks during construction, so the hooks must be set before
 * the controller is made; a later change does not reach `items`.
 */
#include "app/modules/shell/more/controllers/more_controller.h"

#include "app/modules/shell/kit/controllers/shell_hooks.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

namespace {
// Filled by position: title, icon name, children, route, page. The icon name must be one the
// view's table knows.
MoreListModel entry(const char* title, const char* route, const char* icon) {
    return {QString::fromUtf8(title), QLatin1String(icon), {}, QLatin1String(route), {}};
}
}  // namespace

MoreController::MoreController(QObject* parent) : Controller(parent) {
    // The stand-alone customers-and-suppliers list keeps the permission rule of its route.
    MoreListModel customers{QStringLiteral("Customer/Supplier"),
                            QStringLiteral("user"),
                            {},
                            {},
                            ShellHooks::installed.customersSuppliersPage};
    // The catalogue's category page, as the side menu opens it.
    MoreListModel category{
        QStringLiteral("Category"), QStringLiteral("folder"), {}, {}, ShellHooks::installed.categoryPage};
    // A group has only a title and children; its route and page stay empty, so open() would do
    // nothing with it.
    items = {
        {QStringLiteral("Accounts"),
         {},
         {entry("Accounts", "/accounts", "bank"), customers, entry("Payment Accounts", "/payment-accounts", "cash"),
          entry("Groups", "/account-groups", "grid")},
         {},
         {}},
        {QStringLiteral("Sales"),
         {},
         {entry("Sales", "/sales", "cart"), entry("Drafts", "/draft-sales", "document"),
          entry("Sale-Return", "/sale-returns", "swap")},
         {},
         {}},
        {QStringLiteral("Purchases"),
         {},
         {entry("Purchases", "/purchases", "box"), entry("Purchases Returns", "/purchase-returns", "swap"),
          entry("Expense Purchase", "/expense-purchases", "cash"),
          entry("E.Purchases Returns", "/expense-purchase-returns", "swap")},
         {},
         {}},
        {QStringLiteral("Products"),
         {},
         {entry("All Products", "/inventry", "box"), category, entry("Print Label", "/print-labels", "print"),
          entry("Brands", "/brands", "table"), entry("Variations", "/variations", "grid")},
         {},
         {}},
        {QStringLiteral("Reports"), {}, {entry("All Reports", "/reports-landing-page", "chart")}, {}, {}},
        {QStringLiteral("Vouchers"),
         {},
         {entry("Payments", "/payments", "send"), entry("Receipts", "/receipts", "download"),
          entry("Journal", "/journal", "edit")},
         {},
         {}},
        {QStringLiteral("Modules"),
         {},
         {entry("CRM", "/crm-landing", "phone"), entry("Repair", "/repairs", "wrench"),
          entry("Projects", "/project-landing", "task"), entry("Tables", "/tables", "table")},
         {},
         {}},
        {QStringLiteral("Settings"),
         {},
         {entry("Users", "/users", "user"), entry("Locations", "/my-locations", "location"),
          entry("Settings", "/settings", "settings")},
         {},
         {}},
    };
}

// Static and free of controller state, so a click handler needs only its own copy of the entry.
void MoreController::open(const MoreListModel& entry) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // The route wins when an entry has both. An entry with neither is ignored.
    if (!entry.route.isEmpty()) {
        auto task = nav->pushNamed(entry.route);
        Q_UNUSED(task);
    } else if (entry.page) {
        auto task = nav->push(entry.page);
        Q_UNUSED(task);
    }
}

}  // namespace kemora
