/*
 * Builds the settlement page's widgets and ties them to the controller, which holds all the data.
 * The controller's lists feed two grids, the open documents of the kind in view and the selection
 * across kinds. Taps travel the other way: a row's id is queued until the click is over, then
 * handed to the controller, whose changed lists redraw the rows. The page keeps no selection of
 * its own. Callbacks hold the controller through a QPointer and test it before use, since a queued
 * call or a late signal may come after it is gone.
 */
#include "app/modules/vouchers/add_bbm_settlement/views/add_bbm_settlement_view.h"

#include "app/modules/vouchers/add_bbm_settlement/controllers/add_bbm_settlement_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_style.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace kemora::add_bbm_settlement {

namespace {

using Document = AddBbmSettlementController::Document;

// A missing amount reads as zero: no value gives "0.00" and 1234.5 gives "1234.50". Digits are not
// grouped and the currency is not shown.
QString money2(std::optional<double> v) {
    return QString::number(v.value_or(0), 'f', 2);
}

// Puts a check box, and `w` after it when there is one, at the left of a new holder. `onToggle` is
// not told the new state, so ticking and unticking run the same action.
QWidget* boxed(QWidget* w, bool checked, std::function<void()> onToggle, const QString& name) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(6, 0, 0, 0);
    auto* box = new QCheckBox;
    box->setObjectName(name);
    // Set before the signal is connected, so the starting state does not run `onToggle`.
    box->setChecked(checked);
    QObject::connect(box, &QCheckBox::toggled, box, [onToggle] {
        // The grids change after the toggle, outside this signal.
        QMetaObject::invokeMethod(qApp, onToggle, Qt::QueuedConnection);
    });
    row->addWidget(box);
    if (w) row->addWidget(w);
    row->addStretch(1);
    return holder;
}

// A tap in the "Select" cell of a row.
void watchBoxTaps(DataGrid* grid, QList<GridColumn> columns, std::function<void(QString)> onTick) {
    // The columns are captured by value because the handler lives on after this call. The row's id
    // is copied out of the tap for the same reason: the queued call runs when `tap` may no longer
    // exist. The grid is the call's context, so Qt drops the call if the grid is destroyed first.
    new RowTaps(
        grid, nullptr, [columns] { return columns; }, {QStringLiteral("select")},
        [onTick](const RowTap& tap) {
            // The grids change under the tap: the change runs once the click has been handled.
            QMetaObject::invokeMethod(
                tap.grid, [onTick, id = tap.row.id] { onTick(id); }, Qt::QueuedConnection);
            return true;
        });
}

// A box drawn ticked or not at the start of the cell.
void paintBox(QPainter& p, const QRect& cell, bool on, int padding) {
    // The 16 px box is centred by hand: in a cell 40 px high starting at 0 the centre is 19, so
    // the box covers 11 to 26. It is a drawing in the application's style, not a widget, which is
    // why ticks come from RowTaps and not from a toggled signal.
    QStyleOptionButton box;
    box.rect = QRect(cell.left() + padding, cell.center().y() - 8, 16, 16);
    box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p);
}

// `key` must match the key a row gives its value under, and "select" is also the key the tap
// handler listens for. Both texts are read as Latin-1, so a title with other characters would come
// out garbled.
GridColumn column(const char* key, const char* title, double share) {
    return GridColumn{.key = QString::fromLatin1(key),
                      .title = QString::fromLatin1(title),
                      .width = {share, true},
                      .minWidth = {80, false},
                      .enableSorting = false,
                      .columnMenu = false,
                      .filterItem = false};
}

// The leading "Select" column: the row's box, ticked while the document is in the selection.
GridColumn selectColumn(double share) {
    // The cell's value is a bool that the painter turns into a box instead of text. The padding is
    // read once, when the column is made.
    GridColumn c = column("select", "Select", share);
    c.painter = [padding = getPlutoTableStyle().cellPadding](QPainter& p, const QRect& cell, const QVariant& value,
                                                             const GridRow&) {
        paintBox(p, cell, value.toBool(), padding);
    };
    return c;
}

// Called for the grid and again for every row built from a document, so it should stay cheap and
// free of side effects. "due" has its own painter to set its colour apart; it draws the text as
// given, already rounded by money2.
QList<GridColumn> documentColumns() {
    GridColumn due = column("due", "Due", 18);
    due.painter = [style = getPlutoTableStyle()](QPainter& p, const QRect& cell, const QVariant& value,
                                                 const GridRow&) {
        p.setFont(style.cellFont);
        p.setPen(QColor::fromRgba(0xFFF6761A));
        p.drawText(cell.adjusted(style.cellPadding, 0, -style.cellPadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   value.toString());
    };
    return {selectColumn(14), column("voucherNo", "Voucher No", 18), column("account", "Account", 18),
            column("amount", "Amount", 18), due};
}

// Shares the "select" key with the documents' columns, so one tap handler serves both grids.
// "type" is needed here because the selection can mix kinds.
QList<GridColumn> selectionColumns() {
    return {selectColumn(16), column("voucherNo", "Voucher No", 24), column("type", "Type", 24),
            column("amount", "Amount", 24)};
}

// A grid over one of the controller's lists, at least 180 px tall and as tall as its rows; a tap
// on a row's box hands the row's id to `onTick`.
template <class T>
DataGrid* listGrid(const RxList<T>& list, QList<GridColumn> columns, std::function<GridRow(const T&)> build,
                   std::function<void(QString)> onTick, const char* name) {
    // `columns` is copied here, not moved, because the tap handler at the end still needs it.
    auto* rows = new RecordTableModel<T>(columns, std::move(build));
    rows->bind(list);
    auto* grid = new DataGrid(rows, {.style = {.rowHeight = 40}});
    rows->setParent(grid);  // the model outlives the grid's own teardown
    grid->setObjectName(QString::fromLatin1(name));
    // Fits the grid to its rows so that the page scrolls and not the grid. If the title were 40
    // px, 3 rows would need 40 + 120 + 4 = 164 and get the minimum of 180, while 4 rows would get
    // 204.
    const auto fit = [grid, rows] {
        grid->setFixedHeight(
            qMax(180, grid->style().titleHeight + grid->style().options.rowHeight * rows->rowCount() + 4));
    };
    // These signals cover a change in the number of rows. A row that merely changes, as when its
    // tick flips, leaves the height alone.
    QObject::connect(rows, &QAbstractItemModel::modelReset, grid, fit);
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, grid, fit);
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, grid, fit);
    // The model was bound before the signals were connected, so the rows already there are
    // measured by hand.
    fit();
    watchBoxTaps(grid, std::move(columns), std::move(onTick));
    return grid;
}

// The controller must be alive while the page is built. The account's name is read once for the
// title and does not follow later changes.
QWidget* largeView(AddBbmSettlementController* controller) {
    QPointer<AddBbmSettlementController> c(controller);
    PageScaffold frame = makePageScaffold(QStringLiteral("Add BBM Settlement (") +
                                          controller->account.value().name.value_or(QString()) + QLatin1Char(')'));
    frame.page->setObjectName(QStringLiteral("bbmSettlementLarge"));
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    auto* kinds =
        new SegmentedControlWithActions(controller->voucherKinds, controller->selectedKindIndex.value(), [c](int i) {
            if (c) c->chooseKind(i);
        });
    kinds->setObjectName(QStringLiteral("kindSwitch"));
    // The other direction of the switch: an index set in the controller by code also moves the
    // buttons.
    controller->selectedKindIndex.subscribe(kinds, [c, kinds] {
        if (c) kinds->setSelectedIndex(c->selectedKindIndex.value());
    });
    column->addWidget(kinds, 0, Qt::AlignLeft);
    // The list path: each grid's model bound to one of the controller's lists for the page's life.
    auto* documents = listGrid<Document>(
        controller->documents, documentColumns(),
        [c](const Document& d) {
            // A document without an id gets an empty one. The tick is worked out when the row is
            // built, so the row has to be announced as changed after a selection for its box to
            // follow.
            const QString id = d.id.value_or(QString());
            return makeRow(documentColumns(), id,
                           {{QStringLiteral("select"), c && c->isVoucherAlreadyAdded(id)},
                            {QStringLiteral("voucherNo"), d.voucherNo.value_or(QString())},
                            {QStringLiteral("account"), d.to ? d.to->name.value_or(QString()) : QString()},
                            {QStringLiteral("amount"), money2(d.amount)},
                            {QStringLiteral("due"), money2(d.byDue)}});
        },
        [c](const QString& id) {
            // Returning straight after the call also ends the loop, which must not go on over a
            // list the handler may have changed. An id no longer listed, for instance after a
            // switch of kind before the queued tap ran, does nothing.
            if (!c) return;
            for (const Document& d : c->documents)
                if (d.id.value_or(QString()) == id) return c->handleSelectVoucher(d);
        },
        "openDocuments");
    // The header's box is never shown ticked: it selects the rows not selected and deselects the others.
    auto* all = boxed(
        new CustomText(QStringLiteral("Select"), {.size = 13, .weight = 500}), false,
        [c] {
            if (c) c->selectAllVouchers();
        },
        QStringLiteral("selectAll"));
    column->addWidget(all);
    column->addWidget(documents);
    auto* heading =
        new CustomText(QStringLiteral("Selected Vouchers"), {.size = 15, .weight = 600, .align = Qt::AlignCenter});
    column->addWidget(heading);
    auto* selection = listGrid<voucher_model::VoucherLine>(
        controller->selectedLines, selectionColumns(),
        [](const voucher_model::VoucherLine& l) {
            // Every row here is selected, so the box is a constant true and a tap on it can just
            // remove the line. The type is upper-cased for display; the line keeps its own text.
            return makeRow(selectionColumns(), l.voucherId.value_or(QString()),
                           {{QStringLiteral("select"), true},
                            {QStringLiteral("voucherNo"), l.voucherNo.value_or(QString())},
                            {QStringLiteral("type"), l.voucherType.value_or(QString()).toUpper()},
                            {QStringLiteral("amount"), money2(l.amount)}});
        },
        [c](const QString& id) {
            if (c) c->removeVoucherHandler(id);
        },
        "selectedDocuments");
    column->addWidget(selection);
    auto* narration = new CustomInputFormField(
        {.controller = &controller->narrationController, .hintText = QStringLiteral("Remarks"), .required = false});
    narration->setObjectName(QStringLiteral("narrationField"));
    auto* narrationRow = new QHBoxLayout;
    // Equal stretches for the field and the empty space give the narration half the width.
    narrationRow->addWidget(new FormChildWithTitle(QStringLiteral("Narration"), narration), 1);
    narrationRow->addStretch(1);
    column->addLayout(narrationRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton([] { guardedBack(); }, QStringLiteral("Cancel"), {.width = 160, .height = 42});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* save = new SaveButton(QStringLiteral("Save"),
                                [c] {
                                    // Save is a coroutine: the click starts it and returns without
                                    // waiting for the result.
                                    if (c) fire(c->saveHandler());
                                },
                                {.width = 160, .height = 42});
    save->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    // Takes up the spare height, so a short page stays at the top of the pane.
    column->addStretch(1);
    scroll->setWidget(inner);
    frame.body->addWidget(scroll, 1);
    new kemora::LoadingOverlay(controller->isLoading, scroll);
    return frame.page;
}

// Needs no controller, as it shows a notice and no data.
QWidget* smallView() {
    PageScaffold frame = makePageScaffold(QStringLiteral("Add BBM Settlement"), nullptr, true);
    frame.page->setObjectName(QStringLiteral("bbmSettlementSmall"));
    frame.body->addWidget(new SwitchToDesktopModView(true), 1);
    return frame.page;
}

}  // namespace

QWidget* addBbmSettlementView(AddBbmSettlementController* controller) {
    QPointer<AddBbmSettlementController> c(controller);
    // The layout is built when the responsive widget asks for it, which may be after the
    // controller has gone; an empty widget then stands in, so the builder never returns null.
    return new ResponsiveWidget([c]() -> QWidget* { return c ? largeView(c) : new QWidget; }, {},
                                [] { return smallView(); });
}

}  // namespace kemora::add_bbm_settlement
