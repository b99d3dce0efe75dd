// The place of supply of a counter sale whose customer has no state: the location's, so that a tax
// return never reads a blank state. Shared by the keyboard and the touch points of sale.
#pragma once

#include "app/platform/text_controller.h"
#include "app/session/session_state.h"

namespace kemora::point_of_sale_kit {

// Fills a blank state (and its code) from the signed-in location's address; a country typed stays.
inline void supplyAtLocationWhenStateless(TextController& country, TextController& state, TextController& stateCode) {
    if (!state.text.value().trimmed().isEmpty()) return;
    const SessionState* s = SessionState::current();
    const LocationModel here = s ? s->selectedLocation.value() : LocationModel{};
    const auto a = here.address;
    if (!a) return;
    if (country.text.value().trimmed().isEmpty()) country.setText(a->country.value_or(QString()));
    state.setText(a->state.value_or(QString()));
    stateCode.setText(a->stateCode.value_or(QString()));
}

}  // namespace kemora::point_of_sale_kit
