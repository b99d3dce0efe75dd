// The account editor page in the program's own window, signed in against the stand-in service (its own
// process), large and small. PNGs at 1366 x 768 and 400 x 800.
#include "tests/app/modules/accounts/kit/account_window_fixture.h"
#include "tests/support/test_main.h"

namespace tst_add_new_account_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::account_window;

class TestAddNewAccountScreen : public test::account_window::AccountWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void editorPage() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;

        // The editor page, in both widths.
        fire(prog.nav->pushNamed(QStringLiteral("/add-new-account")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("nameField")));
        save(window, QStringLiteral("editor_1366x768"));
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddNewAccountMobileView")));
        save(window, QStringLiteral("editor_400x800"));
    }
};

KEMORA_TEST_MAIN(TestAddNewAccountScreen)
}  // namespace tst_add_new_account_screen
#include "tst_add_new_account_screen.moc"
