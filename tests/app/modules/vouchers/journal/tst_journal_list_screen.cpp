// The journal list in the program's own window, signed in against the stand-in service: wide and
// small, and its add button opening the journal form. PNGs at 1366 x 768 and 400 x 800.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/vouchers/kit/controllers/journal_controller.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/data_grid/pagination.h"
#include "tests/app/modules/vouchers/kit/voucher_list_screen_fixture.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

namespace tst_journal_list_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::voucher_lists;

class TestJournalListScreen : public kemora::test::StandinTest {
    Q_OBJECT

private Q_SLOTS:
    void journalListLeadsToItsForm() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        auto* shell = Registry::instance().find<NavigationController>();

        // The journal list: its add button opens the journal form.
        shell->navigateTo(QStringLiteral("/journal"));
        QTRY_VERIFY(Registry::instance().findIfRegistered<JournalController>() &&
                    test::shown<QWidget>(window, QStringLiteral("voucherListLarge")));
        savePng(window, QStringLiteral("journal"));
        resizeSmall(window);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("voucherListMobile")));
        savePng(window, QStringLiteral("journal"));
        resizeUntilHeld(window, QSize(1366, 768));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("voucherListLarge")));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("addButton")), Qt::LeftButton);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-journal"));
    }
};

KEMORA_TEST_MAIN(TestJournalListScreen)
}  // namespace tst_journal_list_screen

#include "tst_journal_list_screen.moc"
