/*
 * Builds the filter and export widgets of the report screens around state that the caller owns.
 * Controllers, labels and lists come in by reference or pointer and are used by handlers that run
 * later, so they have to outlive the widgets made here. The date choice and the date line do not
 * know each other: the choice writes to the shared controllers, and the line redraws from them.
 */
#include "app/widgets/report_filter_parts.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>

namespace kemora {

QString reportPeriodText(const QString& from, const QString& to) {
    return from.isEmpty() || to.isEmpty() ? QString()
                                          : QLatin1Char('(') + from + QStringLiteral(" to ") + to + QLatin1Char(')');
}

// The first texts are read straight from the current values, so the line is right before anything
// changes. After that, one handler rewrites both texts, whichever of the three sources changed.
QWidget* reportDateLine(TextController& from, TextController& to, Rx<QString>& label) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto* title = new CustomText(QStringLiteral("Date:") + label(), {.size = 15});
    auto* range = new CustomText(reportPeriodText(from.text(), to.text()), {.size = 13, .color = QColor(Qt::gray)});
    range->setObjectName(QStringLiteral("periodLine"));
    row->addWidget(title);
    row->addWidget(range, 1);
    // The handler holds the labels through QPointer, so a call that comes after they are destroyed
    // skips them.
    QPointer<CustomText> t(title), r(range);
    const auto show = [t, r, &from, &to, &label] {
        if (t) t->setText(QStringLiteral("Date:") + label());
        if (r) r->setText(reportPeriodText(from.text(), to.text()));
    };
    label.subscribe(line, show);
    from.text.subscribe(line, show);
    to.text.subscribe(line, show);
    return line;
}

QWidget* reportDateChoice(TextController& from, TextController& to, Rx<QString>& label) {
    auto* picker = new DateFilterDropDown(QStringLiteral("Select Date"),
                                          [&from, &to, &label](const QString& start, const QString& end) {
                                              from.setText(start);
                                              to.setText(end);
                                              // Refreshed last, so that a subscriber of `label`
                                              // finds both new dates in place. The value of
                                              // `label` itself is not assigned here.
                                              label.refresh();
                                          });
    picker->setObjectName(QStringLiteral("filterDate"));
    return picker;
}

QWidget* reportChips(RxList<MultiSelectItem>* list, const QString& objectName) {
    return reportChipFlow(list, objectName, 5);
}

// Redraws all chips on each change instead of comparing old and new. `list` must not be null. With
// an empty `chipName`, a box named "filterItems" gets chips named "filterItemsChip".
QWidget* reportChipFlow(RxList<MultiSelectItem>* list, const QString& objectName, int gap, const QString& chipName) {
    auto* box = new QWidget;
    box->setObjectName(objectName);
    auto* flow = new FlowLayout(box, gap);
    flow->setContentsMargins(0, 0, 0, 0);
    QPointer<QWidget> guard(box);
    const QString eachName = chipName.isEmpty() ? objectName + QStringLiteral("Chip") : chipName;
    const auto draw = [guard, flow, list, eachName] {
        // The guard on the box covers `flow` as well, which is the box's layout and goes with it.
        if (!guard) return;
        while (QLayoutItem* item = flow->takeAt(0)) {
            // The layout item goes at once, but the chip itself is freed on a later turn of the
            // event loop, after the running handler has returned.
            if (item->widget()) item->widget()->deleteLater();
            delete item;
        }
        for (const MultiSelectItem& i : list->value()) {
            auto* chip = new CustomText(i.key.toString(), {.size = 13});
            chip->setObjectName(eachName);
            chip->setContentsMargins(8, 4, 8, 4);
            chip->setAutoFillBackground(true);
            chip->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;")
                                    .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
            flow->addWidget(chip);
        }
        // Another number of chips can wrap to another height, so the layout around the box is told
        // to ask for its size again.
        guard->updateGeometry();
    };
    list->subscribe(box, draw);
    // Shows what the list holds now. Drawing twice does not double the chips, since each draw
    // empties the flow first.
    draw();
    return box;
}

QWidget* reportProductField(TextController& text, FocusNode& focus,
                            std::function<void(const ProductModel&)> onSelected) {
    auto* picker = ProductDropDownSearch({.controller = &text, .focusNode = &focus}, std::move(onSelected));
    picker->setObjectName(QStringLiteral("filterProduct"));
    return new FormChildWithTitle(QStringLiteral("Item"), picker);
}

void fillProductDateFilter(QVBoxLayout* column, TextController& productText, FocusNode& productFocus,
                           std::function<void(const ProductModel&)> onSelected, TextController& from,
                           TextController& to, Rx<QString>& label) {
    column->addWidget(reportProductField(productText, productFocus, std::move(onSelected)));
    column->addWidget(dividerLine());
    column->addWidget(reportDateLine(from, to, label));
    column->addWidget(reportDateChoice(from, to, label));
}

// The callbacks are copied into each sheet, not moved, because the button can be tapped again and
// a move would leave the next sheet with empty ones. `first` is a function for the same reason:
// each sheet gets a widget of its own. With it the rows are `first`, divider, PDF, divider, Excel;
// without it, the last three.
QWidget* reportExportSheetButton(std::function<void()> toPdf, std::function<void()> toExcel,
                                 std::function<QWidget*()> first) {
    auto* button = new IconButtonV2(
        {.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
         .onTap =
             [toPdf, toExcel, first] {
                 customBottomSheetMobile([toPdf, toExcel, first] {
                     QList<QWidget*> rows;
                     if (first) rows << first() << dividerLine();
                     auto* pdf = new MobileBottomSheetOptionTile(QStringLiteral("Export to PDF"), IconKind::pdf, toPdf);
                     pdf->setObjectName(QStringLiteral("sheetEntry"));
                     auto* excel =
                         new MobileBottomSheetOptionTile(QStringLiteral("Export to Excel"), IconKind::excel, toExcel);
                     excel->setObjectName(QStringLiteral("sheetEntry"));
                     rows << pdf << dividerLine() << excel;
                     return rows;
                 });
             },
         .icon = IconKind::download});
    button->setObjectName(QStringLiteral("exportButton"));
    return button;
}

// The order of the calls is the order in the bar. Each callback is moved in only one of the two
// branches, so the early return of the small layout has to stay.
void addReportBarButtons(QHBoxLayout* bar, bool small, std::function<void()> filter, std::function<void()> toPdf,
                         std::function<void()> toExcel, std::function<QWidget*()> extra) {
    if (small) {
        auto* button = new FilterButtonMobile(std::move(filter));
        button->setObjectName(QStringLiteral("filterButton"));
        bar->addWidget(button);
        bar->addWidget(reportExportSheetButton(std::move(toPdf), std::move(toExcel), std::move(extra)));
        return;
    }
    auto* button = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap = std::move(filter),
                                     .title = QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 4});
    button->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(button);
    // Called once, right here, while the small layout passes the function on and has it called for
    // each sheet.
    if (extra) bar->addWidget(extra());
    auto* pdf = new PdfButton(std::move(toPdf));
    pdf->setObjectName(QStringLiteral("pdfButton"));
    auto* excel = new ExcelButton(std::move(toExcel));
    excel->setObjectName(QStringLiteral("excelButton"));
    bar->addWidget(pdf);
    bar->addWidget(excel);
}

}  // namespace kemora
