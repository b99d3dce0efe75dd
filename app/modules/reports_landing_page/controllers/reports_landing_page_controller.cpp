/*
 * Holds the fixed menu of reports and opens the one chosen. The menu is built once with the
 * controller, as titled groups of entries, and open() passes an entry's route name to the
 * navigator.
 */
#include "app/modules/reports_landing_page/controllers/reports_landing_page_controller.h"

#include "app/platform/ui/navigator.h"

namespace kemora {

namespace {

// An entry given no icon gets the general report one. The route is read as Latin-1, so keep it to
// plain characters.
ReportEntry entry(const char* name, const char* route, char32_t icon = report_glyph::report) {
    return {QString::fromUtf8(name), icon, QString::fromLatin1(route)};
}

// Groups and entries are listed in this order. Each route must match a registered page's path
// exactly, and the compiler cannot check that. The first sales profit report is not listed here,
// only its V2.
QList<ReportListModel> menu() {
    return {
        {QStringLiteral("Sales Reports"),
         {entry("Daily Sales", "/dsr", report_glyph::dailySales), entry("Product Sales", "/product-sales-report"),
          entry("Sales Profit V2", "/sales-profit-report")}},
        {QStringLiteral("Purchase Reports"), {entry("Product Purchase", "/product-purchase-report"), entry("Daily Purchase", "/purchase-report")}},
        {QStringLiteral("Stock Reports"),
         {entry("Stock", "/stock-report", report_glyph::stock), entry("Stock Summary", "/stock-summary"),
          entry("Stock Movement", "/product-stock-summary-detailed-report")}},
        {QStringLiteral("Accounts Reports"),
         {entry("DSEP Report", "/dsep-report"), entry("Day Book", "/day-book", report_glyph::dayBook), entry("P & L V2", "/profit-loss-2"),
          entry("Balance Sheet", "/balance-sheet"), entry("Trial Balance", "/trial-balance")}},
        {QStringLiteral("Expense Reports"), {entry("Expense", "/expense-report")}},
        {QStringLiteral("Tax Reports"),
         {entry("HSN Wise Sales", "/hsn-wise-report"), entry("HSN Summary Sales", "/hsn-wise-summary-sales-report"),
          entry("Sales Legder", "/sales-tax-report")}},
        {QStringLiteral("GST Reports"), {entry("GSTR 1", "/gstr1-report")}},
        {QStringLiteral("Other Reports"),
         {entry("Product", "/product-report"), entry("Day Registers", "/day-register"), entry("Total Payable", "/total-payable"),
          entry("Total Receivable", "/total-receivable"), entry("Activity Log", "/activity-log")}},
    };
}

}  // namespace

ReportsLandingPageController::ReportsLandingPageController(QObject* parent) : Controller(parent), reportsList(menu()) {}

void ReportsLandingPageController::open(const ReportEntry& entry) {
    Navigator* nav = Navigator::instance();
    // With no navigator the choice does nothing.
    if (!nav) return;
    // The task is not awaited, so open() returns without waiting for the page's result.
    auto task = nav->pushNamed(entry.routes);
    Q_UNUSED(task);
}

}  // namespace kemora
