// The side panel of a daily report's A4 print (sales or purchases): the documents table's columns
// and the sections as check boxes, and the font size. The choices live in the report's controller,
// so they hold when the panel is opened again and after "Cancel".
#pragma once

#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QWidget>
#include <functional>

namespace kemora {

struct DailyReportPrintOptions {
    QStringList columnOptions;  // in the order shown
    QStringList tableOptions;
    RxList<QString>* columns = nullptr;  // the ticked ones
    RxList<QString>* tables = nullptr;
    TextController* fontSize = nullptr;
    std::function<void()> onPrint;  // after the panel has closed
};

// The panel's content (the titled frame with "Cancel" and "Print").
QWidget* dailyReportPrintOptionsView(const DailyReportPrintOptions& options);
// Opens it against the window's right edge: full height, a third of the width (all of it on a small
// screen), corners of radius 5; a click outside does not close it.
void openDailyReportPrintOptions(DailyReportPrintOptions options);

}  // namespace kemora
