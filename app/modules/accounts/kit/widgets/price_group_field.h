// The accounts' price-group choice (the editor's "Price Group", the list filter's "Inventory Price
// Group"). The groups belong to the catalogue, whose picker fills `priceGroupPicker` when the program
// loads; the accounts ask for it here rather than include the catalogue.
#pragma once

#include "app/data/models/price_group_model.h"
#include "app/widgets/search_picker/picker_core.h"

#include <QWidget>
#include <functional>

namespace kemora::accounts_kit {

using PriceGroupPicker =
    std::function<QWidget*(PickerBinding binding, std::function<void(const PriceGroupModel&)> onSelected)>;
PriceGroupPicker& priceGroupPicker();

// The picker over the session's price groups (loaded when first needed); a choice calls `onSelected`.
QWidget* priceGroupField(PickerBinding binding, std::function<void(const PriceGroupModel&)> onSelected);

}  // namespace kemora::accounts_kit
