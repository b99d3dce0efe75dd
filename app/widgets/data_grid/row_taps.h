// The buttons a list draws in its rows (an edit icon, the "•••" cell, a photo button, a chip) are
// painted, not widgets: a tap on one is a mouse release on a pane of the grid. RowTaps watches the
// panes of a list's grid, and of each grid the list builds anew after a load, finds the column and
// the shown row of a release, and hands them to the screen, which knows what its buttons do.
#pragma once

#include "app/platform/grid/grid_types.h"
#include "app/widgets/data_grid/data_grid.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace kemora {

class ListGrid;

// A release in a watched column.
struct RowTap {
    QString key;       // the column's key
    GridRow row;       // the shown row, from the grid watched
    GridCellTap cell;  // the pane, the cell and the point in the pane's viewport
    DataGrid* grid;    // the grid watched
    QRect rect() const;
    QPoint pos() const { return cell.pos; }
    // Which of `count` buttons standing side by side in equal shares of the cell the point is on.
    int slot(int count) const;
};

class RowTaps : public QObject {
public:
    // The columns the grid shows, read at each tap.
    using Columns = std::function<QList<GridColumn>()>;
    // Whether the tap is taken: a taken tap goes no further (the row's own tap does not follow).
    using Handler = std::function<bool(const RowTap&)>;

    // Taps in the columns `keys` (every column when empty) of `list`'s grids. While `owner` is set
    // and gone, taps pass on untouched (columns and handler may then read it freely).
    RowTaps(ListGrid* list, const QObject* owner, Columns columns, QStringList keys, Handler onTap);
    // The same on one grid, which never changes.
    RowTaps(DataGrid* grid, const QObject* owner, Columns columns, QStringList keys, Handler onTap);

    // The grid watched (the list's latest).
    DataGrid* grid() const { return m_grid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach(DataGrid* grid);

    QPointer<DataGrid> m_grid;
    QPointer<const QObject> m_owner;
    bool m_owned;
    Columns m_columns;
    QStringList m_keys;
    Handler m_onTap;
};

}  // namespace kemora
