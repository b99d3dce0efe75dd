// The staff portal's account button: its menu's entries and what each does, and the sign-out
// question that only its own buttons close.
#include "app/widgets/auth_widgets.h"
#include "tests/support/auth_fixture.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/hrm_myportal_landing/widgets/hrm_myportal_app_bar_account_button.h"
#include "app/session/ui/navigation_controller.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_hrm_portal_account_menu {

using kemora::hrm_myportal_landing::HrmMyPortalAppBarAccountButton;

using namespace kemora;
using namespace kemora::test;

// The slots trigger the menu's actions directly, so the menu is never popped up on screen. Each
// slot builds its own AuthFixture; the theme outlives a single slot and has to be put back by the
// one that changes it.
class TestHrmPortalAccountMenu : public QObject {
    Q_OBJECT

    static QAction* entry(QMenu* menu, const QString& caption) {
        // Captions are compared exactly, so the theme entry has to be asked for by the caption it
        // has at that moment. Null means that no entry has the caption.
        for (QAction* a : menu->actions())
            if (a->text() == caption) return a;
        return nullptr;
    }

private Q_SLOTS:
    // The entry offers the theme that is not in use: when getThemeStatus() is true the caption is
    // "Dark Theme", and triggering it must turn the status to false and the caption to "Light
    // Theme".
    void themeEntryNamesTheOtherTheme() {
        AuthFixture f;
        const bool light = getThemeStatus();
        QCOMPARE(HrmMyPortalAppBarAccountButton::entryCaptions(),
                 (QStringList{"Notifications", light ? "Dark Theme" : "Light Theme", "Settings", "Logout"}));
        HrmMyPortalAppBarAccountButton button(f.window.get());
        // Built without a parent, the menu belongs to the test. Declared after the button, it is
        // destroyed before it.
        std::unique_ptr<QMenu> menu(button.buildMenu(nullptr));
        entry(menu.get(), light ? QStringLiteral("Dark Theme") : QStringLiteral("Light Theme"))->trigger();
        QCOMPARE(getThemeStatus(), !light);
        // The captions are worked out anew on each call, so index 1 already shows the flipped name
        // although the menu was built before the switch.
        QCOMPARE(HrmMyPortalAppBarAccountButton::entryCaptions().at(1),
                 light ? QStringLiteral("Light Theme") : QStringLiteral("Dark Theme"));
        f.state->toggleDarkMode();  // back as it was for the other tests
        QCOMPARE(getThemeStatus(), light);
    }

    void entriesOpenTheirPages() {
        AuthFixture f({400, 800});
        // The portal loads today's record and days as it opens.
        f.server.on(QStringLiteral("api/v1/hrm/app/dashboard/report"),
                    ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}), "GET");
        f.server.on(QStringLiteral("api/v1/hrm/app/attendance/get/all"),
                    ScriptedAnswer::json(QJsonObject{
                        {"success", true},
                        {"data", QJsonObject{{"docs", QJsonArray{}}, {"totalDocs", 0}, {"pageNo", 0}, {"limit", 25}}}}),
                    "GET");
        f.window->show();
        // The landing page is the base of the stack: back() from the notifications must return to
        // it, and Settings and Cancel must leave it in place.
        auto landing = f.nav->clearToNamed(QStringLiteral("/hrm-myportal-landing"));
        Q_UNUSED(landing);
        HrmMyPortalAppBarAccountButton button(f.window.get());
        std::unique_ptr<QMenu> menu(button.buildMenu(nullptr));
        QCOMPARE(menu->actions().size(), 4);
        // The caption is passed as the message, so a failure names the entry that lacks its icon.
        for (QAction* a : menu->actions()) QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));

        entry(menu.get(), QStringLiteral("Notifications"))->trigger();
        QVERIFY(waitUntil([&] { return f.nav->currentName() == QLatin1String("/notifications"); }));
        f.nav->back();
        QVERIFY(waitUntil([&] { return f.nav->currentName() == QLatin1String("/hrm-myportal-landing"); }));

        // Without a shell the route is only recorded.
        entry(menu.get(), QStringLiteral("Settings"))->trigger();
        QCOMPARE(Registry::instance().find<NavigationController>()->currentRoute.value(), QStringLiteral("/settings"));
        QCOMPARE(f.nav->currentName(), QStringLiteral("/hrm-myportal-landing"));

        entry(menu.get(), QStringLiteral("Logout"))->trigger();
        QVERIFY(waitUntil([&] { return f.nav->isDialogOnTop(); }));
        // The search starts at the navigator's current widget, which is the dialog's once
        // isDialogOnTop() holds; asking before that wait could search the landing page instead.
        QWidget* question = f.nav->currentWidget()->findChild<QWidget*>(QStringLiteral("hrmPortalLogoutDialog"));
        QVERIFY(question);
        QCOMPARE(question->width(), 360);  // 90 % of the window
        auto* picture = question->findChild<SvgPicture*>(QStringLiteral("logoutPicture"));
        QVERIFY(picture);
        QCOMPARE(picture->asset(), QStringLiteral("assets/svg/exit_svg.svg"));
        QVERIFY(
            test::grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/hrm_portal_logout_400x800.png")));
        QVERIFY(!f.nav->dismissTopDialog());  // a click outside leaves it open
        // The refused dismissal is checked twice, by its return value and by the dialog still
        // being there.
        QVERIFY(f.nav->isDialogOnTop());
        QAbstractButton* cancel = nullptr;
        // Searching by QAbstractButton and text keeps the test independent of the button class the
        // dialog uses.
        for (auto* b : question->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String("Cancel")) cancel = b;
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(waitUntil([&] { return !f.nav->isDialogOnTop(); }));
        QCOMPARE(f.nav->currentName(), QStringLiteral("/hrm-myportal-landing"));
        // Cancelling is silent: the page stays the same and no toast is shown.
        QVERIFY(f.toasts.messages().isEmpty());
    }

    void buttonLooks() {
        AuthFixture f;
        QWidget bar;
        bar.resize(120, 56);
        auto* button = new HrmMyPortalAppBarAccountButton(&bar);
        // In the 56 pixel high bar a 32 pixel button at y = 12 is centred, with 12 pixels left
        // above and below.
        button->move(76, 12);
        QCOMPARE(button->size(), QSize(32, 32));
        // Two points of this picture are compared below. With the button at (76, 12) its centre is
        // (91, 27), so the mark is sampled at (91, 23) and the plain fill at (92, 15), near the
        // top of the circle. Equal colours would mean that no mark was drawn.
        const QImage shot = bar.grab().toImage();
        QVERIFY(shot.save(screenshotDir() + QStringLiteral("/hrm_portal_account_button.png")));
        // The circle's inside is filled and its middle carries the user mark.
        QVERIFY(shot.pixelColor(button->geometry().center() + QPoint(0, -4)) !=
                shot.pixelColor(button->geometry().topLeft() + QPoint(16, 3)));
    }
};

KEMORA_TEST_MAIN(TestHrmPortalAccountMenu)
}  // namespace tst_hrm_portal_account_menu
#include "tst_hrm_portal_account_menu.moc"
