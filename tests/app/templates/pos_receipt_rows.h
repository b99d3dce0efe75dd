// The table rows the receipt tests share, kept out of pos_receipt_fixtures.h: the receipt fuzzer
// includes that one and has no Qt Test.
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

namespace kemora::test {

// The rows of a test on both roll widths ("pageFormat", "dots"): 58 mm (384 dots) and 80 mm (576).
inline void rollWidthRows() {
    QTest::addColumn<QString>("pageFormat");
    QTest::addColumn<int>("dots");
    QTest::newRow("58 mm") << "Roll58" << 384;
    QTest::newRow("80 mm") << "Roll80" << 576;
}

// The rows of a kitchen ticket table's test ("nameOnOwnLine", "items"): receiptKot's item lines under a
// 9 + 3 "Item" / "Qty" table, with the quantity in columns or under the name.
inline void kitchenTicketRows() {
    QTest::addColumn<bool>("nameOnOwnLine");
    QTest::addColumn<QStringList>("items");
    // "Qty" ends 5 dots before 576: "2.0" at 571 - 36.
    QTest::newRow("columns") << false << QStringList{"0:Dosa|535:2.0", "B 0:Ghee", "B 0:crispy", "0:Tea|535:1.0"};
    // An empty variation still prints its (empty) line in this layout.
    QTest::newRow("name on its own line")
        << true << QStringList{"0:Dosa", "B 0:Ghee", "B 0:crispy", "535:2.0", "0:Tea", "", "535:1.0"};
}

}  // namespace kemora::test
