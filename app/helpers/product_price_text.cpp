/*
 * Builds a card's price label from the last variation line alone.
 */
#include "app/helpers/product_price_text.h"

#include "app/templates/template_values_core.h"

namespace kemora::product_card {

ItemPriceText itemSalePriceText(const ProductModel& product, const QString& currencySymbol) {
    // An absent and an empty list are treated alike; last() below needs at least one line.
    if (!product.variationLines || product.variationLines->isEmpty())
        return {currencySymbol + QStringLiteral(" 0"), false};
    const double price = product.variationLines->last().salePriceInc.value_or(0);
    return {currencySymbol + QLatin1Char(' ') + templates::template_values::fixed2(price), true};
}

}  // namespace kemora::product_card
