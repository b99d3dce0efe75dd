// The chart of accounts in the program's own window, signed in against the stand-in service (its own
// process): the demo accounts on one page, large and small by width. PNGs at 1366 x 768 and 400 x 800.
#include "tests/app/modules/accounts/kit/account_window_fixture.h"
#include "tests/support/test_main.h"

namespace tst_accounts_list_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::account_window;

class TestAccountsListScreen : public test::account_window::AccountWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void chartOfAccounts() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        auto* shell = window->findChild<LayoutView*>();

        // The chart of accounts: the demo accounts on one page, in both widths.
        shell->navigator()->push(QStringLiteral("/accounts"));
        AccountListLarge* accounts = nullptr;
        QTRY_VERIFY((accounts = test::shown<AccountListLarge>(window)) != nullptr);
        QTRY_VERIFY(accounts->grid() && shownNames(accounts->grid()).contains(QStringLiteral("Asha Traders")));
        save(window, QStringLiteral("list_1366x768"));
        window->resize(767, 800);
        QTRY_VERIFY(test::shown<AccountListMobile>(window) && !test::shown<AccountListLarge>(window));
        window->resize(768, 800);
        QTRY_VERIFY(test::shown<AccountListLarge>(window) && !test::shown<AccountListMobile>(window));
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<AccountListMobile>(window));
        QTRY_VERIFY(test::shown<AccountCard>(window));
        save(window, QStringLiteral("list_400x800"));
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
    }
};

KEMORA_TEST_MAIN(TestAccountsListScreen)
}  // namespace tst_accounts_list_screen
#include "tst_accounts_list_screen.moc"
