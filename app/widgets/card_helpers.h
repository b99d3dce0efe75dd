// Session forms of the card helpers: a product card's price label. (A job-sheet status colour, which
// reads the repair statuses, is in app/modules/repairs/repair_status/helpers/status_color.h.)
#pragma once

#include "app/data/models/product_model.h"

#include <QString>

class QLabel;

namespace kemora {

namespace product_card {
// The price of a product card as a label: 14-point text, or "<symbol> 0" in semi-bold green when the
// product has no variations.
QLabel* getItemSalePrice(const ProductModel& product);
}  // namespace product_card

}  // namespace kemora
