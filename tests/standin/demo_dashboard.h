// The demo business's dashboard: today's report of a location and the payment accounts, as the
// server answers them. Header-only, so that the stand-in and the dashboard's screen test share it.
#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace standin {

// The cash and bank accounts of `locationId` (the branch holds less), with their balances.
inline QJsonArray demoPaymentAccountList(const QString& locationId) {
    const double scale = locationId == QLatin1String("l-calicut") ? 0.4 : 1.0;
    return {
        QJsonObject{{"_id", "a-cash"}, {"name", "Cash"}, {"type", "Cash-in-hand"}, {"balance", 18450.25 * scale}},
        QJsonObject{{"_id", "a-petty"}, {"name", "Petty Cash"}, {"type", "Cash-in-hand"}, {"balance", 1200 * scale}},
        QJsonObject{
            {"_id", "a-bank"}, {"name", "Federal Bank"}, {"type", "Bank Accounts"}, {"balance", 96210 * scale}}};
}

// The sum of the balances of one type of account: what the report's "as on" balances say, so the
// large and the small dashboard show the same cash and bank balances.
inline double demoBalanceOf(const QString& locationId, const QString& type) {
    double sum = 0;
    for (const QJsonValue& account : demoPaymentAccountList(locationId))
        if (account.toObject().value("type").toString() == type) sum += account.toObject().value("balance").toDouble();
    return sum;
}

// The cash and bank accounts of "accounts/search/v2" (a page).
inline QJsonObject demoPaymentAccounts(const QString& locationId = QStringLiteral("l-kochi")) {
    const QJsonArray docs = demoPaymentAccountList(locationId);
    return QJsonObject{{"docs", docs}, {"totalDocs", docs.size()}, {"totalPages", 1}, {"limit", 25}, {"pageNo", 0}};
}

// The report of "app/dashboard/report" for `locationId` (the branch sells less than the main store),
// the seven days ending on `today`.
inline QJsonObject demoDashboardReport(const QString& locationId, const QDate& today) {
    const double scale = locationId == QLatin1String("l-calicut") ? 0.4 : 1.0;
    const double week[] = {1840, 2310.5, 960, 3275, 2890, 4120.75, 2645};
    QJsonArray days;
    for (int i = 0; i < 7; ++i)
        days.append(QJsonObject{{"date", today.addDays(i - 6).toString(QStringLiteral("yyyy-MM-dd"))},
                                {"sales", week[i] * scale}});
    auto expense = [&](const char* id, const char* name, double paid, double share) {
        return QJsonObject{
            {"toAccount", id}, {"toAccountName", name}, {"totalPayments", paid * scale}, {"percentage", share}};
    };
    return QJsonObject{
        {"totalSales", QJsonObject{{"sales", 2645 * scale}, {"dues", QString::number(412.5 * scale)}}},
        {"totalPurchases", QJsonObject{{"purchases", 1380 * scale}, {"dues", 250 * scale}}},
        {"sevenDaysSalesReport", days},
        {"revenueFlow", QJsonObject{{"totalCashDr", 1825 * scale},
                                    {"totalBankDr", 407.5 * scale},
                                    {"totalCashCr", 640 * scale},
                                    {"totalBankCr", 1130 * scale},
                                    {"currentCashBalance", demoBalanceOf(locationId, "Cash-in-hand")},
                                    {"currentBankBalance", demoBalanceOf(locationId, "Bank Accounts")},
                                    {"totalPayableAmount", 23400 * scale},
                                    {"totalReceivableAmount", 31875.5 * scale},
                                    {"grossProfit", 812.4 * scale},
                                    {"netProfit", 534.9 * scale},
                                    {"expenseLines", QJsonArray{expense("a-rent", "Shop Rent", 600, 52.17),
                                                                expense("a-power", "Electricity", 310, 26.96),
                                                                expense("a-tea", "Staff Tea", 240, 20.87)}}}},
        {"sevenDaysTopData",
         QJsonObject{
             {"topCustomers",
              QJsonArray{
                  QJsonObject{{"_id", "c-2"},
                              {"name", "Beena Joseph"},
                              {"phone", 9847000011LL},
                              {"totalAmount", 5240.5 * scale}},
                  QJsonObject{
                      {"_id", "c-1"}, {"name", "Anil Kumar"}, {"phone", 9847000010LL}, {"totalAmount", 3980 * scale}},
                  QJsonObject{
                      {"_id", "c-4"}, {"name", "Divya Nair"}, {"phone", 9847000013LL}, {"totalAmount", 1275 * scale}}}},
             {"topProducts",
              QJsonArray{
                  QJsonObject{{"_id", "p-rice"},
                              {"productName", "Basmati Rice 5kg"},
                              {"sku", "RICE5"},
                              {"quantity", 14},
                              {"totalAmount", 8960}},
                  QJsonObject{{"_id", "p-mug"},
                              {"productName", "Steel Mug"},
                              {"sku", "MUG01"},
                              {"quantity", 9},
                              {"totalAmount", 1791}},
                  QJsonObject{
                      {"_id", "p-tea"}, {"productName", "Tea Powder 1kg"}, {"quantity", 6}, {"totalAmount", 2340}}}}}}};
}

}  // namespace standin
