// The item grid of the purchase-type detail screens (purchases, expense purchases): the state's
// columns over a model bound to the controller's records, a label icon in the "action" cell of every line row, and a
// tap on it that opens label printing with that line alone.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/rx.h"

#include <functional>

class QObject;

namespace kemora {
class DataGrid;
class ListGridState;
struct PurchaseItemEntry;
}  // namespace kemora

namespace kemora::purchases_kit {

// A row per record of `items`, built by `rowOf`. `document` gives the shown document at the moment of
// the tap; nothing happens once `owner` is gone. The state takes the new grid as its live grid (the
// exports read it).
DataGrid* itemLabelGrid(ListGridState& state, const RxList<PurchaseItemEntry>& items,
                        std::function<GridRow(const PurchaseItemEntry&)> rowOf, const QObject* owner,
                        std::function<PurchaseModel()> document);

}  // namespace kemora::purchases_kit
