// The price text of a product card.
#pragma once

#include "app/data/models/product_model.h"

#include <QString>

namespace kemora::product_card {

// The currency symbol, a space and the last variation's sale price with two decimals ("₹ 12.50");
// "₹ 0" for a product without variations (`hasPrice` false then). A last variation without a price
// shows "0.00".
struct ItemPriceText {
    QString text;
    bool hasPrice = false;
};
ItemPriceText itemSalePriceText(const ProductModel& product, const QString& currencySymbol);

}  // namespace kemora::product_card
