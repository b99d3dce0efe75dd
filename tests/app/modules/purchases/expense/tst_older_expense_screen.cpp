// The older expense page and its form in the program's own window, signed in against the stand-in
// service (started here as its own process). Pictures at 1366 x 768 and 400 x 800.
#include "tests/app/modules/purchases/kit/expense_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <optional>

namespace tst_older_expense_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::expense_window;

class TestOlderExpenseScreen : public test::expense_window::ExpenseWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // The older expense page: its sample rows; "Add Expense" opens its form as a page, whose
    // category picker offers nothing.
    void olderExpensePage() {
        purchase_screens::SignedInProgram program(m_standin.base(), false);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        openRoute(app, QStringLiteral("/expense"));
        QWidget* table = nullptr;
        QTRY_VERIFY((table = shownChild<QWidget>(window, QStringLiteral("sampleTable"))) != nullptr);
        int samples = 0;
        for (QLabel* l : table->findChildren<QLabel*>())
            if (l->text() == QLatin1String("item name here")) ++samples;
        QCOMPARE(samples, 5);
        save(window, QStringLiteral("older_page"));
        const int depth = app.navigator()->depth();
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("addExpenseButton")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->depth(), depth + 1);
        QWidget* category = nullptr;
        QTRY_VERIFY((category = shownChild<QWidget>(window, QStringLiteral("oldCategory"))) != nullptr);
        auto* edit = category->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Cash"));
        auto* picker = static_cast<PickerCore*>(category);
        QCOMPARE(picker->optionCount(), 0);
        save(window, QStringLiteral("older_form"));
        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("oldCancel")));
        save(window, QStringLiteral("older_form_small"));
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("oldCancel")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->depth(), depth);
        resize(window, {1366, 768});
        leavePage(app);
    }
};

KEMORA_TEST_MAIN(TestOlderExpenseScreen)
}  // namespace tst_older_expense_screen

#include "tst_older_expense_screen.moc"
