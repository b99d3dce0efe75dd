// One movement of one product in the stock movement report, split by variation.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::stock_movement_ledger_item_model {

// One variation's part of a ledger row. Each value is optional, so one that was not given stays
// distinct from 0 or an empty text. This type is not lifted into namespace kemora as the row type
// is, so outside code has to qualify its name.
struct StockMovementLedgerItemVariation {
    std::optional<QString> subSku;
    std::optional<QString> variationId;
    std::optional<double> debitQuantity;
    std::optional<double> creditQuantity;
    std::optional<double> unitPrice;
    std::optional<double> unitTax;
    std::optional<double> totalAmount;
    std::optional<QString> variation1Key;
    std::optional<QString> variation1Value;
    std::optional<QString> variation2Key;
    std::optional<QString> variation2Value;
    std::optional<QString> variation3Key;
    std::optional<QString> variation3Value;

    KEMORA_RECORD(StockMovementLedgerItemVariation);
};

// Must follow the variation struct, which its variations member names.
struct StockMovementLedgerItemModel {
    std::optional<QDateTime> date;
    std::optional<QString> product;  // the product's name
    std::optional<QString> sku;
    std::optional<QString> productId;
    // An empty optional means no list, an engaged one may still hold zero entries; test the
    // optional before looping.
    std::optional<QList<StockMovementLedgerItemVariation>> variations;  // absent stays absent
    std::optional<QString> voucherNo;
    std::optional<QString> voucherId;
    std::optional<QString> voucherType;
    std::optional<QString> accountName;
    std::optional<QString> accountId;
    // The row's own figures; changing them does not touch those inside variations, nor the
    // reverse.
    std::optional<double> debitQuantity;
    std::optional<double> creditQuantity;
    std::optional<double> unitPrice;
    std::optional<double> unitTax;
    std::optional<double> totalAmount;

    KEMORA_RECORD(StockMovementLedgerItemModel);
};

// The default context is given only here, since C++ rejects repeating a default argument in the
// definition.
QList<StockMovementLedgerItemModel> stockMovementLedgerItemModelsFromJson(const QByteArray& text,
                                                                          ReadContext context = {});

}  // namespace kemora::stock_movement_ledger_item_model

namespace kemora {
using stock_movement_ledger_item_model::StockMovementLedgerItemModel;
using stock_movement_ledger_item_model::stockMovementLedgerItemModelsFromJson;
}  // namespace kemora
