// Stock transfer: stock moved from one location to another, with whole nested locations.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::stock_transfer_model {

struct ItemLine {
    Box<ProductModel> product;
    std::optional<QString> toVariationId;    // "toVariation_id": the receiving variation's id
    Box<ProductVariationModel> variationId;  // "variation_id": the whole source variation
    std::optional<double> quantity;
    std::optional<double> unitMrp;
    std::optional<double> unitPrice;        // "unit_price"
    std::optional<double> unitPriceIncTax;  // "unit_price_inc_tax"
    std::optional<double> unitPriceExcTax;  // "unit_price_exc_tax"
    std::optional<double> itemTax;          // "item_tax": tax per unit

    KEMORA_RECORD(ItemLine);
};

struct SundryLine {
    Box<AccountModel> account;
    std::optional<double> value;
    std::optional<double> type;  // a number, as the server sends it
    std::optional<double> amount;

    KEMORA_RECORD(SundryLine);
};

struct StockTransferModel {
    std::optional<QString> business;
    Box<LocationModel> location;
    std::optional<QDateTime> date;
    Box<AccountModel> addedBy;
    std::optional<QString> financialYear;
    Box<LocationModel> toLocation;
    std::optional<QString> voucherNo;
    std::optional<double> taxableValue;
    std::optional<double> taxValue;
    std::optional<QString> gstType;
    std::optional<double> finalTotal;
    std::optional<QString> staffNote;
    QList<ItemLine> itemLines;
    QList<SundryLine> sundryLines;
    std::optional<QString> id;

    KEMORA_RECORD(StockTransferModel);
};

QList<StockTransferModel> stockTransferModelFromJson(const QByteArray& text, ReadContext context = {});
QByteArray stockTransferModelToJson(const StockTransferModel& transfer);

// Fills a line's unit figures from its cost before tax and the tax of the whole line: the tax per
// unit is the line tax over the quantity (0 when the quantity is 0), the price with tax the cost
// plus that.
void fillTransferLinePrices(ItemLine& line, double unitCostExcTax, double lineTax);
// The transfer's totals from the grand total and the total tax: value before tax is the difference.
void applyTransferTotals(StockTransferModel& transfer, double grandTotal, double totalTax);

}  // namespace kemora::stock_transfer_model

namespace kemora {
using stock_transfer_model::StockTransferModel;
using stock_transfer_model::stockTransferModelFromJson;
using stock_transfer_model::stockTransferModelToJson;
}  // namespace kemora
