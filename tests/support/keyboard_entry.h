// The keyboard forms' entry row (the counter's and the sales return's), driven as a cashier keys it.
#pragma once

#include "tests/support/shown_widgets.h"
#include "tests/support/try_loop.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace kemora::test::keyboard_entry {

// A product found, its quantity field focused: `quantity` keyed over the field's text, then Return
// in it and through MRP, price and discount, each taking the focus in turn. A failure ends the
// calling test function.
inline void keyQuantityThenConfirm(QWidget* window, const QString& quantity) {
    auto* qty = test::shown<QLineEdit>(window, "entry_quantity");
    QVERIFY(qty);
    qty->selectAll();
    QTest::keyClicks(qty, quantity);
    QTest::keyClick(qty, Qt::Key_Return);
    for (const char* next : {"entry_unitMrp", "entry_unitPrice", "entry_lineDiscountAmount"}) {
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, next));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}

}  // namespace kemora::test::keyboard_entry
