// What the dashboard reads of today's report answer, apart from the screen: the report's figures and
// lists, and the week's sales graph (its scale, its points, its curve and its day labels). UI-free,
// so that hostile answers can be fed to it whole.
#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <optional>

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

// A JSON number, integer or numeric text: that number; anything else (or a number out of range): 0.
double dashboardNumber(const QJsonValue& value);

// The week's sales graph, from the report's "sevenDaysSalesReport" days.
namespace sales_graph {
// max(1000, the largest daily sales of the week).
double axisTop(const QList<QJsonObject>& days);
// (position + 1, the day's sales) for each day.
QList<QPointF> spots(const QList<QJsonObject>& days);
// A Catmull-Rom curve through the points, 16 steps between two, never below 0.
QList<QPointF> curve(const QList<QPointF>& points);
// The X label of position v (1-based): that day's date as "dd-MM"; past either end, the nearest
// day's; empty when that date is unreadable or there are no days.
QString dayLabel(const QList<QJsonObject>& days, int v);
}  // namespace sales_graph

}  // namespace kemora
