// The item grid of the purchase-type detail screens (purchases, expense purchases): the state's
// columns and rows, a label icon in the "action" cell of every line row, and a tap on it that opens
// label printing with that line alone.
#pragma once

#include "app/data/models/purchase_model.h"

#include <functional>

class QObject;

namespace kemora {
class DataGrid;
class ListGridState;
}  // namespace kemora

namespace kemora::purchase_detail {

// `document` gives the shown document at the moment of the tap; nothing happens once `owner` is gone.
// The state takes the new grid as its live grid (the exports read it).
DataGrid* itemLabelGrid(ListGridState& state, const QObject* owner, std::function<PurchaseModel()> document);

}  // namespace kemora::purchase_detail
