// The expense purchase returns in the program's own window, signed in against the stand-in service
// (started here as its own process): the demo's return in the grid with its footers, the cards and
// totals on a small window, and a row's "Delete" answered "Yes" that the reloaded page no longer
// shows. Pictures at 1366 x 768 and 400 x 800.
#include "app/modules/purchases/expense_purchase_returns/controllers/expense_purchase_returns_controller.h"
#include "tests/app/modules/purchases/kit/expense_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <optional>

namespace tst_expense_purchase_returns_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::expense_window;

class TestExpensePurchaseReturnsScreen : public test::expense_window::ExpenseWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void purchaseReturnsEndToEnd() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        ToastRecorder& toasts = *program.toasts;

        // The demo keeps one return among its expense purchases: the list shows it alone.
        openRoute(app, QStringLiteral("/expense-purchase-returns"));
        auto* c = Registry::instance().find<ExpensePurchaseReturnsController>();
        QVERIFY(c);
        auto idle = [c] { return !c->isLoading() && !c->isWaiting(); };
        QTRY_VERIFY_WITH_TIMEOUT(c->purchaseReturns.size() == 1 && idle(), 10000);
        QCOMPARE(c->purchaseReturns.at(0).voucherNo.value_or(QString()), QString("EXR-2001"));
        auto shownGrid = [window]() -> DataGrid* {
            PurchaseListTable* table = shownChild<PurchaseListTable>(window);
            return table ? table->grid() : nullptr;
        };
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 1);
        QCOMPARE(shownGrid()->footerText(QStringLiteral("finalTotal")), QString("95.50"));
        QCOMPARE(labelText(window, "listTitle"), QString("Expense Purchase Returns"));
        // A return starts from its purchase: the list has no new button.
        QVERIFY(!shownChild<QWidget>(window, QStringLiteral("newButton")));
        // The refresh is an icon without a caption.
        QVERIFY(shownChild<IconButtonV2>(window, QStringLiteral("refreshButton"))->titleRect().isEmpty());
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("purchasePager")));
        save(window, QStringLiteral("purchase_returns_list"));

        // The small window: the return's card and the page's totals, the older pager under them.
        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<PurchaseCardMobile>(window));
        PaginationWidgetV2* cardsPager = nullptr;
        QTRY_VERIFY((cardsPager = shownChild<PaginationWidgetV2>(window, QStringLiteral("purchasePager"))) != nullptr);
        QVERIFY(cardsPager->isOlderLook());
        QCOMPARE(labelText(window, "total:Total Amount"), QString("95.50"));
        save(window, QStringLiteral("purchase_returns_cards"));
        resize(window, {1366, 768});
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 1);

        // "Delete": the question, "Yes", the page again without the return and no toast of success.
        QCOMPARE(pickFromRowMenu(window, shownGrid(), 0, QStringLiteral("Delete")),
                 (QStringList{"View", "Edit", "Delete", "Print/Share"}));
        const QStringList toastsBefore = toasts.messages();
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shownChild<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        save(window, QStringLiteral("purchase_returns_delete_question"));
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(c->purchaseReturns.isEmpty() && idle(), 10000);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QCOMPARE(toasts.messages(), toastsBefore);
        leavePage(app);
    }
};

KEMORA_TEST_MAIN(TestExpensePurchaseReturnsScreen)
}  // namespace tst_expense_purchase_returns_screen

#include "tst_expense_purchase_returns_screen.moc"
