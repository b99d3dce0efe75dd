// The letterhead of the business and location in use, as the A4 reports print it: business name,
// GSTIN, the location's name, its address parts joined by spaces (blank parts kept, so a printout's
// layout does not move), its phone and the logo of the settings. Empty without a session.
#pragma once

#include "app/helpers/export/export_helper.h"

namespace kemora {

ExportLetterhead sessionLetterhead();

}  // namespace kemora
