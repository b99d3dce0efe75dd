// What the sale-side round trips (a point-of-sale sale, a sales return) read back of a saved
// document: the lines as the form showed them, then the detail page's grid over the stored body.
#pragma once

#include "app/modules/sales/kit/controllers/sale_detail_controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/registry.h"
#include "tests/support/coro.h"

#include <QList>
#include <QStringList>
#include <QTest>

namespace kemora::test::round_trip {

// The figures of a form's line that the round trips follow, in this order.
inline const QStringList kLineKeys{"quantity", "unitPrice", "lineDiscountAmount", "itemTax", "subTotal"};

// Each of the form's first `count` lines: its figures of kLineKeys.
template <class Form>
QList<QList<double>> shownLines(Form* c, int count) {
    const QStringList& keys = kLineKeys;
    QList<QList<double>> shown;
    for (int i = 0; i < count; ++i) {
        QList<double> f;
        for (const QString& k : keys) f << c->lineFields.value(k, i).toDouble();
        shown << f;
    }
    return shown;
}

// The detail of `id` (the stored body, as the server answers it): its total and tax, and its grid's
// quantity, discount, tax and subtotal of each line, the price times the quantity as the subtotal.
inline void checkDetailGrid(const QString& id, double total, double tax, const QList<QList<double>>& shown) {
    auto* detail = Registry::instance().put<SaleDetailController>();
    test::await(detail->getData(id));
    QCOMPARE(detail->sale.value().finalTotal.value_or(-1), total);
    QCOMPARE(detail->sale.value().taxValue.value_or(-1), tax);
    const QList<GridColumn>& columns = detail->stateManager.tableColumns;
    const QList<GridRow> rows = detail->itemRows();
    QCOMPARE(rows.size(), shown.size());
    auto cell = [&](int row, const char* key) {
        return rows.at(row).cells.at(columnIndex(columns, QString::fromLatin1(key))).toDouble();
    };
    auto cents = [](double v) { return qRound64(v * 100); };
    for (int i = 0; i < shown.size(); ++i) {
        QCOMPARE(cell(i, "qty"), shown.at(i).at(0));
        QCOMPARE(cell(i, "discount"), shown.at(i).at(2));
        QCOMPARE(cell(i, "tax"), shown.at(i).at(3));
        QCOMPARE(cents(cell(i, "subTotal")), cents(shown.at(i).at(4)));
        QCOMPARE(cents(cell(i, "price") * cell(i, "qty")), cents(shown.at(i).at(4)));
    }
}

// The form opened again over the stored body shows the lines, the total and the tax it showed.
template <class Form>
void checkReopened(Form* edit, double total, double tax, const QList<QList<double>>& shown) {
    QCOMPARE(edit->lineFields.size(), shown.size());
    for (int i = 0; i < shown.size(); ++i)
        for (int k = 0; k < kLineKeys.size(); ++k)
            QCOMPARE(edit->lineFields.value(kLineKeys.at(k), i).toDouble(), shown.at(i).at(k));
    QCOMPARE(edit->grandTotal(), total);
    QCOMPARE(edit->totalTax(), tax);
}

// The rows of a stored line's figures of many digits that an edit form shows and sends back as
// stored: price, quantity and discount, then the texts the form shows for them.
inline void storedDigitRows() {
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("discount");
    QTest::addColumn<QString>("priceText");
    QTest::addColumn<QString>("quantityText");
    QTest::addColumn<QString>("discountText");
    QTest::newRow("a price of seven digits") << 12345.75 << 2.0 << 0.0 << "12345.75"
                                             << "2.0"
                                             << "0.0";
    QTest::newRow("a price in millions") << 1234567.5 << 1.0 << 0.5 << "1234567.5"
                                         << "1.0"
                                         << "0.5";
    QTest::newRow("a quantity of many places") << 10.0 << 1.234567 << 0.0 << "10.0"
                                               << "1.234567"
                                               << "0.0";
    QTest::newRow("a discount of seven digits") << 20000.0 << 1.0 << 12345.67 << "20000.0"
                                                << "1.0"
                                                << "12345.67";
}

// The current row of storedDigitRows, in its order.
struct StoredDigits {
    double price, quantity, discount;
    QString priceText, quantityText, discountText;
};
inline StoredDigits storedDigitRow() {
    const auto number = [](const char* column) {
        return *static_cast<double*>(QTest::qData(column, qMetaTypeId<double>()));
    };
    const auto text = [](const char* column) {
        return *static_cast<QString*>(QTest::qData(column, qMetaTypeId<QString>()));
    };
    return {number("price"),   number("quantity"),   number("discount"),
            text("priceText"), text("quantityText"), text("discountText")};
}

}  // namespace kemora::test::round_trip
