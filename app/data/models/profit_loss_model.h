// The profit-and-loss statement of a period, as the server computes it; the client only shows it.
#pragma once

#include "app/data/models/record.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>

namespace kemora::profit_loss_model {

// The dated rows hold their date as it came (UTC when it had a zone, else local) and are written as
// the day of that value, "yyyy-MM-dd"; they are shown on their local day.

struct PaymentsDatum {
    std::optional<double> totalPayments;
    std::optional<QString> toAccount;
    std::optional<QString> toAccountName;
    std::optional<QDateTime> date;

    KEMORA_RECORD(PaymentsDatum);
};

struct IncomeDatum {
    std::optional<QString> toAccount;
    std::optional<QString> toAccountName;
    std::optional<double> totalReceipts;
    std::optional<QDateTime> date;

    KEMORA_RECORD(IncomeDatum);
};

struct ExpensePurchasesDatum {
    std::optional<double> totalPurchases;
    std::optional<double> totalDiscounts;
    std::optional<double> totalPurchaseRoundOff;
    std::optional<double> totalFreightCharges;
    std::optional<QDateTime> date;
    std::optional<QString> saleType;

    KEMORA_RECORD(ExpensePurchasesDatum);
};

struct Sales {
    std::optional<double> totalSales;
    std::optional<double> totalSellReturn;
    std::optional<double> totalDiscounts;
    std::optional<double> totalSellRoundOff;
    QJsonArray data;  // the server's detail rows, kept as they came

    KEMORA_RECORD(Sales);
};

struct Purchases {
    std::optional<double> totalPurchases;
    std::optional<double> totalPurchaseReturn;
    std::optional<double> totalPurchaseDiscounts;
    std::optional<double> totalPurchaseRoundOff;
    std::optional<double> totalFreightCharges;
    std::optional<double> totalPurchaseCostFromSales;
    QList<ExpensePurchasesDatum> data;

    KEMORA_RECORD(Purchases);
};

struct Payments {
    std::optional<double> totalPayments;
    QList<PaymentsDatum> data;

    KEMORA_RECORD(Payments);
};

struct ExpensePurchases {
    std::optional<double> totalExpensePurchases;
    std::optional<double> totalExpensePurchaseReturn;
    std::optional<double> totalExpensePurchaseDiscounts;
    std::optional<double> totalExpensePurchaseRoundOff;
    std::optional<double> totalExpenseFreightCharges;
    QList<ExpensePurchasesDatum> data;

    KEMORA_RECORD(ExpensePurchases);
};

struct Expenses {
    std::optional<double> total;
    Box<Payments> payments;
    Box<ExpensePurchases> expensePurchases;

    KEMORA_RECORD(Expenses);
};

struct Income {
    std::optional<double> totalReceived;
    QList<IncomeDatum> data;

    KEMORA_RECORD(Income);
};

struct ProfitLossModel {
    Box<Sales> sales;
    Box<Purchases> purchases;
    Box<Expenses> expenses;
    Box<Income> income;
    std::optional<double> cogs;
    std::optional<double> openingStockValue;
    std::optional<double> closingStockValue;
    std::optional<double> grossProfit;  // shown as it came, 0 when absent
    std::optional<double> netProfit;    // shown as it came, 0 when absent

    KEMORA_RECORD(ProfitLossModel);
};

// The local calendar day of a dated row, as shown; invalid when the row has no date.
QDate localDay(const std::optional<QDateTime>& date);

}  // namespace kemora::profit_loss_model

namespace kemora {
using profit_loss_model::ProfitLossModel;
}  // namespace kemora
