/*
 * Builds the fixed table of report groups and opens the report behind a chosen entry. The table is
 * made once, with the controller, and stays constant; the views read it to lay out their captions
 * and tiles. A tap on a tile comes back through the static open(), which needs nothing but the
 * entry's route and so works without a controller instance.
 */
#include "app/modules/reports/reports_landing_page/controllers/reports_landing_page_controller.h"

#include "app/platform/ui/navigator.h"

namespace kemora {

namespace {

// The route goes through fromLatin1, so it must stay plain ASCII, while a caption may hold any
// UTF-8 text. An entry given no glyph gets the shared one.
ReportEntry reportEntry(const char* name, const char* route, char32_t icon = report_glyph::report) {
    return {QString::fromUtf8(name), icon, QString::fromLatin1(route)};
}

// The order matters: selectedIndex is a position in this list, so its starting value 0 means
// "Sales Reports" and a group put in front would take over as the first one shown.
QList<ReportListModel> menu() {
    return {
        {QStringLiteral("Sales Reports"),
         {reportEntry("Daily Sales", "/dsr", report_glyph::dailySales),
          reportEntry("Product Sales", "/product-sales-report"),
          reportEntry("Sales Profit V2", "/sales-profit-report")}},
        {QStringLiteral("Purchase Reports"),
         {reportEntry("Product Purchase", "/product-purchase-report"),
          reportEntry("Daily Purchase", "/purchase-report")}},
        {QStringLiteral("Stock Reports"),
         {reportEntry("Stock", "/stock-report", report_glyph::stock), reportEntry("Stock Summary", "/stock-summary"),
          reportEntry("Stock Movement", "/product-stock-summary-detailed-report")}},
        {QStringLiteral("Accounts Reports"),
         {reportEntry("DSEP Report", "/dsep-report"), reportEntry("Day Book", "/day-book", report_glyph::dayBook),
          reportEntry("P & L V2", "/profit-loss-2"), reportEntry("Balance Sheet", "/balance-sheet"),
          reportEntry("Trial Balance", "/trial-balance")}},
        {QStringLiteral("Expense Reports"), {reportEntry("Expense", "/expense-report")}},
        {QStringLiteral("Tax Reports"),
         {reportEntry("HSN Wise Sales", "/hsn-wise-report"),
          reportEntry("HSN Summary Sales", "/hsn-wise-summary-sales-report"),
          reportEntry("Sales Legder", "/sales-tax-report")}},
        {QStringLiteral("GST Reports"), {reportEntry("GSTR 1", "/gstr1-report")}},
        {QStringLiteral("Other Reports"),
         {reportEntry("Product", "/product-report"), reportEntry("Day Registers", "/day-register"),
          reportEntry("Total Payable", "/total-payable"), reportEntry("Total Receivable", "/total-receivable"),
          reportEntry("Activity Log", "/activity-log")}},
    };
}

}  // namespace

ReportsLandingPageController::ReportsLandingPageController(QObject* parent) : Controller(parent), reportsList(menu()) {}

// Without a navigator the tap does nothing. The task is not used further, so no result of the
// report comes back to the menu.
void ReportsLandingPageController::open(const ReportEntry& entry) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    auto task = nav->pushNamed(entry.routes);
    Q_UNUSED(task);
}

}  // namespace kemora
