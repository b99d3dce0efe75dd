// The contact editor in the program's own window, signed in against the stand-in service (its own
// process), large and small. PNGs at 1366 x 768 and 400 x 800.
#include "tests/app/modules/accounts/kit/account_window_fixture.h"
#include "tests/support/test_main.h"

namespace tst_edit_contact_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::account_window;

class TestEditContactScreen : public test::account_window::AccountWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void contactEditor() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;

        // The contact editor.
        fire(prog.nav->pushNamed(
            QStringLiteral("/edit-contact"),
            QVariantList{QVariant(),
                         QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}, {"phone", "9846012345"}}}));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("EditContactLargescreenView")));
        save(window, QStringLiteral("edit_contact_1366x768"));
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("EditContactMobileView")));
        save(window, QStringLiteral("edit_contact_400x800"));
    }
};

KEMORA_TEST_MAIN(TestEditContactScreen)
}  // namespace tst_edit_contact_screen
#include "tst_edit_contact_screen.moc"
