// A save the server refuses with HTTP 200 and {"success":false,"response":…}, in the program's own
// window signed in on the stand-in: the payment voucher and the purchase form stay open with their
// lines, the server's reason is toasted once (Save pressed twice while the answer is on its way
// sends one document), and nothing says "saved". Every other request reaches the stand-in through
// a loopback server that answers the save itself. PNGs of the refused save at 1366 × 768.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/add_purchase/views/add_purchase_view.h"
#include "app/modules/purchases/add_purchase/views/purchase_payment_views.h"
#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"
#include "app/modules/vouchers/kit/views/party_voucher_views.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/picker_choice.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

namespace tst_refused_save_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

// The answer is held back, so the save stays unanswered until releaseHeld lets it go, and the
// second press falls inside that gap. The body carries a data object with an _id although success
// is false: a screen that went by the id and not by the flag would take this for a finished save
// and fail the checks.
ScriptedAnswer refusal(const QString& why) {
    return ScriptedAnswer::heldBack(ScriptedAnswer::json(
        QJsonObject{{"success", false}, {"response", why}, {"data", QJsonObject{{"_id", "not-kept"}}}}));
}

}  // namespace

class TestRefusedSaveScreens : public QObject {
    Q_OBJECT

    StandinProcess m_standin;

    // The size in the file name is read from the widget, so a 1366 by 768 window saves
    // refused_save_payment_1366x768.png. A failed save marks the test as failed but returns only
    // from this helper.
    static void savePng(QWidget* w, const QString& name) {
        const QString file = screenshotDir() + QStringLiteral("/refused_save_") + name + QStringLiteral("_") +
                             QString::number(w->width()) + QLatin1Char('x') + QString::number(w->height()) +
                             QStringLiteral(".png");
        // The top-level window: the toast cards lie over the page, beside it, not inside it.
        QVERIFY2(grabSettled(w->window()).save(file), qPrintable(file));
    }
    // Types into a picker and takes its first option.
    static void pick(QWidget* root, const QString& name, const QString& text) {
        test::pickFirstShown(root, name, text);
    }
    // The loopback server in front of the stand-in: the program's base points at it.
    void pointAtProxy(TestServer& proxy) {
        const QUrl standin(m_standin.base());
        QUrl origin;
        origin.setScheme(standin.scheme());
        origin.setHost(standin.host());
        origin.setPort(standin.port());
        proxy.forwardUnscriptedTo(origin);
        installation::setApiBaseUrl(proxy.baseUrl().toString() + standin.path());
    }
    // Reads the base as it is now, so call it after pointAtProxy. With a base path of /api,
    // "payment" becomes /api/payment, the form in which the proxy scripts and counts requests.
    static QString apiPath(const QString& tail) {
        return QUrl(installation::apiBaseUrl()).path() + QLatin1Char('/') + tail;
    }

    // Save pressed twice before the answer comes, then the refusal: one request, one toast, and
    // nothing that says saved.
    static void pressTwiceAndRefuse(TestServer& proxy, const QString& path, ToastRecorder& toasts, const QString& why,
                                    const std::function<void()>& press) {
        // Toasts from signing in, or from an earlier round, would break the exact list comparison
        // below. The proxy's request log is not cleared here; a caller doing a second round on the
        // same path has to do that.
        toasts.clear();
        press();
        press();
        // Waits until the save has reached the proxy; releasing earlier would find nothing to let
        // go.
        QTRY_COMPARE_WITH_TIMEOUT(proxy.heldCount(), 1, 10000);
        QCOMPARE(proxy.releaseHeld(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!toasts.toasts.isEmpty(), 10000);
        // Counted after the toast has come, so a second document sent by the second press shows up
        // as 2 here.
        QCOMPARE(proxy.requestsTo(path).size(), 1);
        // Compares the whole list: a repeated reason or an extra "saved" toast fails as surely as
        // a missing one.
        QCOMPARE(toasts.messages(), QStringList{why});
        QCOMPARE(toasts.toasts.first().type, AlertType::error);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void paymentVoucherKeptAfterRefusal() {
        ProgramAuthFixture f;
        TestServer proxy;
        // Must come before apiPath and before the program is built and signs in, so that its
        // requests go through the proxy.
        pointAtProxy(proxy);
        const QString why = QStringLiteral("The cash book of 16-12-2026 is closed");
        proxy.on(apiPath(QStringLiteral("payment")), refusal(why), "POST");
        MyApp app;
        ToastRecorder toasts(true);
        QWidget* window = app.window();
        showAndSignIn(window, app.navigator(), f.state);
        // A failed check inside a helper returns from that helper alone. Without this test the
        // slot would carry on with a window that is not signed in.
        if (QTest::currentTestFailed()) return;

        // The returned task is kept in a local until the slot ends and is not waited for; the page
        // is known to be open when its view is shown.
        auto task = app.navigator()->pushNamed(QStringLiteral("/add-payment-voucher"),
                                               QVariantList{false, QVariant(), QVariant()});
        Q_UNUSED(task);
        QTRY_VERIFY(test::shown<vouchers_kit::PartyVoucherLargeView>(window));
        auto* c = Registry::instance().find<AddPaymentVoucherController>();
        pick(window, QStringLiteral("paymentAccount"), QStringLiteral("Cash"));
        pick(window, QStringLiteral("entryAccount"), QStringLiteral("Cochin"));
        // Keys go to whichever widget has the focus, so each step waits for the expected field
        // first. Typing too early would put the amount in another field.
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QStringLiteral("entryAmount")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("250.5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QStringLiteral("entryNarration")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* split = nullptr;
        QTRY_VERIFY((split = test::shown<QWidget>(window, QStringLiteral("projectWiseEntryLargeView"))));
        // Cancel leaves only the project-wise split; the entry itself still ends up as a line, as
        // the next check requires.
        QTest::mouseClick(split->findChild<QWidget*>(QStringLiteral("cancelButton")), Qt::LeftButton);
        QTRY_COMPARE(c->lines.size(), 1);
        QLineEdit* narration = test::shown<QLineEdit>(window, QStringLiteral("voucherNarration"));
        narration->setFocus();
        QTest::keyClicks(narration, QStringLiteral("December supplies"));

        QPushButton* save = test::shown<QPushButton>(window, QStringLiteral("saveButton"));
        QVERIFY(save);
        pressTwiceAndRefuse(proxy, apiPath(QStringLiteral("payment")), toasts, why,
                            [save] { QTest::mouseClick(save, Qt::LeftButton); });
        if (QTest::currentTestFailed()) return;

        // The form stays, with everything typed.
        QTRY_VERIFY(!c->isSaving.value());
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/add-payment-voucher"));
        QVERIFY(test::shown<vouchers_kit::PartyVoucherLargeView>(window));
        QCOMPARE(c->lines.size(), 1);
        // The line keeps the text as typed, 250.5, while the total further down is shown with two
        // decimals, 250.50.
        QCOMPARE(test::shown<QLineEdit>(window, QStringLiteral("lineAmount_0"))->text(), QStringLiteral("250.5"));
        QCOMPARE(test::shown<QLineEdit>(window, QStringLiteral("voucherNarration"))->text(),
                 QStringLiteral("December supplies"));
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("voucherTotal"))->text(), QStringLiteral("250.50"));
        savePng(window, QStringLiteral("payment"));
        // Read once more at the end, to catch a success toast that arrived after the exact
        // comparison in pressTwiceAndRefuse.
        QVERIFY(!toasts.messages().contains(QStringLiteral("Payment Voucher has been saved")));
    }

    void purchaseKeptAfterRefusal() {
        ProgramAuthFixture f;
        TestServer proxy;
        pointAtProxy(proxy);
        const QString why = QStringLiteral("Bill B-77 of Cochin Textiles is entered already");
        proxy.on(apiPath(QStringLiteral("purchase")), refusal(why), "POST");
        MyApp app;
        ToastRecorder toasts(true);
        QWidget* window = app.window();
        showAndSignIn(window, app.navigator(), f.state);
        if (QTest::currentTestFailed()) return;

        auto task = app.navigator()->pushNamed(QStringLiteral("/add-purchase"));
        Q_UNUSED(task);
        QTRY_VERIFY(test::shown<add_purchase::AddPurchaseLargescreenView>(window));
        QPointer<AddPurchaseController> c = Registry::instance().find<AddPurchaseController>();
        pick(window, QStringLiteral("purchaseSupplier"), QStringLiteral("Cochin"));
        // The typed text must have settled on the supplier's id before the item is entered; the
        // same id is compared again after the refusals.
        QTRY_COMPARE(c->selectedSupplier.value().id, std::optional<QString>("ac-cochin"));
        pick(window, QStringLiteral("entry_item"), QStringLiteral("Masala"));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QStringLiteral("entry_quantity")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        // Return walks from the quantity through the four price fields, which keep the values they
        // hold. The fifth Return, given in entry_unitPrice below, adds the line.
        for (const char* next :
             {"entry_unitCostBeforeTax", "entry_unitCostIncTax", "entry_unitMrp", "entry_unitPrice"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QString::fromLatin1(next)));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(c->productLines.size(), 1);
        // Kept as formatted text before saving, so the later check needs no fixed figure and tests
        // only that the refusals changed nothing.
        const QString total = c->amountText(c->grandTotal());

        // The form's Save opens the payment sheet; the sheet's Save sends the purchase.
        QTest::mouseClick(test::shown<QPushButton>(window, QStringLiteral("saveButton")), Qt::LeftButton);
        add_purchase::PurchasePaymentLinesView* sheet = nullptr;
        QTRY_VERIFY((sheet = test::shown<add_purchase::PurchasePaymentLinesView>(window)) != nullptr);
        // A QPointer turns null if the sheet and its button are destroyed between the presses, and
        // the press below then does nothing instead of touching a dead widget.
        QPointer<QAbstractButton> save = test::shown<QAbstractButton>(sheet, QStringLiteral("paymentSaveButton"));
        QVERIFY(save);
        pressTwiceAndRefuse(proxy, apiPath(QStringLiteral("purchase")), toasts, why, [save] {
            if (save && save->isVisible()) QTest::mouseClick(save, Qt::LeftButton);
        });
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->isLoading.value());
        // The first line's quantity field being shown again means the form is back with its line
        // before the picture is taken.
        QTRY_VERIFY(test::shown<QLineEdit>(window, QStringLiteral("0_quantity")));
        savePng(window, QStringLiteral("purchase"));
        // The sheet's button may be gone by the second press: the controller is pressed twice too.
        proxy.on(apiPath(QStringLiteral("purchase")), refusal(why), "POST");
        // The first round's request is still in the log; without clearing it the count in the
        // helper would be 2, not 1.
        proxy.requests.clear();
        // Calling the handler directly passes by the button's state, so the controller itself has
        // to turn down the second call while the first is unanswered.
        pressTwiceAndRefuse(proxy, apiPath(QStringLiteral("purchase")), toasts, why, [c] {
            auto run = c->saveSaleHandler();
            Q_UNUSED(run);
        });
        if (QTest::currentTestFailed()) return;

        // The form stays, with its line, its supplier and its total.
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/add-purchase"));
        QVERIFY(test::shown<add_purchase::AddPurchaseLargescreenView>(window));
        QCOMPARE(c->productLines.size(), 1);
        QCOMPARE(c->selectedSupplier.value().id, std::optional<QString>("ac-cochin"));
        QCOMPARE(c->amountText(c->grandTotal()), total);
        QTRY_VERIFY(test::shown<QLineEdit>(window, QStringLiteral("0_quantity")));
        QCOMPARE(test::shown<QLineEdit>(window, QStringLiteral("0_quantity"))->text(), QStringLiteral("2"));
        QVERIFY(!toasts.messages().contains(QStringLiteral("Purchase added successfully")));
    }
};

// Used inside the namespace, where the class name needs no qualifier. The .moc include after it is
// required because a Q_OBJECT class is declared in a .cpp file.
KEMORA_TEST_MAIN(TestRefusedSaveScreens)
}  // namespace tst_refused_save_screens
#include "tst_refused_save_screens.moc"
