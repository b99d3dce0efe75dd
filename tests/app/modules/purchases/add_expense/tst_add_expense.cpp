// The expense form's project split and the expenses page's controller: the four refusals in their
// order, the remaining amount proposed, a removed line freeing its amount, the pager's choice kept.
#include "app/modules/purchases/expense/widgets/category_dropdown_search.h"
#include "app/modules/purchases/expenses/controllers/expenses_controller.h"
#include "app/modules/purchases/kit/controllers/add_expense_controller.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QLineEdit>
#include <QTest>

namespace tst_add_expense {

using namespace kemora;

namespace {

// Sets the two fields the split tests read back. The id also decides whether a project counts as
// chosen: the refusals below take an unset `selectedProject.id` as an empty entry row, so a
// default ProjectModel stands for "none chosen".
ProjectModel project(const char* id, const char* name) {
    ProjectModel p;
    p.id = QString::fromLatin1(id);
    p.name = QString::fromLatin1(name);
    return p;
}

}  // namespace

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included at the
// end of this same file; without that include the slots are not linked in.
class TestAddExpense : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also when a check has failed
    // and returned early. Without it the fixed clock of `startAndPager` would stay in force for
    // whatever runs next.
    void cleanup() {
        Registry::instance().reset();
        timing::setNowOverride({});
    }

    // Each refusal in its order, on a table already holding `used` of the amount.
    void refusals_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("share");
        QTest::addColumn<double>("used");
        QTest::addColumn<QString>("message");  // empty: the line is added
        // The share of 10 would also exceed an empty amount read as zero. The expected message
        // shows that a missing amount is reported before any comparison is made.
        QTest::newRow("no expense amount") << "" << true << "10" << 0.0 << "Expense Amount filed are required";
        QTest::newRow("no project") << "100" << false << "10" << 0.0 << "Project and amount fileds are required";
        // The share is a single blank, not an empty text: blanks count as missing, and the message
        // is the one used for a missing project.
        QTest::newRow("no share") << "100" << true << " " << 0.0 << "Project and amount fileds are required";
        // This row breaks two limits: 150 is above 100 on its own, and 90 + 150 is above 100 as a
        // sum. The single message expected fixes the order, the share alone first.
        QTest::newRow("share above the amount")
            << "100" << true << "150" << 90.0 << "Please enter a amount less than or equal to salary";
        // Here 20 fits the amount on its own and fails just as a sum: 90 + 20 = 110 against 100.
        QTest::newRow("sum above the amount") << "100" << true << "20" << 90.0 << "Amount fully used";
        QTest::newRow("whole amount at once") << "100" << true << "100" << 0.0 << "";
        // 90 + 10 lands exactly on 100, so the limit is inclusive.
        QTest::newRow("sum up to the amount") << "100" << true << "10" << 90.0 << "";
    }
    void refusals() {
        QFETCH(QString, amount);
        QFETCH(bool, chosen);
        QFETCH(QString, share);
        QFETCH(double, used);
        QFETCH(QString, message);
        AddExpenseController c;
        // The amount already used is built through the handler itself, as a real line of 90 for
        // another project, and checked before the row's own values go in.
        if (used > 0) {
            c.amountController.setText(QStringLiteral("100"));
            c.selectedProject = project("p-0", "Warehouse");
            c.projectAmountController.setText(QString::number(used));
            c.addProjectWiseLineHandler();
            QCOMPARE(c.projectLines.size(), 1);
        }
        c.amountController.setText(amount);
        if (chosen) c.selectedProject = project("p-1", "Showroom");
        c.projectAmountController.setText(share);
        // Created after the seeding line, so the messages compared below belong to the call under
        // test.
        test::ToastRecorder toasts;
        c.addProjectWiseLineHandler();
        const int before = used > 0 ? 1 : 0;
        if (message.isEmpty()) {
            QVERIFY(toasts.messages().isEmpty());
            QCOMPARE(c.projectLines.size(), before + 1);
            QCOMPARE(c.projectLines.at(c.projectLines.size() - 1).amount.value_or(0), share.toDouble());
            QCOMPARE(c.projectLines.at(c.projectLines.size() - 1).project->name.value_or(QString()),
                     QString("Showroom"));
            // The entry row is emptied for the next line.
            QVERIFY(!c.selectedProject.id);
            QVERIFY(c.projectController.text().isEmpty() && c.projectAmountController.text().isEmpty());
        } else {
            // Comparing the whole list also proves that one refusal gives one message. The typed
            // share stays in its field so that it can be corrected.
            QCOMPARE(toasts.messages(), QStringList{message});
            QCOMPARE(c.projectLines.size(), before);
            QCOMPARE(c.projectAmountController.text(), share);
        }
    }

    // The remaining amount proposed, a removed line freeing its amount, one project twice.
    void proposalsAndRemoval() {
        // With 100 to split, the proposal is the amount less the lines so far: 100, then 70 after
        // a line of 30, then 30 once that first line is removed and the one of 70 is left, and
        // 17.5 after a further 12.5.
        AddExpenseController c;
        c.amountController.setText(QStringLiteral("100"));
        c.selectedProject = project("p-1", "Showroom");
        c.projectAmountHandler();
        QCOMPARE(c.projectAmountController.text(), QString("100.0"));
        c.projectAmountController.setText(QStringLiteral("30"));
        c.addProjectWiseLineHandler();
        c.selectedProject = project("p-1", "Showroom");
        c.projectAmountHandler();
        QCOMPARE(c.projectAmountController.text(), QString("70.0"));
        c.projectAmountController.setText(QStringLiteral("70"));
        c.addProjectWiseLineHandler();
        QCOMPARE(c.projectLines.size(), 2);  // the same project twice
        c.selectedProject = project("p-2", "Office");
        // The two lines hold 30 + 70 = 100, so even half a unit is refused.
        c.projectAmountController.setText(QStringLiteral("0.5"));
        test::ToastRecorder toasts;
        c.addProjectWiseLineHandler();
        QCOMPARE(toasts.messages(), QStringList{"Amount fully used"});
        c.removeProjectHandler(0);
        c.removeProjectHandler(5);  // no such line: nothing
        QCOMPARE(c.projectLines.size(), 1);
        // The refused line left "Office" chosen, so the proposal can be asked for again without
        // another choice.
        c.projectAmountHandler();
        QCOMPARE(c.projectAmountController.text(), QString("30.0"));
        c.projectAmountController.setText(QStringLiteral("12.5"));
        c.addProjectWiseLineHandler();
        QCOMPARE(c.usedAmount(), 82.5);
        // The line just added emptied the entry row, its project included; the remaining 100 -
        // 82.5 is proposed all the same.
        c.projectAmountHandler();
        QCOMPARE(c.projectAmountController.text(), QString("17.5"));
    }

    // The older form's picker: by name or phone, any case, in list order; nothing for no text.
    void olderCategoryPicker_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("offered");
        QTest::newRow("nothing typed") << "" << 0;
        // Two of the three accounts have phones starting with these digits. "Petty" has no phone
        // at all, which must count as no match.
        QTest::newRow("part of a phone") << "9847" << 2;
        QTest::newRow("name in another case") << "cASH" << 1;
        QTest::newRow("no match") << "zz" << 0;
    }
    void olderCategoryPicker() {
        QFETCH(QString, typed);
        AccountModel cash, bank, petty;
        cash.id = QStringLiteral("a1");
        cash.name = QStringLiteral("Cash");
        cash.phone = QStringLiteral("9847001122");
        bank.id = QStringLiteral("a2");
        bank.name = QStringLiteral("Bank");
        bank.phone = QStringLiteral("9847003344");
        petty.id = QStringLiteral("a3");
        petty.name = QStringLiteral("Petty");
        QWidget host;
        auto* picker = expense::CategoryDropdownSearch(
            {cash, bank, petty}, {}, [](const AccountModel&) {}, &host);
        host.resize(400, 200);
        host.show();
        // Keyboard focus takes effect in a window that is really shown, so the test waits for that
        // before it types.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        picker->lineEdit()->setFocus();
        if (!typed.isEmpty()) QTest::keyClicks(picker->lineEdit(), typed);
        QFETCH(int, offered);
        QTRY_COMPARE(picker->optionCount(), offered);
    }

    // The date starts at today; the pager's choice is kept and asks nothing.
    void startAndPager() {
        // The clock is fixed before the form exists because the date is filled in at its start.
        // Day 5 and month 3 differ, so a swapped order in the text would show.
        timing::setNowOverride([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7)); });
        AddExpenseController form;
        QCOMPARE(form.dateController.text(), QString("05-03-2024"));
        ExpensesController list;
        list.onInit();
        QStringList keys;
        for (const GridColumn& col : list.grid.tableColumns) keys << col.key;
        // Comparing the list of keys fixes the order of the columns as well as their presence.
        QCOMPARE(keys, (QStringList{"id", "sn", "date", "title", "narration", "account", "amount", "action"}));
        list.getData(0, 50);
        QCOMPARE(list.pageNo(), 0);
        QCOMPARE(list.limit(), 50);
        QVERIFY(list.grid.tableRows.isEmpty());
    }
};

KEMORA_TEST_MAIN(TestAddExpense)
}  // namespace tst_add_expense

#include "tst_add_expense.moc"
