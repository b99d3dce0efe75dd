// Pieces the report screens share: the filter panel's date line and period choice, the chips of a
// multiple choice, and the small layout's export sheet.
#pragma once

#include "app/data/models/media_model.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QWidget>
#include <functional>

namespace kemora {

// "(from to to)" once both dates are set, else empty.
QString reportPeriodText(const QString& from, const QString& to);
// "Date:" and `label`, then the period in small grey text; it follows both dates and `label`.
QWidget* reportDateLine(TextController& from, TextController& to, Rx<QString>& label);
// "Select Date": a choice writes both dates and refreshes `label`.
QWidget* reportDateChoice(TextController& from, TextController& to, Rx<QString>& label);
// The names of the chosen items, following the list.
QWidget* reportChips(RxList<MultiSelectItem>* list, const QString& objectName);
// The small layout's export button: a sheet with `first` (when given), "Export to PDF" and
// "Export to Excel", which stays open after an export.
QWidget* reportExportSheetButton(std::function<void()> toPdf, std::function<void()> toExcel, std::function<QWidget*()> first = {});

}  // namespace kemora
