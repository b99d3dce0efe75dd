// The location tick dialog of list filters and staff forms: one row per location, ticks kept in the
// caller's observable list (key the name, value the id) as they are made.
#pragma once

#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "app/platform/rx.h"

#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

// Opens the dialog and returns; `onClose` gets the closing value (none from its buttons) when it
// closes. `locations` absent: the session business's locations, in their stored order.
void showMultiLocationFilter(RxList<MultiSelectItem>* selection, std::function<void(const QVariant&)> onClose,
                             std::optional<QList<LocationModel>> locations = std::nullopt);

}  // namespace kemora
