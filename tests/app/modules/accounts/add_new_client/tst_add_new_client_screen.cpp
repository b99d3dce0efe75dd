// The client form in the program's own window, signed in against the stand-in service (its own
// process), small and large. PNGs at 400 x 800 and 1366 x 768.
#include "tests/app/modules/accounts/kit/account_window_fixture.h"
#include "tests/support/test_main.h"

namespace tst_add_new_client_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::account_window;

class TestAddNewClientScreen : public test::account_window::AccountWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void clientForm() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;

        // The client form, first on a small window once it is shown.
        fire(prog.nav->pushNamed(QStringLiteral("/add-new-client")));
        // The wide page holds the window wider than 400 until the small layout takes over: then
        // the window narrows to the size asked.
        test::resizeWindow(window, QSize(400, 800));
        window->resize(400, 800);
        QTRY_COMPARE(window->width(), 400);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("addNewClientCompact")));
        save(window, QStringLiteral("client_400x800"));
        window->resize(1366, 768);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("addNewClientWide")));
        save(window, QStringLiteral("client_1366x768"));
    }
};

KEMORA_TEST_MAIN(TestAddNewClientScreen)
}  // namespace tst_add_new_client_screen
#include "tst_add_new_client_screen.moc"
