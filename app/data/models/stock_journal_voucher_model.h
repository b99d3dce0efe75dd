// Stock journal: stock consumed at one location and generated at another, line by line.
#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::stock_journal_voucher_model {

inline constexpr QLatin1StringView kConsumed{"Consumed"};
inline constexpr QLatin1StringView kGenerated{"Generated"};

struct ItemLine {
    std::optional<QString> actionType;  // kConsumed or kGenerated
    Box<ProductModel> product;
    Box<ProductVariationModel> variation;
    std::optional<double> quantity;
    std::optional<double> unitPrice;
    std::optional<double> unitPurchaseCostExc;
    std::optional<double> subTotal;

    KEMORA_RECORD(ItemLine);
};

struct StockJournalVoucherModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> voucherNo;
    std::optional<QString> consumedLocation;   // an id text
    std::optional<QString> generatedLocation;  // an id text
    std::optional<QDateTime> date;
    std::optional<QString> narration;
    std::optional<double> totalConsumedQuantity;
    std::optional<double> totalGeneratedQuantity;
    std::optional<double> totalConsumedValue;
    std::optional<double> totalGeneratedValue;
    QList<ItemLine> itemLines;
    std::optional<QString> addedBy;
    std::optional<QString> voucherSeries;

    KEMORA_RECORD(StockJournalVoucherModel);
};

// Despite its singular name: the JSON array text gives the list of journals.
QList<StockJournalVoucherModel> stockJournalVoucherModelFromJson(const QByteArray& text, ReadContext context = {});

// A line's sub-total: quantity times unit price, rounded to 4 places.
double lineSubTotal(const ItemLine& line);
// Sets each line's "subTotal" and the voucher's four totals from its lines; lines of another
// "actionType" count on neither side.
void computeJournalTotals(StockJournalVoucherModel& voucher);

}  // namespace kemora::stock_journal_voucher_model

namespace kemora {
using stock_journal_voucher_model::StockJournalVoucherModel;
using stock_journal_voucher_model::stockJournalVoucherModelFromJson;
}  // namespace kemora
