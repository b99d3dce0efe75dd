// The expense purchase return list in the program's own window, signed in against the stand-in
// service (started here as its own process): the demo's return in the grid with its footers, the
// cards and totals on a small window, and a row's "Delete" answered "Yes" that the reloaded page no
// longer shows; pictures at 1366 x 768 and 400 x 800.
#include "../auth/auth_fixture.h"

#include "app/modules/expense_purchase_returns/controllers/expense_purchase_returns_controller.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

namespace tst_expense_purchase_returns_screen {

using kemora::purchases::PurchaseCardMobile;
using kemora::purchases::PurchaseListTable;

using namespace kemora;
using namespace kemora::test;

namespace {

// Hidden matches are passed over, because the window can hold several widgets of one type at once.
// The result is null while none is visible, so callers repeat the call inside QTRY_VERIFY or
// qWaitFor instead of taking one early answer.
template <class T>
T* shownChild(QWidget* root, const QString& name = {}) {
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

// isHidden() is true just for a label that was itself hidden, so one whose parent is not on screen
// still counts, unlike in shownChild. With no match the text is empty, and a comparison with the
// expected words then fails.
QString labelText(QWidget* root, const char* name) {
    for (QLabel* l : root->findChildren<QLabel*>(QString::fromLatin1(name)))
        if (!l->isHidden()) return l->text();
    return {};
}

}  // namespace

class TestExpensePurchaseReturnsScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // The name carries the size the window really has, so the list at full size goes to
    // expense_purchase_returns_list_1366x768.png and pictures of two sizes do not overwrite each
    // other.
    static void save(QWidget* w, const QString& name) {
        const QString file = screenshotDir() + QStringLiteral("/expense_purchase_returns_") + name + QStringLiteral("_") + QString::number(w->width()) +
                             QLatin1Char('x') + QString::number(w->height()) + QStringLiteral(".png");
        QVERIFY2(grabSettled(w).save(file), qPrintable(file));
    }
    // From 768 wide the exact size must be reached. Below that the height must match but the width
    // need only be under 768, so a window that stops shrinking at 420 when asked for 400 still
    // passes. A failed check returns from this helper alone; the calling test carries on with the
    // failure recorded.
    static void resize(QWidget* window, QSize size) {
        window->resize(size);
        if (size.width() >= 768) QTRY_COMPARE(window->size(), size);
        else QTRY_VERIFY(window->width() < 768 && window->height() == size.height());
    }
    // The grid spreads its columns over up to three table views, and a click must go to the one
    // that really draws the column. A pane where the column is hidden or has no width is skipped;
    // null means that no pane shows it.
    static QTableView* actionPane(DataGrid* grid, int column) {
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
            QTableView* v = grid->view(pane);
            if (v && !v->isColumnHidden(column) && v->columnWidth(column) > 0) return v;
        }
        return nullptr;
    }
    // Opens row `row`'s "Action" menu and picks `label`; gives the menu's entries.
    static QStringList pickFromRowMenu(QWidget* window, DataGrid* grid, int row, const QString& label) {
        const int column = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QTableView* view = actionPane(grid, column);
        if (!view) return {};
        // Scrolling comes first, since a cell outside the viewport could not take the click sent
        // to its centre below.
        view->scrollTo(grid->shown()->index(row, column));
        QRect cell;
        // The rectangle is read again on each try, as the layout may still be moving after the
        // scroll. If the centre does not come into view in time, the empty list returned makes the
        // caller's comparison of entries fail.
        if (!QTest::qWaitFor([&] { return (cell = view->visualRect(grid->shown()->index(row, column))).isValid() &&
                                          view->viewport()->rect().contains(cell.center()); }))
            return {};
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QMenu* menu = nullptr;
        if (!QTest::qWaitFor([&] { return (menu = shownChild<QMenu>(window, QStringLiteral("rowMenu"))) != nullptr; })) return {};
        QStringList entries;
        QAction* chosen = nullptr;
        // Every entry is gathered, also those after the match, so the caller can compare the whole
        // menu. A label that is not there triggers nothing but still gives the list.
        for (QAction* a : menu->actions()) {
            entries << a->text();
            if (a->text() == label) chosen = a;
        }
        // The action is triggered before the menu closes, while the menu and the actions it holds
        // are sure to exist.
        if (chosen) chosen->trigger();
        menu->close();
        return entries;
    }

private Q_SLOTS:
    // A failed start here makes Qt Test skip the test functions, so none runs without its service.
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void listEndToEnd() {
        AuthFixture f;
        f.nav.reset();
        // The address is set before MyApp is built, so that the program's first requests already
        // go to the local process.
        installation::setApiBaseUrl(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        resize(window, {1366, 768});
        auto find = [&](const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); };

        QTRY_VERIFY(find("addAccountButton") && find("addAccountButton")->isVisible() && !find("loadingOverlay")->isVisible());
        QTest::mouseClick(find("addAccountButton"), Qt::LeftButton);
        QTRY_VERIFY(find("phoneField") && find("phoneField")->isVisible());
        auto* number = find("phoneField")->findChild<QLineEdit*>();
        number->setFocus();
        QTest::keyClicks(number, QStringLiteral("9000000001"));
        QTest::keyClick(number, Qt::Key_Return);
        QTRY_VERIFY(find("otpBoxes") && find("otpBoxes")->isVisible());
        // The digits are sent to whichever widget has the focus, so the focus must have reached
        // the code boxes first.
        QTRY_COMPARE(QApplication::focusWidget(), find("otpBoxes"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123456"));
        // The route stack must hold "/layout" alone, which shows that the sign-in pages are gone
        // from it; the last line of the test expects the same stack.
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator()->names() == QStringList{QStringLiteral("/layout")}, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->startupControllerModel.value().isCompleted, 20000);

        // The demo keeps one return among its expense purchases: the list shows it alone.
        auto opened = app.navigator()->pushNamed(QStringLiteral("/expense-purchase-returns"));
        Q_UNUSED(opened);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/expense-purchase-returns"));
        auto* c = Registry::instance().find<ExpensePurchaseReturnsController>();
        QVERIFY(c);
        // Both flags are needed beside the list's size: the size can already be right while a
        // request is still running.
        auto idle = [c] { return !c->isLoading() && !c->isWaiting(); };
        QTRY_VERIFY_WITH_TIMEOUT(c->purchaseReturns.size() == 1 && idle(), 10000);
        QCOMPARE(c->purchaseReturns.at(0).voucherNo.value_or(QString()), QString("EXR-2001"));
        // The table is looked up anew on every call, because the switch to cards and back may
        // replace it. A kept pointer could then dangle; null means no table is on screen.
        auto shownGrid = [window]() -> DataGrid* {
            PurchaseListTable* table = shownChild<PurchaseListTable>(window);
            return table ? table->grid() : nullptr;
        };
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 1);
        QCOMPARE(shownGrid()->footerText(QStringLiteral("finalTotal")), QString("95.50"));
        QCOMPARE(labelText(window, "listTitle"), QString("Expense Purchase Returns"));
        // A return starts from its purchase: the list has no new button.
        QVERIFY(!shownChild<QWidget>(window, QStringLiteral("newButton")));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("purchasePager")));
        save(window, QStringLiteral("list"));

        // The small window: the return's card and the page's totals.
        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<PurchaseCardMobile>(window));
        QCOMPARE(labelText(window, "total:Total Amount"), QString("95.50"));
        save(window, QStringLiteral("cards"));
        resize(window, {1366, 768});
        // The row menu needs the wide table, so the test waits for the grid and its single row to
        // return.
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 1);

        // "Delete": the question, "Yes", the page again without the return and no toast of success.
        QCOMPARE(pickFromRowMenu(window, shownGrid(), 0, QStringLiteral("Delete")), (QStringList{"View", "Edit", "Delete", "Print/Share"}));
        // Taken just before the answer, so toasts from signing in do not count. The comparison
        // below covers the whole list, so one new message of any kind fails it.
        const QStringList toastsBefore = toasts.messages();
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shownChild<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        save(window, QStringLiteral("delete_question"));
        QTest::mouseClick(yes, Qt::LeftButton);
        // An empty list alone could be seen halfway through the reload; waiting for idle as well
        // means that the page has settled.
        QTRY_VERIFY_WITH_TIMEOUT(c->purchaseReturns.isEmpty() && idle(), 10000);
        // The question must have left the navigator before goBack(), which would otherwise meet
        // the dialog and not the list page.
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QCOMPARE(toasts.messages(), toastsBefore);
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
    }
};

KEMORA_TEST_MAIN(TestExpensePurchaseReturnsScreen)
}  // namespace tst_expense_purchase_returns_screen

#include "tst_expense_purchase_returns_screen.moc"
