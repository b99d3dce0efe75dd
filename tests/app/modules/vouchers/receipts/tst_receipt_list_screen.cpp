// The receipt list in the program's own window, signed in against the stand-in service: under its
// cards the older pager.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/vouchers/kit/controllers/receipts_controller.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/data_grid/pagination.h"
#include "tests/app/modules/vouchers/kit/voucher_list_screen_fixture.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

namespace tst_receipt_list_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::voucher_lists;

// Signs in, opens the receipts route and shrinks the window until the card layout shows, then asks
// the pager beneath it which look it has.
class TestReceiptListScreen : public kemora::test::StandinTest {
    Q_OBJECT

private Q_SLOTS:
    void receiptCardsKeepTheOlderPager() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        // A failed check inside the constructor ends just the constructor, so the test has to stop
        // here by itself before it uses the window.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        auto* shell = Registry::instance().find<NavigationController>();

        // The receipt list's cards keep the older pager.
        shell->navigateTo(QStringLiteral("/receipts"));
        // The controller turning up in the registry marks that the route has opened; the window is
        // shrunk after that.
        QTRY_VERIFY(Registry::instance().findIfRegistered<ReceiptsController>());
        resizeSmall(window);
        PaginationWidgetV2* receiptsPager = nullptr;
        // The assignment sits inside the retried condition, so each try looks the pager up afresh.
        // Requiring the card list as well ensures the pager is read in the small layout.
        QTRY_VERIFY((receiptsPager = test::shown<PaginationWidgetV2>(window, QStringLiteral("voucherPager"))) &&
                    test::shown<QWidget>(window, QStringLiteral("voucherListMobile")));
        QVERIFY(receiptsPager->isOlderLook());
    }
};

KEMORA_TEST_MAIN(TestReceiptListScreen)
}  // namespace tst_receipt_list_screen

#include "tst_receipt_list_screen.moc"
