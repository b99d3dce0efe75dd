// A column of the rows a data grid shows, top to bottom, as the screen tests read it: the texts the
// grid displays, or the cells' values behind them.
#pragma once

#include "app/platform/grid/grid_types.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"

#include <QStringList>

namespace kemora::test {

// The first grid shown under `root` (a list builds a new grid after each load, so ask again); none
// while none shows.
inline DataGrid* shownGrid(QWidget* root) {
    for (DataGrid* g : root->findChildren<DataGrid*>())
        if (g->isVisible()) return g;
    return nullptr;
}

// The grid of the list named `listName` under `root`, when both it and the list show.
inline DataGrid* shownListGrid(QWidget* root, const QString& listName) {
    for (ListGrid* l : root->findChildren<ListGrid*>(listName))
        if (l->isVisible() && l->grid() && l->grid()->isVisible()) return l->grid();
    return nullptr;
}

inline QStringList gridTexts(DataGrid* grid, const QString& key) {
    QStringList out;
    const int at = columnIndex(grid->shown()->columns(), key);
    for (int r = 0; r < grid->shown()->rowCount(); ++r) out << grid->shown()->index(r, at).data().toString();
    return out;
}

// None without a grid.
inline QStringList gridCells(DataGrid* grid, const QString& key) {
    QStringList out;
    if (!grid) return out;
    const int at = columnIndex(grid->shown()->columns(), key);
    for (int i = 0; i < grid->shown()->shownCount(); ++i) out << grid->shown()->shownRow(i).cells.value(at).toString();
    return out;
}

}  // namespace kemora::test
