// The expense category form in the program's own window, signed in against the stand-in service
// (started here as its own process): its field messages and warnings, the "Parent" switch, the
// question before typed entries are left, the save the stand-in keeps. Pictures at 1366 x 768 and 400 x 800.
#include "app/modules/purchases/add_expense_category/controllers/add_expense_category_controller.h"
#include "tests/app/modules/purchases/kit/expense_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <optional>

namespace tst_add_expense_category_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::expense_window;

class TestAddExpenseCategoryScreen : public test::expense_window::ExpenseWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // The category form by its route: empty fields show their messages and nothing goes out; the
    // account warning; "Parent" shows the category picker and asks for one; typed entries ask before
    // the form is left.
    void categoryForm() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        ToastRecorder& toasts = *program.toasts;
        openRoute(app, QStringLiteral("/add-expense-category"));
        QWidget* form = nullptr;
        QTRY_VERIFY((form = shownChild<QWidget>(window, QStringLiteral("addExpenseCategoryForm"))) != nullptr);
        QVERIFY(!form->findChildren<QLabel*>().isEmpty());
        bool titled = false;
        for (QLabel* l : form->findChildren<QLabel*>())
            titled = titled || (l->isVisible() && l->text() == QLatin1String("Add Expense Category"));
        QVERIFY(titled);
        auto* c = Registry::instance().find<AddExpenseCategoryController>();
        QVERIFY(c);
        QWidget* parentCategory = window->findChild<QWidget*>(QStringLiteral("categoryParentCategory"));
        QVERIFY(parentCategory && !parentCategory->isVisible());

        // Save with nothing typed: both fields say so under themselves, no warning, the form stays.
        auto* saveButton = shownChild<SaveButton>(form);
        QVERIFY(saveButton);
        QTest::mouseClick(saveButton, Qt::LeftButton);
        auto messages = [window] {
            int n = 0;
            for (QLabel* l : window->findChildren<QLabel*>())
                if (l->isVisible() && l->text() == QLatin1String("This field can't be empty")) ++n;
            return n;
        };
        QTRY_COMPARE(messages(), 2);
        QVERIFY(!toasts.messages().contains(QStringLiteral("Please select parent account")));
        save(window, QStringLiteral("category_form_empty"));

        // Name and description typed: the account is asked for.
        auto* name = shownChild<CustomInputFormField>(window, QStringLiteral("categoryName"));
        auto* description = shownChild<CustomInputFormField>(window, QStringLiteral("categoryDescription"));
        QVERIFY(name && description);
        name->lineEdit()->setFocus();
        QTest::keyClicks(name->lineEdit(), QStringLiteral("Travel"));
        QTest::keyClick(name->lineEdit(), Qt::Key_Return);  // on to the description
        QTRY_VERIFY(description->lineEdit()->hasFocus());
        QTest::keyClicks(description->lineEdit(), QStringLiteral("Trips to suppliers"));
        QTest::mouseClick(saveButton, Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Please select parent account")));
        QTRY_COMPARE(messages(), 0);

        // "Parent" on: the category picker shows.
        auto* toggle = shownChild<CustomToggleButtonV2>(window, QStringLiteral("categoryIsParent"));
        QVERIFY(toggle);
        QTest::mouseClick(toggle->switchControl(), Qt::LeftButton);
        QTRY_VERIFY(c->isParent() && parentCategory->isVisible());
        save(window, QStringLiteral("category_form"));

        // Leaving with typed entries asks first; "No" stays.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
        QAbstractButton* no = nullptr;
        QTRY_VERIFY((no = shownChild<QAbstractButton>(window, QStringLiteral("no"))) != nullptr);
        QTest::mouseClick(no, Qt::LeftButton);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/add-expense-category"));

        // The small window: its placeholder.
        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("AddExpenseCategorySmallScreenView")));
        QCOMPARE(labelText(window, "smallPlaceholder"), QString("AddExpenseCategorySmallScreenView is working"));
        save(window, QStringLiteral("category_small"));

        // Back on a wide window: "Parent" off, an expense account, Save; the stand-in keeps the
        // category and the form closes without asking.
        resize(window, {1366, 768});
        QTRY_VERIFY((toggle = shownChild<CustomToggleButtonV2>(window, QStringLiteral("categoryIsParent"))) != nullptr);
        QTest::mouseClick(toggle->switchControl(), Qt::LeftButton);
        QTRY_VERIFY(!c->isParent());
        auto* account = shownChild<PickerCore>(window, QStringLiteral("categoryParentAccount"));
        QVERIFY(account);
        account->lineEdit()->setFocus();
        QTest::keyClicks(account->lineEdit(), QStringLiteral("Shop"));
        QTRY_VERIFY_WITH_TIMEOUT(!account->isLoading() && account->optionCount() > 0, 10000);
        account->choose(0);
        QTRY_VERIFY(c->parentAccount.value().id == std::optional<QString>("ac-rent"));
        QTest::mouseClick(shownChild<SaveButton>(window), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->names(), QStringList{QStringLiteral("/layout")}, 10000);
        QVERIFY(!app.navigator()->isDialogOnTop());
    }
};

KEMORA_TEST_MAIN(TestAddExpenseCategoryScreen)
}  // namespace tst_add_expense_category_screen

#include "tst_add_expense_category_screen.moc"
