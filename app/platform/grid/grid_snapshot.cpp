/*
 * Builds a column-only snapshot and answers lookups, texts and totals from the columns and rows it
 * holds. A cell is reached through its column's source index, not the column's place in the list,
 * so displayText() and sum() both go through value() and still work when columns are reordered.
 */
#include "app/platform/grid/grid_snapshot.h"

namespace kemora {

GridSnapshot GridSnapshot::fromColumns(const QList<GridColumn>& columns) {
    GridSnapshot s;
    for (int i = 0; i < columns.size(); ++i) {
        s.columns.append({columns[i], i, columns[i].hidden ? 0 : columns[i].width.value, columns[i].hidden});
        if (columns[i].footer != GridFooter::none) s.showFooter = true;
    }
    return s;
}

namespace {
// A row's buttons (the "•••" column keyed "action") are no data: an export leaves them out.
bool exported(const GridSnapshotColumn& c) {
    return !c.hidden && c.column.key != QLatin1String("action");
}
}  // namespace

QList<GridSnapshotColumn> GridSnapshot::visibleColumns() const {
    QList<GridSnapshotColumn> out;
    for (const auto& c : columns)
        if (exported(c)) out.append(c);
    return out;
}

QStringList GridSnapshot::visibleTitles() const {
    QStringList out;
    for (const auto& c : columns)
        if (exported(c)) out.append(c.column.title);
    return out;
}

// The pointer reaches into this snapshot's own list, so it lasts only while that list is alive and
// unchanged; the first of duplicate keys wins.
const GridSnapshotColumn* GridSnapshot::column(const QString& key) const {
    for (const auto& c : columns)
        if (c.column.key == key) return &c;
    return nullptr;
}

QVariant GridSnapshot::value(const GridRow& row, const GridSnapshotColumn& column) const {
    // A source of 3 on a row of three cells, or the default -1, gives an invalid QVariant.
    return column.source >= 0 && column.source < row.cells.size() ? row.cells[column.source] : QVariant();
}

QString GridSnapshot::displayText(const GridRow& row, const GridSnapshotColumn& column) const {
    return cellDisplayText(column.column, value(row, column), row);
}

double GridSnapshot::sum(const QString& key) const {
    const GridSnapshotColumn* c = column(key);
    if (!c) return 0;
    double total = 0;
    // With cells 10, "abc" and 5 the total is 15; if countsInTotal rejects the last row, it is 10.
    for (const GridRow& r : rows)
        if (!c->column.countsInTotal || c->column.countsInTotal(r)) total += cellNumber(value(r, *c));
    return total;
}

}  // namespace kemora
