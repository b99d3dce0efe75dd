// A row's cell as the accounts screen tests reach it in a grid: the pane that shows the column, the
// cell scrolled into view, and its rect there.
#pragma once

#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"

#include <QRect>
#include <QTableView>
#include <utility>

namespace kemora::test::account_screens {

// The view and the rect of row `row`'s cell of `key`; no view when no pane shows the column.
inline std::pair<QTableView*, QRect> cellOf(DataGrid* grid, int row, const QString& key) {
    const int column = columnIndex(grid->shown()->columns(), key);
    QTableView* view = nullptr;
    for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
        QTableView* v = grid->view(pane);
        if (v && !v->isColumnHidden(column) && v->columnWidth(column) > 0) view = v;
    }
    if (!view) return {nullptr, {}};
    view->scrollTo(grid->shown()->index(row, column));
    return {view, view->visualRect(grid->shown()->index(row, column))};
}

}  // namespace kemora::test::account_screens
