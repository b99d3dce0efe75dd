// The entry row's SKU cell over a small form: Enter on an empty cell asks for the product picker and
// looks nothing up; a code is trimmed and looked up, the focus going on to the next cell only when
// the product was taken.
#include "app/helpers/document_lines/document_lines.h"
#include "app/widgets/sku_entry.h"
#include "tests/support/test_main.h"

#include <QCoro/QCoroSignal>
#include <QLineEdit>
#include <QTest>

namespace tst_sku_entry {

using namespace kemora;

class SkuForm : public QObject {
    Q_OBJECT
public:
    document_lines::EntryRow entryLine{{QStringLiteral("skuController")},
                                       {QStringLiteral("productFocusNode"), QStringLiteral("qtyFocusNode")}};
    QStringList asked;
    bool taken = true;
    bool answered = false;

    // Answers when `answer` is emitted, as a server would some time later.
    QCoro::Task<bool> searchProductWithSku(QString sku) {
        asked << sku;
        co_await qCoro(this, &SkuForm::answer);
        answered = true;
        co_return taken;
    }

Q_SIGNALS:
    void answer();
};

class TestSkuEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyCellMovesToTheProduct() {
        SkuForm form;
        QLineEdit sku;
        onSkuEntered(&sku, &sku, &form, QStringLiteral("qtyFocusNode"));
        sku.setText(QStringLiteral("   "));
        QTest::keyClick(&sku, Qt::Key_Return);
        QCOMPARE(form.entryLine.focus(QStringLiteral("productFocusNode")).focusRequests.value(), 1);
        QVERIFY(form.asked.isEmpty());
    }

    void codeIsLookedUp_data() {
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("nextRequests");
        QTest::newRow("taken: on to the next cell") << true << 1;
        QTest::newRow("not taken: the focus stays") << false << 0;
    }
    void codeIsLookedUp() {
        QFETCH(bool, taken);
        QFETCH(int, nextRequests);
        SkuForm form;
        form.taken = taken;
        QLineEdit sku;
        onSkuEntered(&sku, &sku, &form, QStringLiteral("qtyFocusNode"));
        sku.setText(QStringLiteral(" SKU-1 "));
        QTest::keyClick(&sku, Qt::Key_Return);
        QCOMPARE(form.asked, QStringList{QStringLiteral("SKU-1")});
        QCOMPARE(form.entryLine.focus(QStringLiteral("qtyFocusNode")).focusRequests.value(),
                 0);  // not before the answer
        Q_EMIT form.answer();
        // The form's own coroutine goes on first; the cell's goes on from it, before the loop turns.
        QTRY_VERIFY(form.answered);
        QCOMPARE(form.entryLine.focus(QStringLiteral("qtyFocusNode")).focusRequests.value(), nextRequests);
        QCOMPARE(form.entryLine.focus(QStringLiteral("productFocusNode")).focusRequests.value(), 0);
    }
};

KEMORA_TEST_MAIN(TestSkuEntry)
}  // namespace tst_sku_entry
#include "tst_sku_entry.moc"
