// End to end on the stand-in server in the program's own window: the administrator signs in,
// grants the Manager role one more permission in the role editor, changes a location's phone in the
// location editor, and pages the activity log; each editor's list shows what the server stored.
#include "app/modules/administration/activity_log/controllers/activity_log_controller.h"
#include "app/modules/administration/kit/widgets/settings_widgets.h"
#include "app/modules/administration/my_locations/controllers/my_locations_controller.h"
#include "app/modules/administration/user_roles/controllers/user_roles_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tst_admin_editors_end_to_end {

using namespace kemora;
using namespace kemora::test;

class TestAdminEditorsEndToEnd : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("admin_editor_e2e_") + name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void roleLocationAndLog() {
        // The administrator signs in with the demo code.
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;

        // ---- a permission added to the Manager role ----
        auto roles = prog.nav->pushNamed(QStringLiteral("/user-roles"));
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
        QTRY_VERIFY([&] {
            for (const UserRoleModel& r : roleList->roles)
                if (r.name == QStringLiteral("Manager"))
                    return r.permissions.contains(QStringLiteral("View All Account Ledgers"));
            return false;
        }());
        QVERIFY(prog.nav->back());

        // ---- a location's phone ----
        auto locations = prog.nav->pushNamed(QStringLiteral("/my-locations"));
        QTRY_COMPARE(shownAll(window, "editLocation").size(), 2);
        // The list's own load brings each location's address and counters.
        const auto cardShows = [&](const QString& text) {
            for (QLabel* l : shownAll<QLabel>(window, "locationValue"))
                if (l->text().contains(text)) return true;
            return false;
        };
        QTRY_VERIFY(cardShows(QStringLiteral("9847000001")));
        QTest::mouseClick(shownAll(window, "editLocation").first(), Qt::LeftButton);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-location"));
        editor = prog.nav->currentWidget();
        QLineEdit* phone = nullptr;
        QTRY_VERIFY(shown(editor, "contactNoField") &&
                    (phone = shown(editor, "contactNoField")->findChild<QLineEdit*>()));
        QCOMPARE(phone->text(), QStringLiteral("9847000001"));
        QVERIFY(shown(editor, "indiaRows"));
        phone->selectAll();
        QTest::keyClicks(phone, QStringLiteral("9847055555"));
        save(window, QStringLiteral("location_1366x768"));
        QTest::mouseClick(shown(editor, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Updated succesfully")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/my-locations"));
        // The list reloaded what the server stored.
        QTRY_VERIFY(cardShows(QStringLiteral("9847055555")));
        save(window, QStringLiteral("locations_1366x768"));
        QVERIFY(prog.nav->back());

        // ---- the activity log, paged ----
        auto log = prog.nav->pushNamed(QStringLiteral("/activity-log"));
        QWidget* page = nullptr;
        QTRY_VERIFY((page = prog.nav->currentWidget()) && !shownAll(page, "activityCard").isEmpty());
        auto* c = Registry::instance().find<ActivityLogController>();
        QCOMPARE(c->totalDocs(), 60);
        QCOMPARE(c->logs.size(), 25);
        QVERIFY(shownAll(page, "dayText").size() >= 2);
        save(window, QStringLiteral("activity_1366x768"));
        // The pager is built anew from the answer's figures: wait for its buttons.
        QTRY_VERIFY(shown(page, "next"));
        QTest::mouseClick(shown(page, "next"), Qt::LeftButton);
        QTRY_COMPARE(c->pageNo(), 1);
        QTRY_VERIFY([&] {
            auto* pager = shown<PaginationWidgetV2>(page, "activityPager");
            return pager && pager->figures().from == 26;
        }());
        QCOMPARE(c->logs.at(0).description.value_or(QString()), QStringLiteral("Sale INV-1025 edited"));
        // The way back leaves the log.
        QTRY_VERIFY(shown(page, "backButton"));
        QTest::mouseClick(shown(page, "backButton"), Qt::LeftButton);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/layout"));
    }
};

KEMORA_TEST_MAIN(TestAdminEditorsEndToEnd)
}  // namespace tst_admin_editors_end_to_end
#include "tst_admin_editors_end_to_end.moc"
