// The stock voucher lists' columns share their shapes: a hidden id, a narrow "S/n", and an action
// column of "•••" that neither sorts nor filters. Each list's test checks its own keys and amount.
#pragma once

#include "app/platform/grid/grid_types.h"

#include <QStringList>
#include <QTest>

namespace kemora::test {

inline void checkVoucherListColumns(const QList<GridColumn>& columns, const QStringList& keys,
                                    GridColumnKind amountKind) {
    QStringList shown;
    for (const GridColumn& c : columns) shown << c.key;
    QCOMPARE(shown, keys);
    QVERIFY(columns.at(0).hidden);
    QCOMPARE(columns.at(1).title, QStringLiteral("S/n"));
    QCOMPARE(columns.at(1).width.value, 5.0);
    const GridColumn& amount = columns.at(keys.indexOf("amount"));
    QCOMPARE(int(amount.kind), int(amountKind));
    const GridColumn& action = columns.last();
    QCOMPARE(action.title, QStringLiteral("•••"));
    QVERIFY(!action.enableSorting && !action.columnMenu && !action.filterItem);
    QCOMPARE(action.width.value, 15.0);
}

}  // namespace kemora::test
