/*
 * Loads the sales of a period and works out their cost, profit and totals on the client.
 * getReports fills salesList, and the page, the page count and the totals are derived from it on
 * each call, with returns skipped every time, so there is no cached figure to keep in step.
 */
#include "app/modules/reports/sales_profit_report_old/controllers/sales_profit_report_old_controller.h"

#include "app/data/api/services/reports_services.h"

#include <QPointer>
#include <algorithm>

namespace kemora {

// Sets a period of one day, the day the controller was constructed. Nothing is loaded here.
void SalesProfitReportOldController::onInit() {
    const QString today = currentDate.toString(QStringLiteral("dd-MM-yyyy"));
    fromDateController.setText(today);
    toDateController.setText(today);
}

QCoro::Task<> SalesProfitReportOldController::getReports() {
    QPointer<SalesProfitReportOldController> self(this);
    // If request 2 starts while request 1 is waiting, answer 1 finds serial 1 against 2 and is
    // dropped, and loading stays on until answer 2. self is tested first because the controller
    // may be destroyed during the wait.
    const quint64 serial = ++m_requestSerial;
    isLoading.set(true);
    SalesReportQuery query;
    query.from = fromDateController.text();
    query.to = toDateController.text();
    query.customerId = selectedCustomer().id.value_or(QString());
    query.staffId = selectedStaff().id.value_or(QString());
    query.type = QStringLiteral("Sales");
    auto call = ReportsServices::getSalesReports(std::move(query));
    std::optional<QList<SaleModel>> list = co_await std::move(call);
    // A later request owns the screen: this answer is dropped whole.
    if (!self || serial != self->m_requestSerial) co_return;
    if (list) {
        salesList.assign(std::move(*list));
        currentPage.set(0);
    }
    isLoading.set(false);
}

void SalesProfitReportOldController::resetHandler() {
    fromDateController.clear();
    toDateController.clear();
    customerController.clear();
    selectedCustomer.set(AccountModel{});
    selectedStaff.set(UserModel{});
    staffController.clear();
    // The date line does not watch the text fields, so the bump makes it read dateRangeText()
    // again, now empty.
    dateRangeLabel.set(dateRangeLabel() + 1);
}

void SalesProfitReportOldController::nextPageHandler() {
    // Pages count from 0: with three pages the last is 2, and 2 + 1 >= 3 stops there.
    if (isLoading() || currentPage() + 1 >= pageCount()) return;
    currentPage.set(currentPage() + 1);
}

void SalesProfitReportOldController::prevPageHandler() {
    if (isLoading() || currentPage() == 0) return;
    currentPage.set(currentPage() - 1);
}

void SalesProfitReportOldController::setDateRange(const QString& from, const QString& to) {
    fromDateController.setText(from);
    toDateController.setText(to);
    dateRangeLabel.set(dateRangeLabel() + 1);
}

QString SalesProfitReportOldController::dateRangeText() const {
    const QString from = fromDateController.text(), to = toDateController.text();
    if (from.isEmpty() || to.isEmpty()) return {};
    return QLatin1Char('(') + from + QStringLiteral(" to ") + to + QLatin1Char(')');
}

QList<SaleModel> SalesProfitReportOldController::sales() const {
    QList<SaleModel> out;
    for (const SaleModel& s : salesList())
        if (!s.isSaleReturn.value_or(false)) out.append(s);
    return out;
}

QList<SaleModel> SalesProfitReportOldController::salesPaginated() const {
    const qsizetype from = qsizetype(currentPage()) * pageSize;
    QList<SaleModel> out;
    qsizetype seen = 0;
    for (const SaleModel& s : salesList()) {
        if (s.isSaleReturn.value_or(false)) continue;
        // Only sales that are not returns advance seen. On page 1 from is 20, so the first 20 are
        // passed over and the 21st to 40th taken.
        if (seen++ < from) continue;
        out.append(s);
        if (out.size() == pageSize) break;
    }
    return out;
}

int SalesProfitReportOldController::pageCount() const {
    const auto listed = static_cast<int>(std::count_if(
        salesList().cbegin(), salesList().cend(), [](const SaleModel& s) { return !s.isSaleReturn.value_or(false); }));
    // Rounds up: 40 sales give 59 / 20 = 2 pages, 41 give 60 / 20 = 3, and none gives 0, raised to
    // 1.
    return std::max(1, (listed + pageSize - 1) / pageSize);
}

double SalesProfitReportOldController::unitCost(const ItemLine& line) {
    if (!line.variationId) return 0;
    return line.variationId->purchasePriceExc.value_or(0.0) + line.variationId->purchasePriceTax.value_or(0.0);
}

double SalesProfitReportOldController::lineProfit(const ItemLine& line) {
    const double quantity = line.quantity.value_or(0.0);
    // Three units sold at 100 before tax and costing 60 plus 10 tax give 300 - 210 = 90.
    return quantity * line.unitPriceExcTax.value_or(0.0) - quantity * unitCost(line);
}

SalesProfitTotals SalesProfitReportOldController::totalsOf(const QList<SaleModel>& documents) {
    SalesProfitTotals t;
    for (const SaleModel& s : documents) {
        if (s.isSaleReturn.value_or(false)) continue;
        t.taxableValue += s.taxableValue.value_or(0.0);
        t.taxValue += s.taxValue.value_or(0.0);
        t.grandTotal += s.finalTotal.value_or(0.0);
        t.discount += s.discount.value_or(0.0);
        // A sale without lines still counts in the four document totals but adds no cost or
        // profit.
        if (!s.itemLines) continue;
        for (const ItemLine& line : *s.itemLines) {
            t.purchaseCost += line.quantity.value_or(0.0) * unitCost(line);
            t.profit += lineProfit(line);
        }
    }
    return t;
}

}  // namespace kemora
