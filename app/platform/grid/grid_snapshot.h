// A data grid as the user sees it, without the widget: what the exporters (Excel, PDF, CSV) and
// the list controllers read. Columns come in display order with their widths; the rows are exactly
// the rows the grid shows (its page, after its filter and sort): a filter that matches no row
// gives no rows.
#pragma once

#include "app/platform/grid/grid_types.h"

namespace kemora {

struct GridSnapshotColumn {
    GridColumn column;  // key, title, kind, format, formatter, footer, alignment
    int source = -1;    // the column's place in the rows' cells
    double width = 0;   // on screen, in pixels (0 while hidden)
    bool hidden = false;
};

struct GridSnapshot {
    QList<GridSnapshotColumn> columns;  // display order, hidden ones included
    QList<GridRow> rows;                // shown, in order
    bool showFooter = false;            // the grid shows its footer row
    QList<GridFilter> filters;
    std::optional<GridSort> sort;

    // A snapshot of columns alone, in declaration order, before any grid exists.
    static GridSnapshot fromColumns(const QList<GridColumn>& columns);

    // The shown columns that hold data, which exports write: a row's buttons ("action") are left out.
    QList<GridSnapshotColumn> visibleColumns() const;
    QStringList visibleTitles() const;
    const GridSnapshotColumn* column(const QString& key) const;
    // The raw value of a row under a column (invalid when the row has none).
    QVariant value(const GridRow& row, const GridSnapshotColumn& column) const;
    // The text the grid shows in that cell (the formatter's, else the kind's standard text).
    QString displayText(const GridRow& row, const GridSnapshotColumn& column) const;
    // The sum of a column's raw values over the rows (no value counts 0).
    double sum(const QString& key) const;
};

}  // namespace kemora
