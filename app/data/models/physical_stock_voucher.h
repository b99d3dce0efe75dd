// Stock adjustment: counted stock of products at one location set against the book stock.
#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::physical_stock_voucher {

struct AdjustmentLine {
    Box<ProductModel> product;
    Box<ProductVariationModel> variation;
    std::optional<double> physicalQuantity;  // counted
    std::optional<double> bookQuantity;      // in the books
    std::optional<double> diffQuantity;
    std::optional<double> unitPurchaseCostExc;

    KEMORA_RECORD(AdjustmentLine);
};

struct PhysicalStockVoucher {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> voucherNo;
    std::optional<QString> location;  // an id text
    std::optional<QDateTime> date;
    std::optional<QString> narration;
    std::optional<double> finalTotal;
    QList<AdjustmentLine> adjustmentLines;
    std::optional<QString> addedBy;
    std::optional<QString> voucherSeries;

    KEMORA_RECORD(PhysicalStockVoucher);
};

QList<PhysicalStockVoucher> stockAdjustmentVouchersFromJson(const QByteArray& text, ReadContext context = {});

// The difference of a counted line: physical less book quantity (an empty one counts 0).
double lineDifference(const AdjustmentLine& line);
// The adjustment's value: the sum over the lines of difference quantity times unit cost before tax,
// rounded to 4 places.
double adjustmentFinalTotal(const QList<AdjustmentLine>& lines);

}  // namespace kemora::physical_stock_voucher

namespace kemora {
using physical_stock_voucher::PhysicalStockVoucher;
using physical_stock_voucher::stockAdjustmentVouchersFromJson;
}  // namespace kemora
