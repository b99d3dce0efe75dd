// The expenses page in the program's own window, signed in against the stand-in service (started
// here as its own process), with its two side dialogs. Pictures at 1366 x 768 and 400 x 800.
#include "app/modules/purchases/kit/controllers/add_expense_controller.h"
#include "tests/app/modules/purchases/kit/expense_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <optional>

namespace tst_expenses_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::expense_window;

class TestExpensesScreen : public test::expense_window::ExpenseWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // The expenses page: the empty grid and its pager; "Add Expense" opens the form at the right
    // edge, whose split refuses a line without an amount and takes one with it; "Add Expense
    // Category" opens the category form the same way.
    void expensesPage() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        ToastRecorder& toasts = *program.toasts;
        openRoute(app, QStringLiteral("/expenses"));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("expensesPager")));
        QTRY_VERIFY(shownChild<ListGrid>(window, QStringLiteral("ExpensesTable")));
        save(window, QStringLiteral("expenses"));

        // The filter panel: the period line and "Select Date"; "Filter" closes it.
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        FilterButton* filter = nullptr;
        QTRY_VERIFY((filter = shownChild<FilterButton>(window)) != nullptr);
        QVERIFY(shownChild<QWidget>(window, QStringLiteral("periodLine")));
        QVERIFY(shownChild<QWidget>(window, QStringLiteral("filterDate")));
        save(window, QStringLiteral("expenses_filter"));
        QTest::mouseClick(filter, Qt::LeftButton);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QTRY_VERIFY(shownChild<ListGrid>(window, QStringLiteral("ExpensesTable")));

        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("newButton")), Qt::LeftButton);
        QWidget* form = nullptr;
        QTRY_VERIFY((form = shownChild<QWidget>(window, QStringLiteral("addExpenseForm"))) != nullptr);
        QVERIFY(app.navigator()->isDialogOnTop());
        QVERIFY(form->width() < window->width() / 2);
        auto* c = Registry::instance().find<AddExpenseController>();
        QVERIFY(c);
        auto* split = shownChild<CustomExpansionTile>(window, QStringLiteral("projectWise"));
        QVERIFY(split);
        QTest::mouseClick(split->header(), Qt::LeftButton);
        QTRY_VERIFY(split->isExpanded());
        QTRY_VERIFY(shownChild<QLabel>(window, QStringLiteral("projectActionHead")));
        QVERIFY(!shownChild<QLabel>(window, QStringLiteral("projectActionHead"))->pixmap().isNull());
        auto* add = shownChild<QWidget>(window, QStringLiteral("addProjectLine"));
        QTRY_VERIFY((add = shownChild<QWidget>(window, QStringLiteral("addProjectLine"))) != nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Expense Amount filed are required")));
        auto* amount = shownChild<CustomInputFormField>(window, QStringLiteral("expenseAmount"));
        QVERIFY(amount);
        amount->lineEdit()->setFocus();
        QTest::keyClicks(amount->lineEdit(), QStringLiteral("1a00.5"));
        QCOMPARE(c->amountController.text(), QString("100.5"));  // digits and one point only
        ProjectModel showroom;
        showroom.id = QStringLiteral("pr-1");
        showroom.name = QStringLiteral("Showroom");
        c->selectedProject = showroom;
        c->projectAmountHandler();
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("projectLine")));
        QCOMPARE(labelText(window, "projectLineAmount"), QString("100.50"));
        save(window, QStringLiteral("expense_form"));
        // A tap outside does not close the form; its "Cancel" does, once the question about the typed
        // amount is answered "Yes" ("No" keeps the form as it is).
        const auto answer = [&](const QString& text) {
            QAbstractButton* button = nullptr;
            QTRY_VERIFY((button = [&]() -> QAbstractButton* {
                            for (QAbstractButton* b :
                                 app.navigator()->currentWidget()->findChildren<QAbstractButton*>())
                                if (b->isVisible() && b->text() == text) return b;
                            return nullptr;
                        }()) != nullptr);
            bool asked = false;
            for (QLabel* l : app.navigator()->currentWidget()->findChildren<QLabel*>())
                asked = asked || (l->isVisible() && l->text() == QLatin1String("All unsaved data will be cleared"));
            QVERIFY2(asked, "the typed amount went unasked");
            QTest::mouseClick(button, Qt::LeftButton);
        };
        // Nothing stores an expense: the form offers "Cancel" and no "Save".
        QVERIFY(!shownChild<SaveButton>(form));
        QTest::mouseClick(shownChild<CancelButton>(form), Qt::LeftButton);
        answer(QStringLiteral("No"));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("addExpenseForm")) == form);
        QCOMPARE(c->amountController.text(), QString("100.5"));
        QTest::mouseClick(shownChild<CancelButton>(form), Qt::LeftButton);
        answer(QStringLiteral("Yes"));
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());

        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("addCategoryButton")), Qt::LeftButton);
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("addExpenseCategoryForm")));
        QVERIFY(app.navigator()->isDialogOnTop());
        save(window, QStringLiteral("expenses_category_dialog"));
        QTest::mouseClick(
            shownChild<CancelButton>(shownChild<QWidget>(window, QStringLiteral("addExpenseCategoryForm"))),
            Qt::LeftButton);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/expenses"));

        smallViewPicture(window, QStringLiteral("ExpensesSmallScreenView"), QStringLiteral("expenses_small"));
        leavePage(app);
    }
};

KEMORA_TEST_MAIN(TestExpensesScreen)
}  // namespace tst_expenses_screen

#include "tst_expenses_screen.moc"
