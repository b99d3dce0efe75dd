/*
 * Builds the page that lists voucher series: a header with refresh and "New Series" buttons above
 * a table that gives way to a loading widget while the controller's isLoading is true. The
 * controller's list is turned into rows by seriesRow, using the same column set that draws them.
 * Taps in the "More" column go the other way: the row's id is looked up in the controller's list,
 * then either the editor opens or the default is changed. Painting and tap handling share
 * moreIcon, so the icons and their tap areas stay together.
 */
#include "app/modules/vouchers/voucher_series/views/voucher_series_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_style.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::voucher_series {

namespace {

// An invalid QVariant opens the editor for a new series, a list carries an existing one. With no
// navigator the call does nothing.
void openEditor(const QVariant& arguments) {
    if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(QStringLiteral("/add-voucher-series"), arguments));
}

// Serves as text and as flag: seriesRow appends it to the name, and the name painter recognises a
// default series by this ending. Both must use this constant.
const QString kDefaultMark = QStringLiteral("  ✓ Default");

// The two icons of the "More" cell: edit first, then "Use As Default".
QRect moreIcon(const QRect& cell, int which) {
    const int size = 16, pad = 6;
    // Each icon takes a slot of 16 + 2 * 6 = 28 pixels after a 4 pixel margin. In a cell whose
    // left is 100, the icons start at x = 110 and x = 138.
    const int x = cell.left() + 4 + pad + which * (size + 2 * pad);
    return QRect(x, cell.center().y() - size / 2, size, size);
}

QList<GridColumn> seriesColumns() {
    QList<GridColumn> columns;
    columns << GridColumn{.key = QStringLiteral("sn"),
                          .title = QStringLiteral("S/No."),
                          .kind = GridColumnKind::number,
                          .format = QStringLiteral("#,###"),
                          .width = {10, true},
                          .minWidth = {10, true}};
    GridColumn name{
        .key = QStringLiteral("name"), .title = QStringLiteral("Name"), .width = {25, true}, .minWidth = {25, true}};
    // The default series of its kind in the theme's colour.
    name.painter = [style = getPlutoTableStyle()](QPainter& p, const QRect& cell, const QVariant& value,
                                                  const GridRow&) {
        const QString text = value.toString();
        const QRect content = cell.adjusted(style.cellPadding, 0, -style.cellPadding, 0);
        p.setFont(style.cellFont);
        // The test uses the full text, before it is elided, so a default series keeps its colour
        // even when a narrow cell cuts the mark off.
        p.setPen(text.endsWith(kDefaultMark) ? ThemeHelper::primaryColor() : style.text);
        p.drawText(content, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, content.width()));
    };
    columns << name;
    columns << GridColumn{
        .key = QStringLiteral("type"), .title = QStringLiteral("Type"), .width = {25, true}, .minWidth = {25, true}};
    columns << GridColumn{.key = QStringLiteral("sequence"),
                          .title = QStringLiteral("Sequence"),
                          .width = {18, true},
                          .minWidth = {18, true}};
    // The cell's value is an empty string in every row and the icons come from the painter alone,
    // so there is nothing to sort or filter by.
    GridColumn more{.key = QStringLiteral("more"),
                    .title = QStringLiteral("More"),
                    .width = {20, true},
                    .minWidth = {20, true},
                    .enableSorting = false,
                    .columnMenu = false,
                    .filterItem = false};
    more.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
        p.drawPixmap(moreIcon(cell, 0), iconPixmap(IconKind::edit, ThemeHelper::primaryColor(), 16));
        p.drawPixmap(moreIcon(cell, 1), iconPixmap(IconKind::check, ThemeHelper::primaryColor(), 16));
    };
    columns << more;
    // Every column in the pane at any width, as the table always was: the grid widens columns but
    // never narrows them below these shares.
    fitPercentWidths(columns, 80);
    return columns;
}

GridRow seriesRow(const QList<GridColumn>& columns, const VoucherSeriesModel& s, qsizetype index) {
    // The series id becomes the row id, which the tap handler later uses to find the series again.
    // "S/No." is the position in the list plus one, not a stored number. Absent fields show as
    // blank, so a series without a current number shows no 0.
    return makeRow(columns, s.id.value_or(QString()),
                   {{QStringLiteral("sn"), int(index) + 1},
                    {QStringLiteral("name"),
                     QString(s.name.value_or(QString()) + (s.isDefault.value_or(false) ? kDefaultMark : QString()))},
                    {QStringLiteral("type"), s.type.value_or(QString())},
                    {QStringLiteral("sequence"), s.currentNumber ? QString::number(*s.currentNumber) : QString()},
                    {QStringLiteral("more"), QString()}});
}

// A tap on an icon of the "More" cell: the editor for the series, or the series made the default.
void watchMoreTaps(DataGrid* grid, VoucherSeriesController* c, QList<GridColumn> columns) {
    new RowTaps(
        grid, c, [columns] { return columns; }, {QStringLiteral("more")},
        [c](const RowTap& tap) {
            const QString& id = tap.row.id;
            const QRect cell = tap.rect();
            // The row holds only display values, while the editor needs the whole series as JSON,
            // so the model is fetched from the controller's list as it stands at the tap.
            for (const VoucherSeriesModel& s : c->voucherSeriesList.value()) {
                if (s.id.value_or(QString()) != id) continue;
                // The tap area is the icon grown by 6 pixels sideways and 8 up and down. The 6
                // equals the padding in moreIcon, so the two areas touch without overlapping: with
                // the cell's left at 100 they cover x = 104..131 and 132..159.
                if (moreIcon(cell, 0).adjusted(-6, -8, 6, 8).contains(tap.pos()))
                    openEditor(QVariantList{QStringLiteral("/add-voucher-series"), true, s.toJson()});
                else if (moreIcon(cell, 1).adjusted(-6, -8, 6, 8).contains(tap.pos()))
                    fire(c->applyDefault(id));
                // Returned for a tap between or beside the icons too; false is left for a row
                // whose series is no longer in the list.
                return true;
            }
            return false;
        });
}

}  // namespace

QWidget* voucherSeriesView(VoucherSeriesController* controller) {
    // The controller must exist while the page is built, since it is dereferenced below. The
    // refresh and loading callbacks can run later, so they hold this pointer, which turns null
    // once the controller is destroyed.
    QPointer<VoucherSeriesController> c(controller);
    PageScaffold frame = makePageScaffold(QStringLiteral("Voucher Series"));
    frame.page->setObjectName(QStringLiteral("voucherSeries"));
    auto* refresh = new RefreshButton(
        [c] {
            if (c) fire(c->getData());
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    frame.actions->addWidget(refresh);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap = [] { openEditor(QVariant()); },
                                  .title = QStringLiteral("New Series"),
                                  .icon = IconKind::add,
                                  .gap = 6});
    add->setObjectName(QStringLiteral("newSeriesButton"));
    frame.actions->addWidget(add);
    auto* holder = new QWidget;
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(16, 8, 16, 8);
    // The list path: the controller's series, one model bound to them for the view's life.
    const QList<GridColumn> columns = seriesColumns();
    auto* rows = recordRows(columns, controller->voucherSeriesList, &seriesRow, holder);
    auto* grid = new DataGrid(rows, {}, holder);
    rows->setParent(grid);  // the model outlives the grid's own teardown
    grid->setObjectName(QStringLiteral("seriesTable"));
    watchMoreTaps(grid, controller, columns);
    auto* loading = new CustomLoading(holder);
    // Created without a parent; v->addLayout below takes ownership of it.
    auto* stack = new QStackedLayout;
    stack->addWidget(grid);
    stack->addWidget(loading);
    // The cast gives both branches of the conditional a common type, as DataGrid* and
    // CustomLoading* do not convert to each other.
    auto show = [stack, grid, loading, c] {
        if (c) stack->setCurrentWidget(c->isLoading.value() ? static_cast<QWidget*>(loading) : grid);
    };
    controller->isLoading.subscribe(holder, show);
    // Sets the page for the present state. A stacked layout starts on the first widget added, here
    // the grid, which would be the wrong one if a load is already running.
    show();
    v->addLayout(stack, 1);
    frame.body->addWidget(holder, 1);
    return frame.page;
}

}  // namespace kemora::voucher_series
