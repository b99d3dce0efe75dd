// The keyboard point of sale in a real window on the stand-in: signing in, opening "/pos", the
// keyboard walk from the date to the discount that adds a line and returns to the SKU, the totals
// bar, a new opening that starts empty, and the register dialogs; PNGs at two sizes.
#include "../auth/auth_fixture.h"

#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/modules/layout/views/layout_view.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/views/pos_view.h"
#include "app/modules/pos/widgets/bottom_total_area.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace tst_pos_screen {

using namespace kemora;
using namespace kemora::test;

namespace {

// Only widgets below root are searched, not root itself, and hidden ones are passed over, so a
// name that is in the tree but on no visible page counts as absent. The result is null when
// nothing visible matches. Without a name, the first visible widget of type T is returned.
template <class T>
T* shown(QWidget* root, const QString& name = {}) {
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace

class TestPosScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // The real size of the widget goes into the file name, so "screen" at 1366 by 768 becomes
    // pos_screen_1366x768.png and the second size does not overwrite the first. A failed check
    // leaves this helper only; the calling test runs on and is still marked as failed.
    static void save(QWidget* w, const QString& name) {
        const QString file = screenshotDir() + QStringLiteral("/pos_") + name + QStringLiteral("_") + QString::number(w->width()) +
                             QLatin1Char('x') + QString::number(w->height()) + QStringLiteral(".png");
        QVERIFY2(grabSettled(w).save(file), qPrintable(file));
    }
    // The window must reach each size exactly, so `small` has to be a size the current page can
    // shrink to, otherwise the comparison times out. The window goes back to 1366 by 768 at the
    // end because the steps after a picture work in the large layout.
    static void saveBoth(QWidget* window, const QString& name, QSize small = {800, 700}) {
        for (const QSize size : {QSize(1366, 768), small}) {
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
            save(window, name);
        }
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
    }

private Q_SLOTS:
    // A failure here keeps the test functions from running, so m_standin.base() is not read
    // without a started process.
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void keyboardWalkAddsALine() {
        AuthFixture f;
        // The fixture's nav is dropped before MyApp is built; from here on app.navigator() is the
        // one that is asked.
        f.nav.reset();
        installation::setApiBaseUrl(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        // The walk is checked through QApplication::focusWidget(), which is null while no window
        // of the program is active.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // This finds hidden widgets too, so callers test isVisible() themselves. It searches again
        // on each call, which lets the polling checks below notice widgets created later.
        auto find = [&](const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); };
        QTRY_VERIFY(find("addAccountButton") && find("addAccountButton")->isVisible() && !find("loadingOverlay")->isVisible());
        QTest::mouseClick(find("addAccountButton"), Qt::LeftButton);
        QTRY_VERIFY(find("phoneField") && find("phoneField")->isVisible());
        auto* number = find("phoneField")->findChild<QLineEdit*>();
        number->setFocus();
        QTest::keyClicks(number, QStringLiteral("9000000001"));
        QTest::keyClick(number, Qt::Key_Return);
        QTRY_VERIFY(find("otpBoxes") && find("otpBoxes")->isVisible());
        // The digits are sent to whichever widget has the focus, so the boxes must have taken it
        // first.
        QTRY_COMPARE(QApplication::focusWidget(), find("otpBoxes"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123456"));
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator()->names() == QStringList{QStringLiteral("/layout")}, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->startupControllerModel.value().isCompleted, 20000);
        // The register has to be open before the walk starts: the close dialog further down is
        // proved by this id going away.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->dayRegister.value().id.has_value(), 10000);

        auto task = app.navigator()->pushNamed(QStringLiteral("/pos"));
        Q_UNUSED(task);
        pos::PosLargeScreenView* screen = nullptr;
        QTRY_VERIFY((screen = shown<pos::PosLargeScreenView>(window)) != nullptr);
        auto* c = Registry::instance().find<PosController>();
        QVERIFY(c);
        auto* date = shown<QLineEdit>(window, "saleDate");
        // The test does not set this focus itself; the screen puts the cursor on the date when it
        // opens.
        QTRY_COMPARE(QApplication::focusWidget(), date);
        // Date → Series → Customer → Tax → SKU, all by Enter.
        QTest::keyClick(date, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shown<QComboBox>(window, "voucherSeries"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shown<QLineEdit>(window, "customer"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Walk-in"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto* tax = shown<QComboBox>(window, "taxType");
        QWidget* sku = shown<QLineEdit>(window, "entry_skuController");
        // Enter in the customer may stop at the tax type or go straight on to the SKU. Both are
        // accepted, and the extra Enter is sent only when the tax box has the cursor, so both ways
        // end on the SKU.
        QTRY_VERIFY(QApplication::focusWidget() == tax || QApplication::focusWidget() == sku);
        if (QApplication::focusWidget() == tax) QTest::keyClick(tax, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), sku);
        // SKU → Qty → MRP → Price → Discount: the line is added and the cursor returns to SKU.
        QTest::keyClicks(sku, QStringLiteral("SKU-1002"));
        // The move to the quantity is waited for first; by then the product must be in entryLine,
        // whose name is compared without polling.
        QTest::keyClick(sku, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shown<QLineEdit>(window, "entry_quantity"));
        QCOMPARE(c->entryLine.value("productName"), QStringLiteral("Masala Tea 250g"));
        auto* qty = shown<QLineEdit>(window, "entry_quantity");
        // The typed 2 replaces the quantity already there. Without the selection it would be added
        // to the old digits, so a 1 could become 12.
        qty->selectAll();
        QTest::keyClicks(qty, QStringLiteral("2"));
        QTest::keyClick(qty, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shown<QLineEdit>(window, "entry_unitMrp"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shown<QLineEdit>(window, "entry_unitPrice"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shown<QLineEdit>(window, "entry_lineDiscountAmount"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Enter in the discount is the step that adds the line; MRP, price and discount keep the
        // values the entry offered.
        QTRY_COMPARE(c->itemLines.value().size(), qsizetype(1));
        // The field is looked up again instead of reusing `sku`, in case the entry row was
        // rebuilt. The first half matters: with no such field and no focus, null would equal null
        // and the check would pass.
        QTRY_VERIFY(shown<QLineEdit>(window, "entry_skuController") &&
                    QApplication::focusWidget() == shown<QLineEdit>(window, "entry_skuController"));
        // The fields of an added line carry its index before the name, so "0_" is the first line.
        QTRY_VERIFY(shown<QLineEdit>(window, "0_productName"));
        QCOMPARE(shown<QLineEdit>(window, "0_productName")->text(), QStringLiteral("Masala Tea 250g"));
        // Two pieces come to 240.00, which is 120.00 each; with one line in the sale the grand
        // total is the same amount.
        QCOMPARE(shown<QLineEdit>(window, "0_subTotal")->text(), QStringLiteral("240.00"));
        QCOMPARE(shown<pos::BottomTotalArea>(window)->grandTotalText(), QStringLiteral("₹ 240.00/-"));
        saveBoth(window, QStringLiteral("screen"));

        // Leaving and opening again starts an empty sale with a new controller.
        QVERIFY(app.navigator()->back());
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
        auto again = app.navigator()->pushNamed(QStringLiteral("/pos"));
        Q_UNUSED(again);
        QTRY_VERIFY(shown<pos::PosLargeScreenView>(window));
        // The controller is asked of the registry again, since `c` came from the first opening.
        QCOMPARE(Registry::instance().find<PosController>()->itemLines.value().size(), qsizetype(0));

        // The register dialogs.
        day_register::openDayRegisterDialog(false);
        // The argument chooses the dialog: false brings the closing one, true further down the
        // opening one.
        QTRY_VERIFY(shown<day_register::CloseDayRegisterView>(window));
        saveBoth(window, QStringLiteral("close_register"));
        // Both dialogs call their field "balanceField", so the search starts at the dialog and not
        // at the window.
        auto* balance = shown<QLineEdit>(shown<day_register::CloseDayRegisterView>(window), "balanceField");
        balance->selectAll();
        QTest::keyClicks(balance, QStringLiteral("4500.50"));
        QTest::keyClick(balance, Qt::Key_Return);
        // A closed register shows in the shared state as a missing id. This is awaited before the
        // opening dialog is asked for.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->dayRegister.value().id.has_value(), 10000);
        day_register::openDayRegisterDialog(true);
        QTRY_VERIFY(shown<day_register::OpenDayRegisterView>(window));
        saveBoth(window, QStringLiteral("open_register"));
        // The balance is left as the dialog offers it; Enter alone confirms, and the id comes
        // back.
        QTest::keyClick(shown<QLineEdit>(shown<day_register::OpenDayRegisterView>(window), "balanceField"), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->dayRegister.value().id.has_value(), 10000);

        // The list of registers, with the one just closed.
        QVERIFY(app.navigator()->back());
        auto list = app.navigator()->pushNamed(QStringLiteral("/day-register"));
        Q_UNUSED(list);
        auto* registers = Registry::instance().find<DayRegisterController>();
        QVERIFY(registers);
        // The count is a lower bound, so further registers do not break the test. Loading must
        // also have ended, so that the picture shows a finished list.
        QTRY_VERIFY_WITH_TIMEOUT(registers->registers.value().size() >= 31 && !registers->isLoading.value(), 10000);
        QTRY_VERIFY(shown<QWidget>(window, "dayRegisterTable"));
        // The grid's footer (paging and "Show:") keeps the page wider than 800.
        saveBoth(window, QStringLiteral("register_list"), {1000, 700});
    }
};

KEMORA_TEST_MAIN(TestPosScreen)
}  // namespace tst_pos_screen
#include "tst_pos_screen.moc"
