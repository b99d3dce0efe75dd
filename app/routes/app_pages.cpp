#include "app/routes/app_pages.h"

#include "app/platform/ui/nested_navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/router.h"
#include "app/routes/session_controllers.h"
#include "app/widgets/coming_soon_view.h"

#include <QWidget>

namespace kemora {

namespace {

struct NamedRoute {
    QString name;
    int subsystem;
};

// Every top-level page, in table order.
const NamedRoute kRoutes[] = {
    {QStringLiteral("/home"), 1},
    {QStringLiteral("/dashboard"), 1},
    {QStringLiteral("/auth"), 1},
    {QStringLiteral("/layout"), 2},
    {QStringLiteral("/pos"), 13},
    {QStringLiteral("/inventry"), 6},
    {QStringLiteral("/purchases"), 15},
    {QStringLiteral("/sales"), 11},
    {QStringLiteral("/add-product"), 6},
    {QStringLiteral("/add-category"), 6},
    {QStringLiteral("/brands"), 6},
    {QStringLiteral("/add-new-brand"), 6},
    {QStringLiteral("/pos-v2"), 7},
    {QStringLiteral("/add-purchase"), 15},
    {QStringLiteral("/payments"), 21},
    {QStringLiteral("/receipts"), 21},
    {QStringLiteral("/journal"), 21},
    {QStringLiteral("/tables"), 13},
    {QStringLiteral("/edit-product"), 6},
    {QStringLiteral("/edit-contact"), 20},
    {QStringLiteral("/dsr"), 24},
    {QStringLiteral("/expense"), 18},
    {QStringLiteral("/stock-report"), 19},
    {QStringLiteral("/accounts"), 20},
    {QStringLiteral("/masters"), 6},
    {QStringLiteral("/add-new-account"), 20},
    {QStringLiteral("/repairs"), 26},
    {QStringLiteral("/print-labels"), 35},
    {QStringLiteral("/settings"), 12},
    {QStringLiteral("/ledger"), 20},
    {QStringLiteral("/activity-log"), 12},
    {QStringLiteral("/add-payment-voucher"), 21},
    {QStringLiteral("/add-sales-return"), 14},
    {QStringLiteral("/sale-returns"), 14},
    {QStringLiteral("/draft-sales"), 11},
    {QStringLiteral("/add-receipt-voucher"), 21},
    {QStringLiteral("/add-purchase-return"), 16},
    {QStringLiteral("/purchase-returns"), 16},
    {QStringLiteral("/product-sales-report"), 25},
    {QStringLiteral("/product-purchase-report"), 25},
    {QStringLiteral("/dsep-report"), 24},
    {QStringLiteral("/users"), 12},
    {QStringLiteral("/day-register"), 13},
    {QStringLiteral("/total-payable"), 22},
    {QStringLiteral("/total-receivable"), 22},
    {QStringLiteral("/profit-loss"), 22},
    {QStringLiteral("/purchase-detail"), 16},
    {QStringLiteral("/sale-detail"), 11},
    {QStringLiteral("/account-groups"), 20},
    {QStringLiteral("/my-locations"), 12},
    {QStringLiteral("/add-location"), 12},
    {QStringLiteral("/stock-transfer"), 19},
    {QStringLiteral("/variations"), 6},
    {QStringLiteral("/sales-profit-report"), 25},
    {QStringLiteral("/add-journal"), 21},
    {QStringLiteral("/expense-report"), 18},
    {QStringLiteral("/hsn-wise-report"), 23},
    {QStringLiteral("/ledger-aio"), 20},
    {QStringLiteral("/sales-profit-report-old"), 25},
    {QStringLiteral("/invoice-gallery"), 11},
    {QStringLiteral("/invoice-studio"), 34},
    {QStringLiteral("/invoice"), 34},
    {QStringLiteral("/add-day-register"), 13},
    {QStringLiteral("/profit-loss-2"), 22},
    {QStringLiteral("/add-table"), 13},
    {QStringLiteral("/orders"), 13},
    {QStringLiteral("/task-details"), 31},
    {QStringLiteral("/leave-requests"), 32},
    {QStringLiteral("/add-new-team"), 32},
    {QStringLiteral("/add-new-role"), 12},
    {QStringLiteral("/add-new-user-group"), 12},
    {QStringLiteral("/add-new-client-log-activity"), 30},
    {QStringLiteral("/add-new-client"), 20},
    {QStringLiteral("/leads"), 30},
    {QStringLiteral("/crm-landing"), 30},
    {QStringLiteral("/add-lead"), 30},
    {QStringLiteral("/lead-groups"), 30},
    {QStringLiteral("/add-new-lead-group"), 30},
    {QStringLiteral("/product-detail"), 6},
    {QStringLiteral("/product-report"), 25},
    {QStringLiteral("/splash-screen"), 1},
    {QStringLiteral("/add-project"), 31},
    {QStringLiteral("/project-landing"), 31},
    {QStringLiteral("/projects-view"), 31},
    {QStringLiteral("/project-groups"), 31},
    {QStringLiteral("/add-new-project-group"), 31},
    {QStringLiteral("/stock-summary"), 19},
    {QStringLiteral("/expense-purchases"), 17},
    {QStringLiteral("/add-expense-purchase"), 17},
    {QStringLiteral("/expense-purchase-returns"), 18},
    {QStringLiteral("/add-expense-purchase-return"), 18},
    {QStringLiteral("/expense-purchase-detail"), 17},
    {QStringLiteral("/project-detail"), 31},
    {QStringLiteral("/reports-landing-page"), 24},
    {QStringLiteral("/customers-suppliers"), 20},
    {QStringLiteral("/more"), 1},
    {QStringLiteral("/hsn-wise-summary-sales-report"), 23},
    {QStringLiteral("/payment-accounts"), 20},
    {QStringLiteral("/sales-tax-report"), 23},
    {QStringLiteral("/print-labels-v2"), 35},
    {QStringLiteral("/table-management"), 13},
    {QStringLiteral("/business-registration"), 12},
    {QStringLiteral("/user-roles"), 12},
    {QStringLiteral("/add-spares"), 27},
    {QStringLiteral("/repair-complaints"), 28},
    {QStringLiteral("/repair-conditions"), 28},
    {QStringLiteral("/repair-check-list"), 28},
    {QStringLiteral("/notifications"), 36},
    {QStringLiteral("/search"), 6},
    {QStringLiteral("/search-result"), 6},
    {QStringLiteral("/repair-details"), 27},
    {QStringLiteral("/repair-reports"), 28},
    {QStringLiteral("/gstr1-report"), 23},
    {QStringLiteral("/gstr2-report"), 23},
    {QStringLiteral("/gstr3b-report"), 23},
    {QStringLiteral("/voucher-details"), 21},
    {QStringLiteral("/task"), 31},
    {QStringLiteral("/lead-detail"), 30},
    {QStringLiteral("/task-detail"), 31},
    {QStringLiteral("/hrm-landing"), 32},
    {QStringLiteral("/hrm-attendance"), 32},
    {QStringLiteral("/dashboard-design"), 34},
    {QStringLiteral("/repair-notification-settings"), 28},
    {QStringLiteral("/repair-status"), 28},
    {QStringLiteral("/manufacturing-model"), 29},
    {QStringLiteral("/add-bom"), 29},
    {QStringLiteral("/bom"), 29},
    {QStringLiteral("/production-vouchers"), 29},
    {QStringLiteral("/add-production-voucher"), 29},
    {QStringLiteral("/production-vouchers-details"), 29},
    {QStringLiteral("/bom-details"), 29},
    {QStringLiteral("/bookings"), 13},
    {QStringLiteral("/add-bookings"), 13},
    {QStringLiteral("/whatsapp-bot-status"), 36},
    {QStringLiteral("/project-stages"), 31},
    {QStringLiteral("/add-project-stage"), 31},
    {QStringLiteral("/project-stage-groups"), 31},
    {QStringLiteral("/add-project-stage-group"), 31},
    {QStringLiteral("/repair-form-settings"), 28},
    {QStringLiteral("/add-job-sheet"), 26},
    {QStringLiteral("/coming-soon"), 1},
    {QStringLiteral("/hrm-departments"), 32},
    {QStringLiteral("/add-hrm-department"), 32},
    {QStringLiteral("/hrm-teams"), 32},
    {QStringLiteral("/add-hrm-team"), 32},
    {QStringLiteral("/hrm-shifts"), 32},
    {QStringLiteral("/add-hrm-shift"), 32},
    {QStringLiteral("/add-hrm-user"), 32},
    {QStringLiteral("/staff-details"), 32},
    {QStringLiteral("/balance-sheet"), 22},
    {QStringLiteral("/trial-balance"), 22},
    {QStringLiteral("/add-stock-adjustment"), 19},
    {QStringLiteral("/stock-adjustments"), 19},
    {QStringLiteral("/stock-journal"), 19},
    {QStringLiteral("/add-stock-journal"), 19},
    {QStringLiteral("/voucher-series"), 21},
    {QStringLiteral("/add-voucher-series"), 21},
    {QStringLiteral("/product-info"), 6},
    {QStringLiteral("/scan-product"), 6},
    {QStringLiteral("/expenses"), 18},
    {QStringLiteral("/add-expense"), 18},
    {QStringLiteral("/add-expense-category"), 18},
    {QStringLiteral("/testing"), 36},
    {QStringLiteral("/all-sales"), 11},
    {QStringLiteral("/chat"), 36},
    {QStringLiteral("/cart"), 13},
    {QStringLiteral("/help-support"), 36},
    {QStringLiteral("/add-jobsheet-bundle"), 26},
    {QStringLiteral("/repair-bundle-details"), 26},
    {QStringLiteral("/quotations"), 14},
    {QStringLiteral("/add-quotation"), 14},
    {QStringLiteral("/import-sales-from-excel"), 11},
    {QStringLiteral("/repair-devices"), 28},
    {QStringLiteral("/repair-device-models"), 28},
    {QStringLiteral("/hrm-myportal-dashboard"), 32},
    {QStringLiteral("/hrm-myportal-landing"), 32},
    {QStringLiteral("/myportal-detail"), 32},
    {QStringLiteral("/myportal-attendances"), 32},
    {QStringLiteral("/myportal-settings"), 32},
    {QStringLiteral("/repair-call-logs"), 27},
    {QStringLiteral("/day-book"), 22},
    {QStringLiteral("/design-studio"), 33},
    {QStringLiteral("/add-bbm-settlement"), 21},
    {QStringLiteral("/crm-pipelines-settings"), 30},
    {QStringLiteral("/custom-field-settings"), 12},
    {QStringLiteral("/meeting"), 30},
    {QStringLiteral("/lead-source"), 30},
    {QStringLiteral("/crm-contacts"), 30},
    {QStringLiteral("/reminders"), 30},
    {QStringLiteral("/repair-accessories"), 28},
    {QStringLiteral("/jobcard-wizard"), 26},
    {QStringLiteral("/repair-quality-check"), 27},
    {QStringLiteral("/crm-contact-details"), 30},
    {QStringLiteral("/price-groups"), 6},
    {QStringLiteral("/crm-dashboard"), 30},
    {QStringLiteral("/purchase-report"), 24},
    {QStringLiteral("/product-stock-summary-detailed-report"), 19},
    {QStringLiteral("/cost-categories"), 22},
    {QStringLiteral("/add-cost-category"), 22},
    {QStringLiteral("/cost-centre-list"), 22},
    {QStringLiteral("/add-cost-centre"), 22},
    {QStringLiteral("/spare-request-manage"), 27},
    {QStringLiteral("/landed-cost-vouchers"), 18},
    {QStringLiteral("/add-landed-cost-voucher"), 18},
    {QStringLiteral("/landed-cost-voucher-detail"), 18},
};

// The pages whose names do not give their classes by the naming rule.
struct Exception {
    const char* name;
    const char* screen;
    const char* binding;
    QStringList controllers;
};

const QList<Exception>& exceptions() {
    static const QList<Exception> list = {
        {"/dashboard", "DashboardView", "DashboardBinding", {"UserstateController", "DashboardController"}},
        {"/auth", "UsersSessionView", "AuthBinding", {"AuthController"}},
        {"/layout", "LayoutView", "LayoutBinding", {"NavigationController", "MenuController", "LayoutController"}},
        {"/repairs",
         "RepairsView",
         "RepairsBinding",
         {"JobsheetActionsController", "AddModelController", "AddDevicesController", "RepairsController"}},
        {"/stock-transfer",
         "StockTransferView",
         "StockTransferBinding",
         {"AddStockTransferController", "StockTransferController"}},
        {"/variations", "VariationsView", "VariationsBinding", {"AddVariationController", "VariationsController"}},
        {"/search", "SearchView", "SearchBinding", {"SearchAppController"}},
        {"/whatsapp-bot-status", "WhatsappBotStatusView", "WhatsappBotStatusBinding", {"WhatsappBotController"}},
        {"/stock-journal", "StockJournalsView", "StockJournalBinding", {"StockJournalsController"}},
    };
    return list;
}

// A page with a registered screen shows it; every other page shows the coming-soon placeholder and
// its binding registers nothing until its screen family arrives.
void attachScreen(RouteEntry& entry, const ScreenRoutes& screens) {
    const TopLevelScreen* screen = screens.page(entry.name);
    entry.bind = screen && screen->bind ? screen->bind : [] {};
    entry.built = screen && screen->page;
    entry.page = entry.built ? screen->page : [] { return new ComingSoonView; };
}

}  // namespace

const ScreenRoutes& AppPages::screens() {
    static const ScreenRoutes screens = [] {
        ScreenRoutes out;
        registerScreenRoutes(out);
        installSessionControllers();
        return out;
    }();
    return screens;
}

QStringList AppPages::registrationProblems() {
    QStringList names;
    for (const NamedRoute& r : kRoutes) names << r.name;
    return screens().problems(names, inShellRouteNames());
}

void AppPages::warnOfRegistrationProblems() {
    for (const QString& problem : registrationProblems()) qWarning("Routes: %s", qPrintable(problem));
}

const RouteTable& AppPages::table() {
    static const RouteTable table = [] {
        // The shell's pages come from the in-shell router; the shell opens after this first read.
        setShellPageFactory(
            [](const QString& name, const QVariant& arguments) { return generateRoute(name, arguments); });
        QList<RouteEntry> entries;
        for (const NamedRoute& r : kRoutes) {
            RouteEntry e;
            e.name = r.name;
            e.subsystem = r.subsystem;
            const QString base = routeBaseName(r.name);
            e.screen = base + QStringLiteral("View");
            e.binding = base + QStringLiteral("Binding");
            e.controllers = {base + QStringLiteral("Controller")};
            for (const Exception& ex : exceptions()) {
                if (e.name == QLatin1String(ex.name)) {
                    e.screen = QLatin1String(ex.screen);
                    e.binding = QLatin1String(ex.binding);
                    e.controllers = ex.controllers;
                }
            }
            attachScreen(e, screens());
            entries.append(std::move(e));
        }
        return RouteTable(std::move(entries));
    }();
    return table;
}

}  // namespace kemora
