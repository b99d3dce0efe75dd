// "/print-labels": the label lines with the product search, printed through a barcode template
// (large: the print dialogue; small: a direct print, a long press for the preview).
#pragma once

class QWidget;

namespace kemora {
class PrintLabelsController;
}

namespace kemora::print_labels {

// `inShell`: the page inside the shell, which has its own way back.
QWidget* printLabelsView(bool inShell);
// The screen's controller with its dialogs and the label views: what the binding builds.
PrintLabelsController* newPrintLabelsController();

}  // namespace kemora::print_labels
