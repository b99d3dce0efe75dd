// The side panel that edits one variation line's prices; its controller is registered by the panel
// itself and released by "Cancel" or a successful save.
#pragma once

#include "app/data/models/product_variation_model.h"

#include <functional>

namespace kemora::product_detail {

// Shows the editor and returns at once; `onClosed` runs once the panel has closed, however it closed.
void editVariationDialog(const ProductVariationModel& variation, std::function<void()> onClosed);

}  // namespace kemora::product_detail
