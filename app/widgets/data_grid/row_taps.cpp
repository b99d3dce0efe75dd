/*
 * Turns mouse releases on a grid's panes into row taps. attach gives this object to the grid as
 * its tap watcher, eventFilter matches a release to a cell and a column, and the handler's answer
 * becomes the filter's result, so true stops the release there.
 */
#include "app/widgets/data_grid/row_taps.h"

#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"

#include <QEvent>
#include <QTableView>
#include <algorithm>

namespace kemora {

QRect RowTap::rect() const {
    return cell.view->visualRect(cell.index);
}

int RowTap::slot(int count) const {
    const QRect r = rect();
    // With 3 buttons in a cell 90 wide, a point 50 from the left gives 50 * 3 / 90 = 1, the middle
    // one. A width of 0 counts as 1; count must be at least 1.
    return qBound(0, (cell.pos.x() - r.left()) * count / std::max(1, r.width()), count - 1);
}

RowTaps::RowTaps(ListGrid* list, const QObject* owner, Columns columns, QStringList keys, Handler onTap)
    : QObject(list),
      m_owner(owner),
      m_owned(owner),
      m_columns(std::move(columns)),
      m_keys(std::move(keys)),
      m_onTap(std::move(onTap)) {
    connect(list, &ListGrid::gridBuilt, this, [this](DataGrid* g) { attach(g); });
    attach(list->grid());
}

RowTaps::RowTaps(DataGrid* grid, const QObject* owner, Columns columns, QStringList keys, Handler onTap)
    : QObject(grid),
      m_owner(owner),
      m_owned(owner),
      m_columns(std::move(columns)),
      m_keys(std::move(keys)),
      m_onTap(std::move(onTap)) {
    attach(grid);
}

void RowTaps::attach(DataGrid* grid) {
    m_grid = grid;
    if (grid) grid->watchCellTaps(this);
}

bool RowTaps::eventFilter(QObject* watched, QEvent* event) {
    // m_owned tells an owner that has gone from one never given, as both leave m_owner null.
    if (event->type() != QEvent::MouseButtonRelease || !m_grid || (m_owned && !m_owner)) return false;
    const QList<GridColumn> columns = m_columns();
    const std::optional<GridCellTap> cell = cellTapIn(watched, event, columns);
    if (!cell) return false;
    const QString key = columns[cell->index.column()].key;
    if (!m_keys.isEmpty() && !m_keys.contains(key)) return false;
    return m_onTap(RowTap{key, m_grid->shown()->shownRow(cell->index.row()), *cell, m_grid});
}

}  // namespace kemora
