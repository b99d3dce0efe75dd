// The bundle details page: its facts, its customer and its job sheets as cards in two staggered
// columns; "Preview PDF" opens the bundle's printable page.
#pragma once

class QWidget;

namespace kemora::repair_bundle_details {

QWidget* repairBundleDetailsView();

}  // namespace kemora::repair_bundle_details
