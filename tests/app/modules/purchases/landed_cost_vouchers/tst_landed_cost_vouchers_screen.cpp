// The landed cost vouchers in the program's own window, signed in against the stand-in service
// (started here as its own process): the grid, a row's page, the delete. Pictures at 1366 x 768 and 400 x 800.
#include "app/modules/purchases/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "tests/app/modules/purchases/kit/expense_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <optional>

namespace tst_landed_cost_vouchers_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::expense_window;

class TestLandedCostVouchersScreen : public test::expense_window::ExpenseWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // The landed cost vouchers: the demo's three in the grid with the total of their charges; a row
    // opens the voucher's page with that voucher; the delete button asks, deletes and says so; the small window's
    // notice.
    void landedCostVouchers() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        ToastRecorder& toasts = *program.toasts;
        openRoute(app, QStringLiteral("/landed-cost-vouchers"));
        auto* c = Registry::instance().find<LandedCostVouchersController>();
        QVERIFY(c);
        auto idle = [c] { return !c->isLoading() && !c->isWaiting(); };
        QTRY_VERIFY_WITH_TIMEOUT(c->vouchers.size() == 3 && idle(), 10000);
        auto shownGrid = [window] { return shownListGrid(window, QStringLiteral("landedCostGrid")); };
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 3);
        QCOMPARE(shownGrid()->footerText(QStringLiteral("finalTotal")), QString("600.00"));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("landedCostPager")));
        save(window, QStringLiteral("landed_cost_vouchers"));

        // A row opens the voucher's page.
        DataGrid* grid = shownGrid();
        QTableView* rows = grid->view(DataGrid::middlePane);
        const int total = columnIndex(grid->shown()->columns(), QStringLiteral("finalTotal"));
        const QString firstId = grid->shown()->shownRow(0).id;
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualRect(rows->model()->index(0, total)).center());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/landed-cost-voucher-detail"));
        QCOMPARE(app.navigator()->currentArguments().toList(), QVariantList{firstId});
        // The voucher of that row, as the server keeps it.
        const QString firstNo = grid->shown()
                                    ->index(0, columnIndex(grid->shown()->columns(), QStringLiteral("voucherNo")))
                                    .data()
                                    .toString();
        QVERIFY(!firstNo.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QWidget* field : window->findChildren<QWidget*>(QStringLiteral("field:Voucher No")))
                    if (auto* v = field->findChild<QLabel*>(QStringLiteral("value")); v && field->isVisible())
                        return v->text() == firstNo;
                return false;
            }(),
            10000);
        save(window, QStringLiteral("landed_cost_voucher_detail"));
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/landed-cost-vouchers"));

        // The delete button of the first row: the question, "Yes", the page without it.
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 3);
        grid = shownGrid();
        const int action = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QTableView* actions = grid->view(DataGrid::middlePane);
        actions->scrollTo(actions->model()->index(0, action));
        QRect cell;
        QTRY_VERIFY((cell = actions->visualRect(actions->model()->index(0, action))).isValid() &&
                    actions->viewport()->rect().contains(cell.center()));
        // Edit at the left of the centre, delete at the right.
        QTest::mouseClick(actions->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x() + 20, cell.center().y()));
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shownChild<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Voucher Has Been Deleted Successfully")),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(c->vouchers.size() == 2 && idle(), 10000);
        for (const LandedCostVoucherModel& v : c->vouchers) QVERIFY(v.id.value_or(QString()) != firstId);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        // The grid follows the controller's vouchers: the deleted one gone, a changed one redrawn
        // in its row, through the same model.
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 2);
        grid = shownGrid();
        GridModel* model = grid->model();
        QVERIFY(grid->shown()->rowOfId(firstId) < 0);
        LandedCostVoucherModel renamed = c->vouchers.at(1);
        renamed.voucherNo = QStringLiteral("LC-RENAMED");
        c->vouchers.replace(1, renamed);
        const int number = columnIndex(grid->shown()->columns(), QStringLiteral("voucherNo"));
        QCOMPARE(grid->shown()->index(grid->shown()->rowOfId(renamed.id.value_or(QString())), number).data().toString(),
                 QStringLiteral("LC-RENAMED"));
        QCOMPARE(shownGrid()->model(), model);

        smallViewPicture(window, QStringLiteral("LandedCostVouchersSmallView"),
                         QStringLiteral("landed_cost_vouchers_small"));
        leavePage(app);
    }
};

KEMORA_TEST_MAIN(TestLandedCostVouchersScreen)
}  // namespace tst_landed_cost_vouchers_screen

#include "tst_landed_cost_vouchers_screen.moc"
