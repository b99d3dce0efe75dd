// The sales-profit report: totals of the period, then each sale with its lines.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::sales_profit_model {

struct ItemWise {
    std::optional<QString> id;     // the product's id
    std::optional<QString> taxId;  // HSN code
    std::optional<double> taxPercentage;
    std::optional<QString> sku;
    std::optional<double> quantity;
    std::optional<QString> name;
    std::optional<double> mrp;
    std::optional<double> salePrice;
    std::optional<double> discount;
    std::optional<double> lineTotal;
    std::optional<double> taxPayable;
    std::optional<double> taxableValue;
    std::optional<double> taxValue;
    std::optional<double> purchaseCost;
    std::optional<double> grossProfit;
    std::optional<double> grossProfitInPercentage;
    std::optional<double> taxInput;
    std::optional<double> netProfit;
    std::optional<double> netProfitInPercentage;

    KEMORA_RECORD(ItemWise);
};

// One sale. "date", "taxableValue", "taxValue" and "discount" are required: a missing one is
// reported and reads as 0 (the date as empty), so the rest of the report still shows.
struct BillWise {
    std::optional<QString> voucherNo;
    std::optional<QString> id;
    std::optional<QDateTime> date;
    std::optional<double> taxableValue;
    std::optional<double> taxValue;
    std::optional<double> discount;
    std::optional<double> finalTotal;
    std::optional<double> purchaseCost;
    std::optional<double> grossProfit;
    std::optional<double> grossProfitInPercentage;
    std::optional<double> taxInput;
    std::optional<QString> addedBy;  // a name
    std::optional<QString> staff;    // a name
    std::optional<double> netProfit;
    std::optional<double> netProfitInPercentage;
    std::optional<double> taxPayable;
    QList<ItemWise> itemWise;

    KEMORA_RECORD(BillWise);
};

struct SalesProfitModel {
    std::optional<double> totalSales;
    std::optional<double> totalDiscounts;
    std::optional<double> totalTaxableValue;
    std::optional<double> totalTaxValue;
    std::optional<double> totalPurchaseCost;
    std::optional<double> totalGrossProfit;
    std::optional<double> totalGrossProfitInPercentage;
    std::optional<double> totalTaxInput;
    std::optional<double> totalNetProfit;
    std::optional<double> totalNetProfitInPercentage;
    std::optional<double> totalTaxPayable;
    QList<BillWise> billWise;

    KEMORA_RECORD(SalesProfitModel);
};

}  // namespace kemora::sales_profit_model

namespace kemora {
using sales_profit_model::SalesProfitModel;
}  // namespace kemora
