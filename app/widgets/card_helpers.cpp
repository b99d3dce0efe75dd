/*
 * Builds the price label of a product card, with the currency symbol of the current session or
 * none without a session.
 */
#include "app/widgets/card_helpers.h"

#include "app/helpers/product_price_text.h"
#include "app/session/session_state.h"
#include "app/widgets/widget_style.h"

#include <QLabel>

namespace kemora {

namespace product_card {

QLabel* getItemSalePrice(const ProductModel& product) {
    QString symbol;
    if (SessionState* s = SessionState::current()) symbol = s->currency().symbol.value_or(QString());
    const ItemPriceText price = itemSalePriceText(product, symbol);
    auto* label = new QLabel(price.text);
    label->setFont(appFont(14, price.hasPrice ? 400 : 600));
    // Only a label without a price gets the green text; a priced one keeps its inherited colour.
    if (!price.hasPrice) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgba(0xFF3BCF88));
        label->setPalette(p);
    }
    return label;
}

}  // namespace product_card

}  // namespace kemora
