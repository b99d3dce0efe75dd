// Pieces the report screens share: the filter panel's date line and period choice, the chips of a
// multiple choice, the small layout's export sheet and the bar's filter and export buttons.
#pragma once

#include "app/data/models/media_model.h"
#include "app/data/models/product_model.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

namespace kemora {

// "(from to to)" once both dates are set, else empty.
QString reportPeriodText(const QString& from, const QString& to);
// "Date:" and `label`, then the period in small grey text; it follows both dates and `label`.
QWidget* reportDateLine(TextController& from, TextController& to, Rx<QString>& label);
// "Select Date": a choice writes both dates and refreshes `label`.
QWidget* reportDateChoice(TextController& from, TextController& to, Rx<QString>& label);
// The names of the chosen items as chips 5 apart (see reportChipFlow), following the list.
QWidget* reportChips(RxList<MultiSelectItem>* list, const QString& objectName);
// The names of the chosen items as chips on the table-header colour (the box "<objectName>", each chip
// `chipName`, "<objectName>Chip" when empty), `gap` apart both ways and wrapping, following the list.
QWidget* reportChipFlow(RxList<MultiSelectItem>* list, const QString& objectName, int gap = 5,
                        const QString& chipName = {});
// "Item": the product search on the report's own text and focus; a choice calls `onSelected`.
QWidget* reportProductField(TextController& text, FocusNode& focus,
                            std::function<void(const ProductModel&)> onSelected);
// The panel's usual body: "Item", a divider, the date line and "Select Date".
void fillProductDateFilter(QVBoxLayout* column, TextController& productText, FocusNode& productFocus,
                           std::function<void(const ProductModel&)> onSelected, TextController& from,
                           TextController& to, Rx<QString>& label);
// The small layout's export button: a sheet with `first` (when given), "Export to PDF" and
// "Export to Excel", which stays open after an export.
QWidget* reportExportSheetButton(std::function<void()> toPdf, std::function<void()> toExcel,
                                 std::function<QWidget*()> first = {});
// The report bar's "filterButton" (`filter` opens the panel), then the large layout's "pdfButton" and
// "excelButton" or the small layout's export sheet. `extra` (when given) stands after the filter in
// the large layout and first in the small layout's sheet.
void addReportBarButtons(QHBoxLayout* bar, bool small, std::function<void()> filter, std::function<void()> toPdf,
                         std::function<void()> toExcel, std::function<QWidget*()> extra = {});

}  // namespace kemora
