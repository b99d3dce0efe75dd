// End to end on the stand-in server in the program's own window: the administrator signs in and
// grants the Manager role one more permission in the role editor; the roles list shows what the
// server stored.
#include "app/modules/administration/kit/widgets/settings_widgets.h"
#include "app/modules/administration/user_roles/controllers/user_roles_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "tests/app/modules/administration/kit/admin_end_to_end_fixture.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tst_user_roles_end_to_end {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::admin_end_to_end;

// Walks one edit through the interface and back to the data: sign in, open the roles page, click
// the Manager tile, search for a permission, flip its switch, save. The steps share the one window
// and its navigator, so each waits for the page or toast that the step before brings up. The last
// check reads the roles controller, not the labels, to see what the list holds after the save.
class TestUserRolesEndToEnd : public kemora::test::StandinTest {
    Q_OBJECT

private Q_SLOTS:
    void aPermissionAddedToARole() {
        // The administrator signs in with the demo code.
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        // A failed check inside the sign-in helper ends that helper, not this method, so the test
        // has to stop here itself before it uses the window and toasts.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;

        // ---- a permission added to the Manager role ----
        auto roles = prog.nav->pushNamed(QStringLiteral("/user-roles"));
        // The tiles appear some time after the page is pushed; the retrying compare keeps the
        // event loop running until three are shown.
        QTRY_COMPARE(shownAll(window, "roleTile").size(), 3);
        QWidget* manager = nullptr;
        for (QWidget* tile : shownAll(window, "roleTile"))
            if (tile->findChild<QLabel*>(QStringLiteral("roleName"))->text() == QLatin1String("Manager"))
                manager = tile;
        QVERIFY(manager);
        QTest::mouseClick(manager, Qt::LeftButton);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-new-role"));
        QWidget* editor = prog.nav->currentWidget();
        QTRY_VERIFY(shown(editor, "permissionSearch"));
        QTest::keyClicks(shown(editor, "permissionSearch")->findChild<QLineEdit*>(), QStringLiteral("ledger"));
        administration_kit::TooggleSwichCardV2* ledgers = nullptr;
        // The lookup runs again on each retry, because the cards change while the search takes
        // effect. It leaves the matching card in ledgers for the click below.
        QTRY_VERIFY([&] {
            for (auto* card : shownAll<administration_kit::TooggleSwichCardV2>(editor))
                if (card->property("permission").toString() == QLatin1String("View All Account Ledgers"))
                    ledgers = card;
            return ledgers != nullptr;
        }());
        QTest::mouseClick(ledgers->findChild<SwitchControl*>(), Qt::LeftButton);
        save(window, QStringLiteral("role_1366x768"));
        QTest::mouseClick(shown(editor, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("User Role Has Been Updated")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/user-roles"));
        auto* roleList = Registry::instance().find<UserRolesController>();
        // The page can return before its list is reloaded, so a Manager without the permission, or
        // no Manager yet, gives false and is tried again.
        QTRY_VERIFY([&] {
            for (const UserRoleModel& r : roleList->roles)
                if (r.name == QStringLiteral("Manager"))
                    return r.permissions.contains(QStringLiteral("View All Account Ledgers"));
            return false;
        }());
        QVERIFY(prog.nav->back());
    }
};

KEMORA_TEST_MAIN(TestUserRolesEndToEnd)
}  // namespace tst_user_roles_end_to_end

#include "tst_user_roles_end_to_end.moc"
