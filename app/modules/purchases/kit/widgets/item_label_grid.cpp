/*
 * Builds the item table and lets a tap on a line row's icon open label printing. The painter is
 * put into a copy of the state's columns before the model is made from them, so that the grid
 * draws the icon. Painting and tapping both go by the row's first cell, the line's id: where it is
 * empty there is no icon, and a tap does nothing. The document is asked for when the tap comes,
 * not when the grid is built.
 */
#include "app/modules/purchases/kit/widgets/item_label_grid.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/purchases/kit/controllers/purchase_item_rows.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/row_taps.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTableView>

namespace kemora::purchases_kit {

namespace {

void paintLineLabelButton(QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
    if (row.cells.isEmpty() || row.cells.first().toString().isEmpty()) return;  // a batch row
    p.save();
    // Half of 18 is taken from the centre on both axes, so the icon stays in the middle whatever
    // the cell's size.
    p.drawPixmap(QRect(cell.center().x() - 9, cell.center().y() - 9, 18, 18),
                 iconPixmap(IconKind::qrCode, ThemeHelper::primaryColor(), 18,
                            p.device() ? p.device()->devicePixelRatioF() : 1.0));
    p.restore();
}

// A tap on a line row's label icon opens label printing with that one line.
void watchLineLabelTaps(DataGrid* grid, const QList<GridColumn>& columns, const QObject* owner,
                        std::function<PurchaseModel()> document) {
    new RowTaps(
        grid, owner, [columns] { return columns; }, {QStringLiteral("action")},
        [document](const RowTap& tap) {
            // `value(0)` gives an empty id for a row without cells, where `at(0)` would be out of
            // range.
            const QString id = tap.row.cells.value(0).toString();
            if (id.isEmpty()) return true;
            // When no document can be made for the id, no page opens, yet the tap is still
            // answered with true.
            if (const std::optional<PurchaseModel> one = kemora::purchaseOfOneLine(document(), id))
                documents_kit::document_actions::openRoute(QStringLiteral("/print-labels"), QVariant(one->toJson()));
            return true;
        });
}

}  // namespace

DataGrid* itemLabelGrid(ListGridState& state, const RxList<PurchaseItemEntry>& items,
                        std::function<GridRow(const PurchaseItemEntry&)> rowOf, const QObject* owner,
                        std::function<PurchaseModel()> document) {
    QList<GridColumn> columns = state.tableColumns;
    for (GridColumn& col : columns)
        if (col.key == QLatin1String("action")) col.painter = paintLineLabelButton;
    auto* rows = new RecordTableModel<PurchaseItemEntry>(columns, std::move(rowOf));
    rows->bind(items);
    auto* grid =
        new DataGrid(rows, {.filterRow = false, .tinted = [](const GridRow& r) {
                                // A row is tinted when its second cell holds a point: "2.1" is,
                                // "2" is not. The size is tested first, so that a shorter row is
                                // never read past its end.
                                const int sn = 1;
                                return r.cells.size() > sn && r.cells.at(sn).toString().contains(QLatin1Char('.'));
                            }});
    rows->setParent(grid);  // after the grid's own parts, so it goes last
    grid->setObjectName(QStringLiteral("itemGrid"));
    state.attachGrid(grid, [grid] { return grid->snapshot(); });
    watchLineLabelTaps(grid, columns, owner, std::move(document));
    return grid;
}

}  // namespace kemora::purchases_kit
