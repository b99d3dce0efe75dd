// The dashboard's state, registered for the whole session at a back-office sign-in: today's report
// of the current location (sales, purchases, cash and bank flow, profit, expenses, the week's best
// customers and products, the week's daily sales) and the recent sales of the sales list.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QPointF>

namespace kemora {

struct TopProduct {
    std::optional<QString> id;
    std::optional<QString> productName;
    std::optional<qint64> quantity;
    std::optional<QString> sku;
    QStringList image;
    std::optional<qint64> totalAmount;

    static TopProduct fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct TopCustomer {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<qint64> phone;
    std::optional<double> totalAmount;

    static TopCustomer fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct ExpenseLine {
    std::optional<double> totalPayments;
    std::optional<QString> toAccount;
    std::optional<QString> toAccountName;
    std::optional<double> percentage;
    QColor color;  // not in the JSON: given when the lines are loaded

    static ExpenseLine fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

// JSON texts holding a list; anything that is not an object in the list is skipped.
QList<TopProduct> topProductFromJson(const QByteArray& text);
QList<TopCustomer> topCustomerFromJson(const QByteArray& text);
QList<ExpenseLine> expenseLinesFromJson(const QByteArray& text);

// One report answer read whole: every missing or unreadable value is its default (0, empty).
struct DashboardReport {
    double salesAmount = 0, salesDues = 0, purchasesAmount = 0, purchasesDues = 0;
    double totalCashDr = 0, totalBankDr = 0, totalCashCr = 0, totalBankCr = 0;
    double currentCashBalance = 0, currentBankBalance = 0;
    double totalPayableAmount = 0, totalReceivableAmount = 0, grossProfit = 0, netProfit = 0;
    QList<ExpenseLine> expenseLines;
    QList<TopCustomer> topCustomers;
    QList<TopProduct> topProducts;
    QList<QJsonObject> sevenDaysSalesReport;

    static DashboardReport fromJson(const QJsonObject& data);
};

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
