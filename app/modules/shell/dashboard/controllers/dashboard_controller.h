// The dashboard's state, registered for the whole session at a back-office sign-in: today's report
// of the current location (sales, purchases, cash and bank flow, profit, expenses, the week's best
// customers and products, the week's daily sales) and the recent sales of the sales list.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/modules/shell/dashboard/controllers/dashboard_report.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>

namespace kemora {

class DashboardController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    Rx<double> salesAmount, salesDues, purchasesAmount, purchasesDues;
    Rx<double> totalCashDr, totalBankDr, totalCashCr, totalBankCr;
    Rx<double> currentCashBalance, currentBankBalance;
    Rx<double> totalPayableAmount, totalReceivableAmount, grossProfit, netProfit;
    RxList<ExpenseLine> expenseLines;
    RxList<TopCustomer> topCustomers;
    RxList<TopProduct> topProducts;
    Rx<double> maxYAxisValue{1000};
    RxList<QJsonObject> sevenDaysSalesReport;

    // Loads today's report of the current location. Only the answer to the latest call is applied,
    // and only it clears isLoading, so a location switch is never overwritten by an older answer.
    QCoro::Task<> getDashboardData();
    // Applies one report answer whole, then sets the chart's scale.
    void assignValues(const QJsonObject& data);
    // max(1000, the largest daily sales of the week).
    void findMaxYAxisValue();
    // A JSON number, integer or numeric text → number; anything else → 0.
    static double _parseDouble(const QJsonValue& value);
    // (position + 1, the day's sales) for each day of the week's report.
    QList<QPointF> getSpots() const;
    // The first ten sales of the sales list (fewer when it is shorter; empty before it loaded).
    QList<SaleModel> sales() const;

private:
    quint64 m_latestRequest = 0;
};

}  // namespace kemora
