#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/avathar_helper.h"
#include "app/modules/shell/kit/controllers/shell_hooks.h"
#include "app/platform/registry.h"
#include "app/platform/session_access.h"
#include "app/platform/timing.h"

#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>

namespace kemora {

double DashboardController::_parseDouble(const QJsonValue& value) {
    return dashboardNumber(value);
}

namespace {

// The same lines as the report's own fields read them.
template <class Line>
bool sameLines(const QList<Line>& shown, const QList<Line>& fresh) {
    return shown.size() == fresh.size() &&
           std::equal(shown.begin(), shown.end(), fresh.begin(),
                      [](const Line& a, const Line& b) { return a.toJson() == b.toJson(); });
}

}  // namespace

QCoro::Task<> DashboardController::getDashboardData() {
    QPointer<DashboardController> self(this);
    const quint64 request = ++m_latestRequest;
    isLoading.set(true);
    const QString today = timing::now().date().toString(QStringLiteral("dd-MM-yyyy"));
    auto call = ReportsServices::getDashboardSummary(
        {.from = today, .to = today, .locationId = SessionAccess::currentLocationId()});
    const std::optional<QJsonValue> answer = co_await std::move(call);
    // An older answer (a location switch or a second refresh came meanwhile) is dropped.
    if (!self || request != m_latestRequest) co_return;
    if (answer && answer->isObject()) assignValues(answer->toObject());
    isLoading.set(false);
}

void DashboardController::assignValues(const QJsonObject& data) {
    DashboardReport r = DashboardReport::fromJson(data);
    // A report asked for again that gives the same lines keeps them as they are shown (their colours
    // too): the pages are built again only for what changed.
    const bool sameExpenses = sameLines(expenseLines.value(), r.expenseLines);
    // Colours drawn at random from the avatar palette, without a repeat until the palette is used
    // up: two sections of one colour could not be told apart.
    QList<QColor> bag;
    for (ExpenseLine& line : r.expenseLines) {
        if (sameExpenses) break;
        if (bag.isEmpty()) bag = AvatharHelper::colors();
        line.color = bag.takeAt(QRandomGenerator::global()->bounded(bag.size()));
    }
    salesAmount.set(r.salesAmount);
    salesDues.set(r.salesDues);
    purchasesAmount.set(r.purchasesAmount);
    purchasesDues.set(r.purchasesDues);
    totalCashDr.set(r.totalCashDr);
    totalBankDr.set(r.totalBankDr);
    totalCashCr.set(r.totalCashCr);
    totalBankCr.set(r.totalBankCr);
    currentCashBalance.set(r.currentCashBalance);
    currentBankBalance.set(r.currentBankBalance);
    totalPayableAmount.set(r.totalPayableAmount);
    totalReceivableAmount.set(r.totalReceivableAmount);
    grossProfit.set(r.grossProfit);
    netProfit.set(r.netProfit);
    if (!sameExpenses) expenseLines.assign(r.expenseLines);
    if (!sameLines(topCustomers.value(), r.topCustomers)) topCustomers.assign(r.topCustomers);
    if (!sameLines(topProducts.value(), r.topProducts)) topProducts.assign(r.topProducts);
    if (sevenDaysSalesReport.value() != r.sevenDaysSalesReport) sevenDaysSalesReport.assign(r.sevenDaysSalesReport);
    findMaxYAxisValue();
}

void DashboardController::findMaxYAxisValue() {
    maxYAxisValue.set(sales_graph::axisTop(sevenDaysSalesReport.value()));
}

QList<QPointF> DashboardController::getSpots() const {
    return sales_graph::spots(sevenDaysSalesReport.value());
}

QList<SaleModel> DashboardController::sales() const {
    if (!ShellHooks::installed.sales) return {};
    return ShellHooks::installed.sales().mid(0, 10);
}

}  // namespace kemora
