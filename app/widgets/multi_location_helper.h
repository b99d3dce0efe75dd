// The location tick dialog of list filters and staff forms: one row per location, ticks kept in the
// caller's observable list (key the name, value the id) as they are made.
#pragma once

#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "app/platform/rx.h"

#include <QObject>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

class IconButtonV2;

// Opens the dialog and returns; `onClose` gets the closing value (none from its buttons) when it
// closes. `locations` absent: the session business's locations, in their stored order.
void showMultiLocationFilter(RxList<MultiSelectItem>* selection, std::function<void(const QVariant&)> onClose,
                             std::optional<QList<LocationModel>> locations = std::nullopt);

// What a location picker's button reads: "Locations" while nothing is ticked, else the ticked names
// (an item without its name shown by the session's name for its id), two at most and "+N" for the rest.
QString pickedLocationsTitle(const QList<MultiSelectItem>& selection);

// The bordered "Locations" button with the map icon of the staff and shift forms: a tap opens the
// dialog on `selection` while `owner` (the holder of the list) lives; its title follows the ticks.
IconButtonV2* locationPickerButton(const QObject* owner, RxList<MultiSelectItem>* selection, const char* objectName);

}  // namespace kemora
