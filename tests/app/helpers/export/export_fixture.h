// A small grid as the exports see it: a hidden column, a column moved before its declared place,
// texts with commas, quotes and line breaks, whole and decimal numbers, a flag, a date and an empty
// cell, a formatter, and a row's buttons ("action", which no export writes); `shown(filter)` gives
// the snapshot after a filter, as the grid shows it.
#pragma once

#include "app/platform/grid/grid_snapshot.h"

#include <QDate>

namespace kemora::test {

inline QList<GridColumn> fixtureColumns() {
    QList<GridColumn> c;
    c.append({.key = QStringLiteral("name"), .title = QStringLiteral("Name"), .width = {100}});
    c.append({.key = QStringLiteral("secret"),
              .title = QStringLiteral("Cost"),
              .kind = GridColumnKind::number,
              .hidden = true});
    c.append(
        {.key = QStringLiteral("qty"), .title = QStringLiteral("Qty"), .kind = GridColumnKind::number, .width = {100}});
    c.append({.key = QStringLiteral("amount"),
              .title = QStringLiteral("Amount"),
              .kind = GridColumnKind::number,
              .format = QStringLiteral("#,###.##"),
              .width = {200},
              .formatter = [](const QVariant& v, const GridRow&) -> QString {
                  return QStringLiteral("₹ ") + formatNumberPattern(v.toDouble(), QStringLiteral("#,###.##"));
              }});
    c.append({.key = QStringLiteral("paid"), .title = QStringLiteral("Paid"), .width = {50}});
    c.append(
        {.key = QStringLiteral("date"), .title = QStringLiteral("Date"), .kind = GridColumnKind::date, .width = {50}});
    c.append({.key = QStringLiteral("action"), .title = QStringLiteral("•••"), .width = {40}});
    return c;
}

inline QList<GridRow> fixtureRows() {
    const auto cols = fixtureColumns();
    return {
        makeRow(cols, QStringLiteral("1"),
                {{QStringLiteral("name"), QStringLiteral("Anil, \"AK\" Kumar")},
                 {QStringLiteral("secret"), 5},
                 {QStringLiteral("qty"), 3},
                 {QStringLiteral("amount"), 1234.5},
                 {QStringLiteral("paid"), true},
                 {QStringLiteral("date"), QDate(2024, 3, 1)}}),
        makeRow(cols, QStringLiteral("2"),
                {{QStringLiteral("name"), QStringLiteral("Line\nbreak")},
                 {QStringLiteral("qty"), 2},
                 {QStringLiteral("amount"), 0.25}}),
        makeRow(cols, QStringLiteral("3"),
                {{QStringLiteral("name"), QStringLiteral("ബിജു")}, {QStringLiteral("qty"), 7}}),
    };
}

// The grid with "Amount" moved before "Qty", after `filters`.
inline GridSnapshot shown(const QList<GridFilter>& filters = {}) {
    const QList<GridColumn> cols = fixtureColumns();
    GridSnapshot s;
    const QList<int> order{0, 1, 3, 2, 4, 5, 6};
    for (const int i : order) s.columns.append({cols[i], i, cols[i].hidden ? 0 : cols[i].width.value, cols[i].hidden});
    const QList<GridRow> rows = fixtureRows();
    for (const int i : filterAndSort(cols, rows, filters, std::nullopt)) s.rows.append(rows[i]);
    s.filters = filters;
    return s;
}

}  // namespace kemora::test
