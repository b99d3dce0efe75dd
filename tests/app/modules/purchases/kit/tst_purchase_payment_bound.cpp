// How far a purchase may be paid: up to its total rounded up to the next whole number, compared in
// the form's decimals (a paisa of float noise is no overpayment, a paisa beyond the bound is).
#include "app/modules/purchases/kit/controllers/purchase_payment_lines.h"
#include "tests/support/test_main.h"

#include <QTest>

namespace tst_purchase_payment_bound {

using namespace kemora;

class TestPurchasePaymentBound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void overpaid_data() {
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("refused");
        QTest::newRow("exactly the total") << 99.5 << 99.5 << 2 << false;
        QTest::newRow("up to the next whole number") << 100.0 << 99.01 << 2 << false;
        QTest::newRow("a paisa beyond the whole number") << 100.01 << 99.01 << 2 << true;
        QTest::newRow("a whole total is its own bound") << 100.01 << 100.0 << 2 << true;
        QTest::newRow("float noise of a sum") << 0.1 + 0.2 << 0.3 << 2 << false;
        QTest::newRow("the total rounded in the decimals before it is rounded up") << 100.0 << 99.0004 << 3 << true;
        QTest::newRow("three decimals see a thousandth") << 100.001 << 99.5 << 3 << true;
        QTest::newRow("no decimals: the total is whole first") << 101.0 << 100.4 << 0 << true;
        QTest::newRow("no decimals: within") << 100.0 << 100.4 << 0 << false;
        QTest::newRow("nothing paid") << 0.0 << 0.0 << 2 << false;
    }
    void overpaid() {
        QFETCH(double, paid);
        QFETCH(double, total);
        QFETCH(int, decimals);
        QFETCH(bool, refused);
        QCOMPARE(purchase_payments::overpaid(paid, total, decimals), refused);
    }
};

KEMORA_TEST_MAIN(TestPurchasePaymentBound)
}  // namespace tst_purchase_payment_bound
#include "tst_purchase_payment_bound.moc"
