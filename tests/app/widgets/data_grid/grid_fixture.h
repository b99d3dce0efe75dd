// A small sales list shared by the grid tests: a frozen id column, text, number and date columns.
#pragma once

#include "app/platform/grid/grid_types.h"
#include "tests/support/try_loop.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QTest>

namespace kemora::test {

// Supplies the columns and rows the grid tests run on, and a helper that picks a combo box entry
// by keyboard. The rows are built against this same column list, so a grid needs both to come from
// here for cells and columns to line up. Tests also address columns by position (5 is qty, 6 is
// amount, 9 is action), so inserting or reordering entries shifts what they read.
inline QList<GridColumn> salesColumns() {
    QList<GridColumn> c{
        GridColumn{.key = QStringLiteral("sn"),
                   .title = QStringLiteral("S/n"),
                   .kind = GridColumnKind::number,
                   .format = QStringLiteral("#,###"),
                   .frozen = GridFrozen::start,
                   .width = {60}},
        GridColumn{.key = QStringLiteral("id"), .title = QStringLiteral("ID"), .hidden = true},
        GridColumn{.key = QStringLiteral("customer"),
                   .title = QStringLiteral("Customer"),
                   .width = {220},
                   .footer = GridFooter::text,
                   .footerText = QStringLiteral("Total")},
        GridColumn{.key = QStringLiteral("date"),
                   .title = QStringLiteral("Date"),
                   .kind = GridColumnKind::date,
                   .width = {130}},
        GridColumn{.key = QStringLiteral("invoice"), .title = QStringLiteral("Invoice No"), .width = {160}},
        GridColumn{.key = QStringLiteral("qty"),
                   .title = QStringLiteral("Qty"),
                   .kind = GridColumnKind::number,
                   .format = QStringLiteral("#,###"),
                   .width = {110},
                   .alignment = Qt::AlignRight | Qt::AlignVCenter,
                   .footer = GridFooter::sum},
        GridColumn{.key = QStringLiteral("amount"),
                   .title = QStringLiteral("Amount"),
                   .kind = GridColumnKind::number,
                   .format = QStringLiteral("#,###.##"),
                   .width = {150},
                   .alignment = Qt::AlignRight | Qt::AlignVCenter,
                   .footer = GridFooter::sum},
        GridColumn{.key = QStringLiteral("status"), .title = QStringLiteral("Status"), .width = {140}},
        GridColumn{.key = QStringLiteral("location"), .title = QStringLiteral("Location"), .width = {180}},
        GridColumn{.key = QStringLiteral("action"),
                   .title = QStringLiteral("Action"),
                   .frozen = GridFrozen::end,
                   .width = {90}},
    };
    return c;
}

// Row i depends on i alone, so a shorter list is the start of a longer one and two calls give
// equal rows. Zero gives an empty list.
inline QList<GridRow> salesRows(int n) {
    const auto c = salesColumns();
    // The modulo 6 below must match this length. Twelve rows hold "Anitha Stores" twice, at i = 1
    // and 7, which the filter tests count on.
    static const char* names[] = {"Ravi Kumar", "Anitha Stores", "Zaid Traders",
                                  "Meera",      "Kochi Mart",    "Bharat Agencies"};
    // Cycles by 3, so 35 rows hold 12 "Paid" ones (i = 0, 3, … 33).
    static const char* status[] = {"Paid", "Due", "Partial"};
    QList<GridRow> rows;
    for (int i = 0; i < n; ++i) {
        // Ids count from 0 but sn from 1: i = 1 gives s1, sn 2, INV-1001, qty 8 and amount 137.25.
        rows.append(makeRow(c, QStringLiteral("s%1").arg(i),
                            {{"sn", i + 1},
                             {"id", QStringLiteral("s%1").arg(i)},
                             {"customer", QString::fromLatin1(names[i % 6])},
                             {"date", QDate(2024, 1, 1).addDays(i)},
                             {"invoice", QStringLiteral("INV-%1").arg(1000 + i)},
                             {"qty", (i * 7) % 13 + 1},
                             {"amount", 100.0 + (i * 37) % 500 + 0.25 * (i % 4)},
                             {"status", QString::fromLatin1(status[i % 3])},
                             {"location", QStringLiteral("Kochi")},
                             {"action", QStringLiteral("View")}}));
    }
    return rows;
}

// Chooses `text` the way a user does: opens the drop-down's list, walks to the entry with the arrow
// keys and takes it with Return. The whole choice, the combo box's own signals included, has run
// when this returns.
inline void chooseInPopup(QComboBox* combo, const QString& text) {
    // An absent text gives -1 and fails before the popup opens, so none is left open.
    const int row = combo->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    // At most one of the two loops presses keys: from row 1 to row 3 this one sends Down twice and
    // the next finds nothing to do.
    for (int i = view->currentIndex().row(); i < row; ++i) QTest::keyClick(view, Qt::Key_Down);
    for (int i = view->currentIndex().row(); i > row; --i) QTest::keyClick(view, Qt::Key_Up);
    // The loops count key presses, not where the view landed, so check before committing.
    QCOMPARE(view->currentIndex().row(), row);
    // Keep this last: the choice may retire the widget that holds the combo box.
    QTest::keyClick(view, Qt::Key_Return);
}

}  // namespace kemora::test
