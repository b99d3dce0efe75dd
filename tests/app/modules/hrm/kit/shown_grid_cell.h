// A row's cell as the HRM screen tests reach it in a window: among the visible grids, the row of a
// given id and the visible pane that shows the column, the cell scrolled into view.
#pragma once

#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/try_loop.h"

#include <QRect>
#include <QTableView>
#include <QTest>
#include <utility>

namespace kemora::test {

// The view and the rect of the cell of row `id` under `column`, once a visible grid shows them; no
// view when the wait ran out (that fails the calling test).
inline std::pair<QTableView*, QRect> shownGridCell(QWidget* window, int column, const QString& id) {
    QTableView* view = nullptr;
    int row = -1;
    [&] {
        QTRY_VERIFY([&] {
            for (DataGrid* g : window->findChildren<DataGrid*>()) {
                if (!g->isVisible()) continue;
                for (int r = 0; r < g->shown()->rowCount(); ++r)
                    if (g->shown()->shownRow(r).id == id) row = r;
                for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
                    QTableView* v = g->view(pane);
                    if (v && v->isVisible() && !v->isColumnHidden(column)) view = v;
                }
            }
            return view && row >= 0;
        }());
    }();
    if (!view || row < 0) return {nullptr, {}};
    const QModelIndex cell = view->model()->index(row, column);
    view->scrollTo(cell);
    return {view, view->visualRect(cell)};
}

}  // namespace kemora::test
