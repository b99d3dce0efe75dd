/*
 * Loads a period's profit report under the chosen filters and pages through its bills.
 * getReports() stores the answer in salesProfitReport, and page count and page contents are worked
 * out from it on demand, so no separate copy has to be kept in step. Changing or resetting a
 * filter takes effect with the next getReports().
 */
#include "app/modules/reports/kit/controllers/sales_profit_report_controller.h"

#include "app/data/api/services/reports_services.h"

#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kemora {

// Starts with a period of one day, taken from currentDate as set when the controller was made.
void SalesProfitReportController::onInit() {
    const QString today = currentDate.toString(QStringLiteral("dd-MM-yyyy"));
    fromDateController.setText(today);
    toDateController.setText(today);
}

QCoro::Task<> SalesProfitReportController::getReports() {
    QPointer<SalesProfitReportController> self(this);
    // Raised before the request leaves, which makes the answers of earlier requests outdated at
    // once.
    const quint64 serial = ++m_requestSerial;
    isLoading.set(true);
    QStringList categoryIds;
    for (const MultiSelectItem& item : selectedCategories.value()) categoryIds << item.value.toVariant().toString();
    SalesProfitQuery query;
    query.from = fromDateController.text();
    query.to = toDateController.text();
    query.customerId = selectedCustomer().id.value_or(QString());
    query.staffId = selectedStaff().id.value_or(QString());
    query.addedBy = selectedAddedBy().id.value_or(QString());
    // Ids 3 and 7 go out as "3,7"; with no category picked the text is empty.
    query.categoryIds = categoryIds.join(QLatin1Char(','));
    auto call = ReportsServices::getSalesProfitAndLoss(std::move(query));
    std::optional<SalesProfitModel> report = co_await std::move(call);
    // A later request owns the screen: this answer is dropped whole.
    if (!self || serial != self->m_requestSerial) co_return;
    if (report) {
        salesProfitReport.set(std::move(*report));
        currentPage.set(0);
    }
    isLoading.set(false);
}

QList<SalesProfitReportController::BillWise> SalesProfitReportController::salesPaginated() const {
    const QList<BillWise>& bills = salesProfitReport().billWise;
    const qsizetype from = qsizetype(currentPage()) * pageSize;
    // Also covers the moment when a shorter report is already set but the page is not yet back at
    // 0.
    if (from >= bills.size()) return {};
    return bills.mid(from, pageSize);
}

// Rounds up: 45 bills give (45 + 19) / 20 = 3 pages, the last holding 5. The lower limit of 1
// covers the empty report.
int SalesProfitReportController::pageCount() const {
    const auto bills = static_cast<int>(salesProfitReport().billWise.size());
    return std::max(1, (bills + pageSize - 1) / pageSize);
}

void SalesProfitReportController::nextPageHandler() {
    if (isLoading() || currentPage() + 1 >= pageCount()) return;
    currentPage.set(currentPage() + 1);
}

void SalesProfitReportController::prevPageHandler() {
    if (isLoading() || currentPage() == 0) return;
    currentPage.set(currentPage() - 1);
}

void SalesProfitReportController::openFilterMenuHandler() {
    Q_ASSERT(openFilterMenu);
    if (openFilterMenu) openFilterMenu(this);
}

void SalesProfitReportController::resetHandler() {
    selectedCustomer.set(AccountModel{});
    selectedStaff.set(UserModel{});
    selectedAddedBy.set(UserModel{});
    customerController.clear();
    staffController.clear();
    addedByController.clear();
    selectedCategories.assign({});
}

void SalesProfitReportController::setDateRange(const QString& from, const QString& to) {
    fromDateController.setText(from);
    toDateController.setText(to);
    dateRangeLabel.set(dateRangeLabel() + 1);
}

// Needs both ends; with one date missing the text is empty, not half a range.
QString SalesProfitReportController::dateRangeText() const {
    const QString from = fromDateController.text(), to = toDateController.text();
    if (from.isEmpty() || to.isEmpty()) return {};
    return QLatin1Char('(') + from + QStringLiteral(" to ") + to + QLatin1Char(')');
}

// 1234.5 gives "1234.50" and -0.004 gives "0.00". NaN and infinities are written as "0.00" too.
QString SalesProfitReportController::amountText(std::optional<double> value) {
    const double v = value.value_or(0.0);
    // A tiny negative rounds to "0.00", never "-0.00".
    if (!std::isfinite(v) || std::abs(v) < 0.005) return QStringLiteral("0.00");
    return QString::number(v, 'f', 2);
}

}  // namespace kemora
