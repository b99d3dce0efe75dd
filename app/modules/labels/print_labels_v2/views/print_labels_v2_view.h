// "/print-labels-v2": the label lines printed on the screen's own A4 sheet, with the sheet's options
// panel under "More Options". The small layout only asks for a wider window.
#pragma once

class QWidget;

namespace kemora::print_labels_v2 {

QWidget* printLabelsV2View();

}  // namespace kemora::print_labels_v2
