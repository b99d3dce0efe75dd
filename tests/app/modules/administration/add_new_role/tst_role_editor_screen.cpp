// The role editor in a window, on the program's route table and a loopback server: the form in both
// sizes (PNGs under screenshots/admin_editor_*), a new role saved from the roles list, which reloads,
// and a role deleted.
#include "app/modules/administration/add_new_role/controllers/add_new_role_controller.h"
#include "app/modules/administration/user_roles/controllers/user_roles_controller.h"
#include "tests/app/modules/administration/kit/admin_editor_screen_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace tst_role_editor_screen {

using namespace kemora;
using namespace kemora::test::admin_editor_screens;

class TestRoleEditorScreen : public test::admin_editor_screens::AdminEditorScreenTest {
    Q_OBJECT

private Q_SLOTS:
    void roleEditor_data() { sizes_data(); }
    // An existing role opens with its name and switches; a switch and the search act on the form;
    // Save sends the update once, closes the page, and the opener's reload runs once.
    void roleEditor() {
        QFETCH(QSize, size);
        open(size);
        test::ToastRecorder toasts;
        m_unanswered.hold(*m_server, kApi + "user-role/update", "PATCH");
        int reloads = 0;
        const RouteCallback reload = [&reloads] { ++reloads; };
        auto t = m_window.nav()->pushNamed(
            "/add-new-role", QVariantList{true, QVariant::fromValue(cashier()), QVariant::fromValue(reload)});
        QTRY_COMPARE(shownAll(page(), "permissionGroup").size(), 21);
        auto* c = Registry::instance().find<AddNewRoleController>();
        QCOMPARE(shown<QLabel>(page(), "formTitle")->text(), QStringLiteral("Edit New Role"));
        QCOMPARE(shown(page(), "nameField")->findChild<QLineEdit*>()->text(), QStringLiteral("Cashier"));
        QCOMPARE(bool(shown(page(), "deleteButton")), size.width() >= 768);  // the compact form has none
        QVERIFY(switchOf("Add Sale")->isChecked());
        QVERIFY(!switchOf("Delete Sales")->isChecked());
        shot("role");
        QTest::mouseClick(switchOf("Delete Sales"), Qt::LeftButton);
        QCOMPARE(c->userRole.value().permissions, (QStringList{"Add Sale", "View All Sales", "Delete Sales"}));
        QTRY_VERIFY(switchOf("Delete Sales")->isChecked());
        QTest::keyClicks(shown(page(), "permissionSearch")->findChild<QLineEdit*>(), QStringLiteral("journal"));
        QTRY_COMPARE(shownAll(page(), "permissionGroup").size(), 2);
        QCOMPARE(shownAll<administration_kit::TooggleSwichCardV2>(page()).size(), 10);
        shot("role_search");
        // Save: the button is off while the request runs, so a second press sends nothing.
        auto* save = shown<QAbstractButton>(page(), "saveButton");
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(requestsTo("user-role/update", "PATCH").size(), 1);
        QVERIFY(!save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        test::await(c->saveHandler());
        QCOMPARE(requestsTo("user-role/update", "PATCH").size(), 1);
        const QJsonObject body = requestsTo("user-role/update").first().json().toObject();
        QCOMPARE(body.value("permissions").toArray(), (QJsonArray{"Add Sale", "View All Sales", "Delete Sales"}));
        QCOMPARE(body.value("inventoryAccessLocations").toArray(), QJsonArray{"l-b"});
        QCOMPARE(reloads, 0);
        // Closing without an answer still runs the reload, once.
        QVERIFY(m_window.nav()->back());
        QTRY_COMPARE(reloads, 1);
        QCOMPARE(toasts.messages().join(" | "), QString());
    }

    // A saved new role closes the page, then "User Role Has Been Added"; the list reloads.
    void roleAdded() {
        open({1366, 768});
        test::ToastRecorder toasts;
        m_server->on(kApi + "user-role/create", ScriptedAnswer::json(ok(QJsonObject{{"_id", "r-9"}})), "POST");
        auto* roles = Registry::instance().put<UserRolesController>();
        QTRY_COMPARE(requestsTo("user-role/all").size(), 1);
        auto t = roles->openRoleEditor(false, std::nullopt);
        QTRY_VERIFY(shown(page(), "nameField"));
        QCOMPARE(shown<QLabel>(page(), "formTitle")->text(), QStringLiteral("Add New Role"));
        QVERIFY(!shown(page(), "deleteButton"));
        QVERIFY(!switchOf("View Dashboard")->isChecked());
        QTest::keyClicks(shown(page(), "nameField")->findChild<QLineEdit*>(), QStringLiteral("Storekeeper"));
        QTest::mouseClick(switchOf("View Dashboard"), Qt::LeftButton);
        QTest::mouseClick(shown(page(), "saveButton"), Qt::LeftButton);
        QTRY_COMPARE(m_window.nav()->currentName(), QString());
        QTRY_COMPARE(toasts.messages().join(" | "), QStringLiteral("User Role Has Been Added"));
        QTRY_COMPARE(requestsTo("user-role/all").size(), 2);
        const QJsonObject body = requestsTo("user-role/create").first().json().toObject();
        QCOMPARE(body.value("name").toString(), QStringLiteral("Storekeeper"));
        QCOMPARE(body.value("permissions").toArray(), QJsonArray{"View Dashboard"});
        QVERIFY(!body.contains("_id"));
    }

    // "Delete", then "Yes": the role's delete request, the confirmation and the page close, and
    // "User Role Has Been Deleted".
    void roleDeleted() {
        open({1366, 768});
        test::ToastRecorder toasts;
        m_server->on(kApi + "user-role/delete/r-1", ScriptedAnswer::json(ok(QJsonObject{{"_id", "r-1"}})), "DELETE");
        auto t =
            m_window.nav()->pushNamed("/add-new-role", QVariantList{true, QVariant::fromValue(cashier()), QVariant()});
        QTRY_VERIFY(shown(page(), "deleteButton"));
        QTest::mouseClick(shown(page(), "deleteButton"), Qt::LeftButton);
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shown<QAbstractButton>(m_window.host(), "yes")) != nullptr);
        shot("role_delete");
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_COMPARE(toasts.messages(), QStringList{"User Role Has Been Deleted"});
        QCOMPARE(requestsTo("user-role/delete/r-1", "DELETE").size(), 1);
        QTRY_COMPARE(m_window.nav()->names(), QStringList{QString()});
    }
};

KEMORA_TEST_MAIN(TestRoleEditorScreen)
}  // namespace tst_role_editor_screen

#include "tst_role_editor_screen.moc"
