// Session forms of the card helpers: a product card's price label and a job-sheet status colour.
#pragma once

#include "app/data/models/product_model.h"

#include <QColor>
#include <QString>

class QLabel;

namespace kemora {

namespace PosHelpers {
// The price of a product card as a label: 14-point text, or "<symbol> 0" in semi-bold green when the
// product has no variations.
QLabel* getItemSalePrice(const ProductModel& product);
}  // namespace PosHelpers

namespace RepairHelpers {
// The colour of the status of that name among the statuses RepairStatusController holds.
QColor getIndicatorColor(const QString& statusName);
}  // namespace RepairHelpers

}  // namespace kemora
