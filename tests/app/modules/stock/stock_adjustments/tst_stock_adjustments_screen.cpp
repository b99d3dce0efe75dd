// The physical stock vouchers in the program's own window, signed in against the stand-in service:
// "Physical Stock (V)" in the side menu lists the demo's voucher, "New Voucher" opens the form, whose
// count keeps only a leading number. Pictures at 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/stock/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/stock/stock_adjustments/controllers/stock_adjustments_controller.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "tests/app/modules/stock/kit/stock_window_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/side_menu_tap.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QLineEdit>

namespace tst_stock_adjustments_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::stock_window;

class TestStockAdjustmentsScreen : public kemora::test::StandinTest {
    Q_OBJECT

private Q_SLOTS:
    // The physical stock form on a narrow window is the desktop notice; from 768 up its count keeps a
    // leading number only ("1.2.3" pasted reads 1.2).
    void thePhysicalStockForm() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        signIn(app, f, {1366, 768});
        if (QTest::currentTestFailed()) return;
        QVERIFY(test::tapSideMenu(QStringLiteral("/stock-adjustments")));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/stock-adjustments"));
        QTRY_VERIFY(test::shown<DataGrid>(window, QString()) &&
                    test::shown<DataGrid>(window, QString())->shown()->rowCount() == 1);
        followsTheRecords(test::shown<DataGrid>(window, QString()),
                          Registry::instance().find<StockAdjustmentsController>()->vouchers);
        if (QTest::currentTestFailed()) return;
        save(window, "physical_vouchers");
        QCOMPARE(test::shown<IconButtonV2>(window, "newButton")->options().icon, IconKind::addCircle);
        press(test::shown<QWidget>(window, "newButton"));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-stock-adjustment"));
        auto* form = Registry::instance().findIfRegistered<AddStockAdjustmentController>();
        QVERIFY(form);
        pickProduct(window, "entry_productName", "Sports");
        QTRY_COMPARE(form->entryLine.value("bookQuantityController"), QString("50.0"));
        QLineEdit* physical = test::shown<QLineEdit>(window, "entry_physicalQuantityController");
        QVERIFY(physical);
        physical->setFocus();
        physical->selectAll();
        physical->insert("1.2.3");
        QCOMPARE(physical->text(), QString("1.2"));
        QCOMPARE(form->entryLine.value("diffQuantityController"), QString("-48.8"));
        QTest::keyClicks(physical, "x");
        QCOMPARE(physical->text(), QString("1.2"));
        QTest::keyClick(physical, Qt::Key_Return);
        QTRY_COMPARE(form->adjustmentLines.size(), 1);
        save(window, "physical_form");
        window->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(window, "adjustmentNotice"));
        save(window, "physical_form_notice");
    }
};

KEMORA_TEST_MAIN(TestStockAdjustmentsScreen)
}  // namespace tst_stock_adjustments_screen

#include "tst_stock_adjustments_screen.moc"
