// The bundle entry page: the customer, the line being entered and the table of lines.
#pragma once

class QWidget;

namespace kemora::add_jobsheet_bundle {

QWidget* addJobsheetBundleView();

}  // namespace kemora::add_jobsheet_bundle
