// The payment accounts in the program's own window, signed in against the stand-in service (its own
// process). PNGs at 1366 x 768 and 400 x 800.
#include "tests/app/modules/accounts/kit/account_window_fixture.h"
#include "tests/support/test_main.h"

namespace tst_payment_accounts_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::account_window;

// Signs in to the program's own window, opens the payment accounts through the shell's navigator
// and waits for a grid with rows, then narrows the window until an account card shows. Both states
// are saved as pictures, and the window ends at the size it had for the first one.
class TestPaymentAccountsScreen : public test::account_window::AccountWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void paymentAccounts() {
        SignedInProgram prog(m_standin.base());
        // A check that fails inside the constructor returns only from there, so the test has to
        // stop itself before it uses the window.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        auto* shell = window->findChild<LayoutView*>();

        // The payment accounts.
        shell->navigator()->push(QStringLiteral("/payment-accounts"));
        AccountListLarge* payment = nullptr;
        QTRY_VERIFY((payment = test::shown<AccountListLarge>(window)) != nullptr &&
                    payment->objectName() == QLatin1String("PaymentAccountsLargeView"));
        QTRY_VERIFY(payment->grid() && payment->grid()->shown()->shownCount() > 0);
        save(window, QStringLiteral("payment_1366x768"));
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<AccountCard>(window));
        save(window, QStringLiteral("payment_400x800"));
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
    }
};

KEMORA_TEST_MAIN(TestPaymentAccountsScreen)
}  // namespace tst_payment_accounts_screen
#include "tst_payment_accounts_screen.moc"
