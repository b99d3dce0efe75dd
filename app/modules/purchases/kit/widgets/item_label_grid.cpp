#include "app/modules/purchases/kit/widgets/item_label_grid.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/purchases/kit/controllers/purchase_item_rows.h"
#include "app/modules/sales/kit/controllers/sale_actions.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTableView>

namespace kemora::purchases_kit {

namespace {

void paintLineLabelButton(QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
    if (row.cells.isEmpty() || row.cells.first().toString().isEmpty()) return;  // a batch row
    p.save();
    p.drawPixmap(QRect(cell.center().x() - 9, cell.center().y() - 9, 18, 18),
                 iconPixmap(IconKind::qrCode, ThemeHelper::primaryColor(), 18, p.device() ? p.device()->devicePixelRatioF() : 1.0));
    p.restore();
}

// A tap on a line row's label icon opens label printing with that one line.
class LineLabelTap : public QObject {
public:
    LineLabelTap(const QList<GridColumn>& columns, const QObject* owner, std::function<PurchaseModel()> document, DataGrid* grid)
        : QObject(grid), m_columns(columns), m_owner(owner), m_document(std::move(document)), m_grid(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease || !m_owner || !m_grid) return false;
        auto* viewport = qobject_cast<QWidget*>(watched);
        auto* view = viewport ? qobject_cast<QTableView*>(viewport->parentWidget()) : nullptr;
        if (!view) return false;
        const QModelIndex index = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (!index.isValid() || index.column() >= m_columns.size() || m_columns[index.column()].key != QLatin1String("action")) return false;
        const QString id = m_grid->shown()->shownRow(index.row()).cells.value(0).toString();
        if (id.isEmpty()) return true;
        if (const std::optional<PurchaseModel> one = kemora::purchaseOfOneLine(m_document(), id))
            SaleActions::openRoute(QStringLiteral("/print-labels"), QVariant(one->toJson()));
        return true;
    }

private:
    QList<GridColumn> m_columns;
    QPointer<const QObject> m_owner;
    std::function<PurchaseModel()> m_document;
    QPointer<DataGrid> m_grid;
};

}  // namespace

DataGrid* itemLabelGrid(ListGridState& state, const RxList<PurchaseItemEntry>& items, std::function<GridRow(const PurchaseItemEntry&)> rowOf,
                        const QObject* owner, std::function<PurchaseModel()> document) {
    QList<GridColumn> columns = state.tableColumns;
    for (GridColumn& col : columns)
        if (col.key == QLatin1String("action")) col.painter = paintLineLabelButton;
    auto* rows = new RecordTableModel<PurchaseItemEntry>(columns, std::move(rowOf));
    rows->bind(items);
    auto* grid = new DataGrid(rows, {.filterRow = false, .tinted = [](const GridRow& r) {
                                         const int sn = 1;
                                         return r.cells.size() > sn && r.cells.at(sn).toString().contains(QLatin1Char('.'));
                                     }});
    rows->setParent(grid);  // after the grid's own parts, so it goes last
    grid->setObjectName(QStringLiteral("itemGrid"));
    state.attachGrid(grid, [grid] { return grid->snapshot(); });
    auto* tap = new LineLabelTap(columns, owner, std::move(document), grid);
    for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
        if (QTableView* v = grid->view(pane)) v->viewport()->installEventFilter(tap);
    return grid;
}

}  // namespace kemora::purchases_kit
