// End to end on the stand-in server in the program's own window: the administrator signs in,
// opens the users in the shell, adds a user with a role and two locations through the form, and
// the list shows the new user (with what the server stored).
#include "app/modules/administration/user_roles/controllers/user_roles_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/my_app.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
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
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace tst_users_end_to_end {

using namespace kemora;
using namespace kemora::test;

class TestUsersEndToEnd : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("admin_e2e_") + name); }

private Q_SLOTS:
    void addUserWithRoleAndTwoLocations() {
        // The administrator signs in with the demo code.
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;
        auto* shell = window->findChild<layout::LayoutView*>();
        // The users of the demo business, loaded at sign-in ("Users Master").
        auto* users = Registry::instance().find<UsersController>();
        QTRY_COMPARE(users->users.size(), 4);

        shell->navigator()->push(QStringLiteral("/users"));
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("userRow")).size(), 4);
        save(window, QStringLiteral("users_1366x768"));

        QTest::mouseClick(test::shown(window, "newUser"), Qt::LeftButton);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = test::shown(window, "addUserDialog")) != nullptr);
        QTest::keyClicks(test::shown(dialog, "userName")->findChild<QLineEdit*>(), QStringLiteral("Deepa Menon"));
        QTest::keyClicks(test::shown(dialog, "userPhone")->findChild<QLineEdit*>(), QStringLiteral("98x47001122"));
        QCOMPARE(users->phoneController.text.value(), QStringLiteral("9847001122"));  // the letter was refused
        QTest::keyClicks(test::shown(dialog, "userMail")->findChild<QLineEdit*>(),
                         QStringLiteral("deepa@demotraders.in"));
        // The role, by keyboard, once the roles have come.
        QTRY_COMPARE(Registry::instance().find<UserRolesController>()->roles.size(), 3);
        CustomDropDownList* role = nullptr;
        QTRY_VERIFY((role = test::shown<CustomDropDownList>(dialog, "userRole")) && role->comboBox()->count() >= 3);
        QComboBox* combo = role->comboBox();
        combo->setFocus();
        for (int i = 0; i < combo->count() && combo->currentText() != QLatin1String("Cashier"); ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(users->selectedRoleId.value(), QStringLiteral("role-cashier"));
        // Two locations ticked in the location dialog.
        QTest::mouseClick(test::shown(dialog, "userLocations"), Qt::LeftButton);
        QList<QCheckBox*> ticks;
        QTRY_VERIFY([&] {
            ticks.clear();
            for (QCheckBox* b : window->findChildren<QCheckBox*>(QStringLiteral("tickBox")))
                if (b->isVisible()) ticks << b;
            return ticks.size() == 2;
        }());
        for (QCheckBox* b : ticks) QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(users->selectedLocations.size(), 2);
        save(window, QStringLiteral("locations_1366x768"));
        QTest::mouseClick(test::shown(window, "tickSubmit"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown(window, "tickSubmit"));
        QTest::mouseClick(test::shown(dialog, "allowLogin")->findChild<QAbstractButton*>(), Qt::LeftButton);
        QVERIFY(users->allowLogin.value());
        save(window, QStringLiteral("form_1366x768"));
        SaveButton* saveButton = nullptr;
        for (SaveButton* b : dialog->findChildren<SaveButton*>())
            if (b->isVisible() && b->options().title == QLatin1String("Save")) saveButton = b;
        QVERIFY(saveButton);
        QTest::mouseClick(saveButton, Qt::LeftButton);

        // Saved: the form closed, and the reloaded list shows the new user.
        QTRY_VERIFY(!test::shown(window, "addUserDialog"));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("User Added succesfully")));
        // The rebuilt rows show once the event loop has run their queued show.
        const auto shownCells = [window] {
            QStringList texts;
            for (QLabel* l : window->findChildren<QLabel*>(QStringLiteral("userCell")))
                if (l->isVisible()) texts << l->text();
            return texts;
        };
        QTRY_VERIFY(shownCells().contains(QStringLiteral("Deepa Menon")));
        QVERIFY(shownCells().contains(QStringLiteral("9847001122")));
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("userRow")).size(), 5);
        const UserModel stored = users->users.value().last();
        QCOMPARE(stored.role ? stored.role->name.value_or(QString()) : QString(), QStringLiteral("Cashier"));
        QCOMPARE(stored.locations ? stored.locations->size() : 0, 2);
        save(window, QStringLiteral("added_1366x768"));
    }
};

KEMORA_TEST_MAIN(TestUsersEndToEnd)
}  // namespace tst_users_end_to_end
#include "tst_users_end_to_end.moc"
