/*
 * Builds the day book page as a toolbar over a paged grid, and the side panel that narrows what
 * the grid shows. The page passes a builder function to statementPage, and dayBookLayout takes its
 * controller from the Registry, so the controller must be registered before a layout is built. The
 * toolbar and the panel hold the controller through a QPointer and do nothing once it is gone. The
 * panel works on the controller's own period and locations, and its closing buttons start the load
 * or the reset. The grid's rows come from the controller's dayBookEntries through a row model.
 */
#include "app/modules/statements/day_book/views/day_book_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/statements/day_book/controllers/day_book_controller.h"
#include "app/modules/statements/kit/views/statement_frame.h"
#include "app/modules/statements/kit/views/statement_period_filter.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_style.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::day_book {

namespace {

// A tap on a row's voucher number opens the document of that row.
void watchVoucherTaps(ListGrid* list, DayBookController* c) {
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("voucherNo")},
        [c](const RowTap& tap) {
            // A row's cells are positional, so the place of a key in tableColumns finds its value.
            // The "id" and "type" columns must therefore stay in the table for the tap to know
            // which document to open.
            const auto& cols = c->grid.tableColumns;
            c->handleVoucherNoOnClick(tap.row.cells.value(columnIndex(cols, QStringLiteral("id"))).toString(),
                                      tap.row.cells.value(columnIndex(cols, QStringLiteral("type"))).toString());
            return true;
        });
}

// Builds the narrow or the wide layout from the same controller; `small` changes the object name,
// the padding, the filter button's title and the grid's scale mode. The order matters towards the
// end: the voucher painter is set on the controller's columns before they are copied for the row
// model and before the grid is made. The controller is dereferenced without a check here, so it
// must exist.
QWidget* dayBookLayout(bool small) {
    DayBookController* c = Registry::instance().find<DayBookController>();
    // The button callbacks can run later than this function; the QPointer turns null when the
    // controller is deleted, where a plain pointer would dangle.
    QPointer<DayBookController> self(c);
    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("DayBookSmallscreenView") : QStringLiteral("DayBookLargescreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(small));
    auto* bar = new QHBoxLayout;
    // The stretch of 1 gives the title all spare width, which keeps the buttons together at the
    // far end of the bar.
    bar->addWidget(new CustomText(QStringLiteral("Day Book"), {.size = 16, .weight = 500}), 1);
    auto* refresh = new RefreshButton(
        [self] {
            if (self) fire(self->getReports());
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap =
                                         [self] {
                                             if (self) self->openFilterMenuHandler();
                                         },
                                     .title = small ? QString() : QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 4});
    filter->setObjectName(QStringLiteral("filterButton"));
    auto* pdf = new PdfButton([self] {
        if (self) fire(self->exportToPdf());
    });
    pdf->setObjectName(QStringLiteral("pdfButton"));
    auto* excel = new ExcelButton([self] {
        if (self) fire(self->exportToCsv());
    });
    excel->setObjectName(QStringLiteral("excelButton"));
    // The four buttons have different classes, so each is cast to QWidget*; without one common
    // type the braced list could not be deduced for the loop.
    for (QWidget* w : {static_cast<QWidget*>(refresh), static_cast<QWidget*>(filter), static_cast<QWidget*>(pdf),
                       static_cast<QWidget*>(excel)})
        bar->addWidget(w);
    column->addLayout(bar);
    // The voucher number is drawn as a link; a tap on it opens the entry's document.
    for (GridColumn& col : c->grid.tableColumns)
        if (col.key == u"voucherNo")
            col.painter = [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
                QFont medium = getPlutoTableStyle().cellFont;  // the grid's cell font, in medium weight
                medium.setWeight(QFont::Medium);
                p.setFont(medium);
                p.setPen(ThemeHelper::primaryColor());
                // Leaves 8 free on the left and right: a cell 100 wide starting at x = 0 gets its
                // text in the 84 from x = 8.
                p.drawText(cell.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, value.toString());
            };
    // The entries, shown through one model for the layout's life.
    const QList<GridColumn> columns = c->grid.tableColumns;
    // The column copy was taken after the painter was set, so it carries the link drawing. Columns
    // assigned to the controller later do not reach this copy.
    auto* rows = recordRows(columns, c->dayBookEntries, &dayBookRow, view);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::localPaging,
                                        .grid = {.style = {.borderRadius = 10, .isScaleMode = !small}},
                                        .rows = rows});
    watchVoucherTaps(list, c);
    list->setObjectName(QStringLiteral("DayBookGrid"));
    // Only the grid has a stretch in this column, so it takes the height the toolbar leaves.
    column->addWidget(list, 1);
    return view;
}

}  // namespace

// The content is made inside a function given to the dialogue, so it shows the controller's state
// at the moment the function runs. If the controller is gone by then, the panel still opens, with
// no fields and with buttons that do nothing.
void openDayBookFilter(DayBookController* c) {
    QPointer<DayBookController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        const ScrollingColumn pane = scrollingColumn();
        auto* scroll = pane.scroll;
        auto* column = pane.column;
        if (self) {
            statements_kit::addStatementPeriod(column, self.data(),
                                               new CustomText(QStringLiteral("Date:") + self->dateLabel()),
                                               QStringLiteral("dayBookPeriod"));
            column->addWidget(dividerLine());
            // The button and the chips below both get the address of the controller's
            // selectedLocations, so they work on one list and no separate draft is kept here.
            column->addWidget(new FormChildWithTitle(QStringLiteral("Locations"),
                                                     statements_kit::locationsButton(self, &self->selectedLocations)));
            column->addWidget(reportChips(&self->selectedLocations, QStringLiteral("locationChips")));
            column->addWidget(dividerLine());
        }
        // Keeps the fields at the top when they are shorter than the pane.
        column->addStretch(1);
        return closingFilterPanel(
            scroll,
            [self] {
                if (self) fire(self->getReports());
            },
            [self] {
                if (self) fire(self->resetFilters());
            });
    });
}

// The builder makes a new widget tree each time it is called, so anything that must survive a
// switch between the small and large layouts belongs in the controller, not in these widgets.
DayBookView::DayBookView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DayBookView"));
    statements_kit::statementPage(this, {QStringLiteral("View All Reports"), QStringLiteral("View DSR/DSEP")},
                                  [](bool small) { return dayBookLayout(small); });
}

}  // namespace kemora::day_book
