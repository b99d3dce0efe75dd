// The expense report in the program's own window, signed in against the stand-in service (started
// here as its own process): empty on opening, a month's vouchers paged with the page's total, on both
// layouts. Pictures at 1366 x 768 and 400 x 800.
#include "app/modules/purchases/expense_report/controllers/expense_report_controller.h"
#include "tests/app/modules/purchases/kit/expense_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <optional>

namespace tst_expense_report_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::expense_window;

class TestExpenseReportScreen : public test::expense_window::ExpenseWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // The expense report by its route: empty on opening; the panel's "Filter" over a month brings
    // the demo's 60 vouchers in pages of 25 with the page's total; the small layout.
    void expenseReport() {
        purchase_screens::SignedInProgram program(m_standin.base(), false);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        openRoute(app, QStringLiteral("/expense-report"));
        auto* c = Registry::instance().find<ExpenseReportController>();
        QVERIFY(c);
        auto shownGrid = [window] { return shownListGrid(window, QStringLiteral("ExpenseTable")); };
        QTRY_VERIFY(shownGrid());
        QCOMPARE(shownGrid()->shown()->shownCount(), 0);
        QTRY_COMPARE(shownGrid()->footerText(QStringLiteral("amount")), QString("0.00"));
        GridModel* expenseRows = shownGrid()->model();

        // A month back to today, then "Filter" in the panel.
        const QDate today = QDate::currentDate();
        c->fromDateController.setText(today.addDays(-30).toString(QStringLiteral("dd-MM-yyyy")));
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        FilterButton* filter = nullptr;
        QTRY_VERIFY((filter = shownChild<FilterButton>(window)) != nullptr);
        save(window, QStringLiteral("report_filter"));
        QTest::mouseClick(filter, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(c->expenses.size() == 60 && !c->grid.tableLoading(), 10000);
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 25);
        DataGrid* grid = shownGrid();
        QCOMPARE(grid->model(), expenseRows);  // the fetched vouchers reached the layout's one model
        double pageTotal = 0;
        const int amount = columnIndex(grid->shown()->columns(), QStringLiteral("amount"));
        for (int r = 0; r < 25; ++r) pageTotal += grid->shown()->shownRow(r).cells.value(amount).toDouble();
        QCOMPARE(grid->footerText(QStringLiteral("amount")), QString::number(pageTotal, 'f', 2));
        save(window, QStringLiteral("report"));

        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("ExpenseReportMobileView")));
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 25);
        save(window, QStringLiteral("report_small"));
        resize(window, {1366, 768});
        leavePage(app);
    }
};

KEMORA_TEST_MAIN(TestExpenseReportScreen)
}  // namespace tst_expense_report_screen

#include "tst_expense_report_screen.moc"
