// The letterhead of the business and location in use, as the A4 reports print it: business name,
// GSTIN, the location's name, its address parts joined by spaces (blank parts kept, so a printout's
// layout does not move), its phone and the logo of the settings. Empty without a session.
#pragma once

#include "app/data/models/location_model.h"
#include "app/helpers/export/export_helper.h"

namespace kemora {

// The location's building, two address lines and landmark joined by spaces, blank parts kept
// (a location without an address gives three spaces).
QString locationAddressLine(const LocationModel& location);

ExportLetterhead sessionLetterhead();

}  // namespace kemora
