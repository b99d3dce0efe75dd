// The top bars by window width and session, the account menu and its sign-out question, and the
// module side menus; windows grabbed offscreen at the large and small sizes.
#include "app/data/models/settings_model.h"
#include "app/helpers/theme_helper.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/landing_side_menu.h"
#include "app/widgets/shell_host.h"
#include "app/widgets/toast_overlay.h"
#include "app/widgets/top_bars.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QVBoxLayout>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_top_bars {

// A signed-in bot, as the installed door reports it.
struct ConnectedBot final : kemora::WhatsappBot {
    // A constant answer: the indicator test installs this over a bar built without a bot, so
    // connecting is the whole change its button has to show.
    bool isConnected() const override { return true; }
    // The co_return makes this a coroutine, which is what gives it a task to return; nothing is
    // sent and both arguments are ignored.
    QCoro::Task<> sendMessage(QString, QString) override { co_return; }
};

using namespace kemora;

namespace {

// Stands in for the shell around the bars. Drawer openings are counted rather than flagged, so a
// second press can be told from the first, and page names are kept in the order they were asked
// for.
struct RecordingShell : ShellHost {
    int drawers = 0;
    QStringList pages;
    void openDrawer() override { ++drawers; }
    void navigateTo(const QString& name) override { pages << name; }
};

// Name and phone are fixed; callers vary the two things the bars are tested on. The role is
// assigned even for an empty list, so such a user has a role that grants nothing rather than no
// role.
UserModel user(bool admin, QStringList permissions) {
    UserModel u;
    u.admin = admin;
    u.name = QStringLiteral("Asha Menon");
    u.phone = QStringLiteral("919876543210");
    UserRoleModel role;
    role.permissions = permissions;
    u.role = role;
    return u;
}

// The entries a user can read, in menu order. Separators and actions without text are left out, so
// a comparison with the result checks wording and order but not the dividers.
QStringList actionTexts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && !a->text().isEmpty()) out << a->text();
    return out;
}

// The first action whose text matches exactly, including case, or null when there is none.
QAction* actionNamed(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

}  // namespace

// QtTest runs init and cleanup around each data row, not once per test function, so a row starts
// with a fresh registry, session and shell record. Whatever a row changes outside these members it
// has to put back itself.
class TestTopBars : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;
    // Built on m_window as its host, so it has to go first: cleanup resets it before the window,
    // and being declared after the window it is also destroyed before it.
    std::unique_ptr<Navigator> m_nav;
    // Bars and buttons are given its address, so it must outlive them; init clears it in place
    // instead of replacing the object.
    RecordingShell m_shell;
    // Set anew by init after the registry is reset; use it only between init and cleanup.
    UserstateController* m_session = nullptr;

    // A window of `width` holding the switching bar over an empty page.
    TopNav* showBar(int width, int height = 768) {
        // A second call in one test deletes the previous window together with its bar. Pointers
        // into the old bar are then dangling, so take the returned bar and look its buttons up
        // again.
        m_window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(m_window.get());
        // Without margins the bar is exactly as wide as the window. Style margins would make it a
        // few pixels narrower, and the rows one pixel either side of a threshold could not be
        // relied on.
        column->setContentsMargins(0, 0, 0, 0);
        auto* bar = new TopNav(&m_shell);
        column->addWidget(bar);
        // The stretch takes the height left over, keeping the bar at its own height along the top
        // edge.
        column->addStretch(1);
        // Sized before it is shown, so the bar is first seen at the width under test and not
        // resized across a threshold on the way.
        m_window->resize(width, height);
        m_window->show();
        // QVERIFY contains a plain return and cannot be used in a function with a result, so a
        // window that never appears is reported as null.
        if (!QTest::qWaitForWindowExposed(m_window.get())) return nullptr;
        // Delivers events still queued by showing, such as layout requests, before the caller
        // measures anything.
        QCoreApplication::processEvents();
        return bar;
    }
    void save(QWidget* w, const QString& file) {
        QCoreApplication::processEvents();
        // On failure QVERIFY returns from this helper only: the test is marked as failed, but the
        // caller carries on with its next line.
        QVERIFY(w->grab().save(QDir(test::screenshotDir()).filePath(file)));
    }

private Q_SLOTS:

    // Toasts stay below the bar, so its buttons can still be pressed while one shows.
    void toastsStayBelowTheBar_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("large bar") << 1366;
        QTest::newRow("small bar") << 600;
    }
    void toastsStayBelowTheBar() {
        QFETCH(int, width);
        TopNav* bar = showBar(width);
        QVERIFY(bar);
        // On the stack, so it is gone before cleanup deletes the window it was given. It exists
        // before the two toasts are raised.
        ToastOverlay overlay(m_window.get());
        snackbarV2(AlertType::info, QStringLiteral("Can't be used right now"));
        snackbarV2(AlertType::success, QStringLiteral("Saved"));
        // The bar's height mapped into the window is the first pixel row beneath it: a bar at the
        // top and 55 high gives 55. A toast starting at exactly 55 is therefore clear of the bar,
        // hence >= below.
        const int barBottom = bar->mapTo(m_window.get(), QPoint(0, bar->height())).y();
        // A bar that had collapsed to no height would let a toast at the very top pass.
        QVERIFY(barBottom >= 40);
        for (QWidget* card : overlay.openCards())
            QVERIFY2(card->geometry().top() >= barBottom,
                     qPrintable(QStringLiteral("toast at %1, bar to %2").arg(card->geometry().top()).arg(barBottom)));
    }

    void init() {
        // Comes before put(), so the session stored next is the one the widgets of this row find.
        Registry::instance().reset();
        m_session = Registry::instance().put<UserstateController>();
        m_session->user.set(user(false, {}));
        m_shell = {};
    }
    void cleanup() {
        // The order matters: the global pointer is cleared before the navigator it names is
        // destroyed, the navigator goes before its host window, and the registry is emptied last,
        // so the session is still registered while the widgets are torn down.
        Navigator::setInstance(nullptr);
        m_nav.reset();
        m_window.reset();
        Registry::instance().reset();
    }

    // The rows sit on both sides of each switch: 767 and 768 for small against large, 1365 and
    // 1366 for the menu button.
    void barFollowsTheWindowWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("menuButton");
        QTest::newRow("767: the small bar") << 767 << true << true;
        QTest::newRow("768: the large bar with a menu button") << 768 << false << true;
        QTest::newRow("1365: still medium") << 1365 << false << true;
        QTest::newRow("1366: no menu button") << 1366 << false << false;
        QTest::newRow("1950: extra large") << 1950 << false << false;
    }
    void barFollowsTheWindowWidth() {
        QFETCH(int, width);
        QFETCH(bool, small);
        QFETCH(bool, menuButton);
        TopNav* nav = showBar(width);
        QVERIFY(nav);
        QCOMPARE(nav->isSmallBar(), small);
        QCOMPARE(nav->bar()->height(), small ? 50 : 55);
        auto* drawer = nav->bar()->findChild<QAbstractButton*>(QStringLiteral("drawerButton"));
        // Absence is tested as well as presence: at 1366 and above the button must not exist at
        // all, not merely be hidden.
        QCOMPARE(drawer != nullptr, menuButton);
        if (drawer) {
            drawer->click();
            QCOMPARE(m_shell.drawers, 1);
        }
        // The small bar has no search box, "Sale" or settings shortcut; the large one has all three.
        QCOMPARE(nav->bar()->findChild<QWidget*>(QStringLiteral("topBarSearch")) != nullptr, !small);
        QCOMPARE(nav->bar()->findChild<QWidget*>(QStringLiteral("saleButton")) != nullptr, !small);
        QCOMPARE(nav->bar()->findChild<QWidget*>(QStringLiteral("settingsButton")) != nullptr, !small);
        // The small bar's title is a logo 40 high, the program's own while no business logo is cached.
        if (small) {
            auto* logo = nav->bar()->findChild<QAbstractButton*>(QStringLiteral("businessLogo"));
            QVERIFY(logo && !logo->icon().isNull());
            QCOMPARE(logo->iconSize().height(), 40);
            logo->click();
            // Two, because the rows with a small bar also have a menu button: its click above made
            // the count 1 and the logo's click adds the second.
            QCOMPARE(m_shell.drawers, 2);
        }
        // Every control of the bar lies inside the window.
        for (QWidget* w : nav->bar()->findChildren<QWidget*>())
            if (w->isVisible())
                QVERIFY2(nav->bar()->rect().contains(QRect(w->mapTo(nav->bar(), QPoint()), w->size())),
                         qPrintable(w->objectName()));
        if (width == 1366 || width == 767) save(m_window.get(), QStringLiteral("widgets_top_bar_%1.png").arg(width));
    }

    // Resizes one living bar, where the other width tests build a new one per width. The inner bar
    // is fetched through bar() after each resize, since a pointer kept from before may belong to
    // the bar that was replaced.
    void crossingAThresholdRebuildsTheBar() {
        TopNav* nav = showBar(1366);
        QVERIFY(!nav->isSmallBar());
        m_window->resize(700, 768);
        QCoreApplication::processEvents();
        QVERIFY(nav->isSmallBar());
        // 900 lies between 768 and 1366, so the way back up ends at the large bar with a menu
        // button, a form this window has not shown yet.
        m_window->resize(900, 768);
        QCoreApplication::processEvents();
        QVERIFY(nav->bar()->findChild<QAbstractButton*>(QStringLiteral("drawerButton")));
    }

    // Either permission is enough by itself, an unrelated one is not, and an administrator needs
    // none: that row's list is empty.
    void qrButtonFollowsTheHrmPermissions_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("shown");
        QTest::newRow("only Generate HRM QR") << false << QStringList{"Generate HRM QR"} << true;
        QTest::newRow("only Manage HRM Module") << false << QStringList{"Manage HRM Module"} << true;
        QTest::newRow("neither") << false << QStringList{"Create Sale"} << false;
        QTest::newRow("an administrator") << true << QStringList{} << true;
    }
    void qrButtonFollowsTheHrmPermissions() {
        QFETCH(bool, admin);
        QFETCH(QStringList, permissions);
        QFETCH(bool, shown);
        // Set before showBar, which builds a new bar for each width, so both are made with this
        // user already in the session.
        m_session->user.set(user(admin, permissions));
        // One width for each kind of bar: 1366 gives the large one, 600 the small.
        for (int width : {1366, 600}) {
            TopNav* nav = showBar(width);
            QCOMPARE(nav->bar()->findChild<QWidget*>(QStringLiteral("qrButton")) != nullptr, shown);
        }
    }

    void repairCaptionAndShortcuts() {
        TopNav* nav = showBar(1366);
        auto* repair = nav->bar()->findChild<QAbstractButton*>(QStringLiteral("repairButton"));
        QCOMPARE(repair->text(), QStringLiteral("Repair"));
        // Filled from the inside out: the labels go into the repair settings and those into the
        // business settings before the session gets the result.
        BusinessSettings settings;
        business_settings_model::RepairModuleSettings repairSettings;
        business_settings_model::RepairLabels labels;
        labels.repair = QStringLiteral("Service Desk");
        repairSettings.labels = labels;
        settings.repairModuleSettings = repairSettings;
        m_session->businessSettings.set(settings);
        // The new bar takes the place of the first, so `repair` must not be used from here on; the
        // button is looked up again.
        nav = showBar(1366);
        QCOMPARE(nav->bar()->findChild<QAbstractButton*>(QStringLiteral("repairButton"))->text(),
                 QStringLiteral("Service Desk"));
        nav->bar()->findChild<QAbstractButton*>(QStringLiteral("settingsButton"))->click();
        QCOMPARE(m_shell.pages, QStringList{QStringLiteral("/settings")});
    }

    void searchBoxSaysItCannotBeUsed() {
        // Made before the click, so that the toast is raised while it is recording.
        test::ToastRecorder toasts;
        TopNav* nav = showBar(1366);
        QWidget* search = nav->bar()->findChild<QWidget*>(QStringLiteral("topBarSearch"));
        // The search box is looked up as a plain QWidget, which has no click(), so a real mouse
        // press and release are sent to it.
        QTest::mouseClick(search, Qt::LeftButton);
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Can't be used right now")});
        // Index 0 exists here: the comparison above leaves the test unless exactly one message was
        // recorded.
        QCOMPARE(toasts.toasts[0].type, AlertType::info);
    }

    void whatsappIndicatorFollowsTheSetting() {
        // The session has no settings document yet, which must give no indicator.
        TopNav* nav = showBar(1366);
        QVERIFY(!nav->bar()->findChild<QWidget*>(QStringLiteral("whatsappIndicator")));
        SettingsModel doc;
        settings_model::Notification notification;
        settings_model::WhatsApp whatsApp;
        whatsApp.isBotActive = true;
        notification.whatsApp = whatsApp;
        doc.notification = notification;
        m_session->settingsModel.set(doc);
        nav = showBar(1366);
        auto* indicator = nav->bar()->findChild<AppbarIconButton*>(QStringLiteral("whatsappIndicator"));
        QVERIFY(indicator);
        // Without a running bot: never connected, so red.
        QCOMPARE(indicator->borderColor(), QColor::fromRgba(0xFFEB6363));
        ConnectedBot bot;
        // The bot is a local and is installed by address, so it has to be uninstalled before this
        // function ends.
        WhatsappBot::install(&bot);
        // The same button has to change colour without the bar being rebuilt. The check polls, so
        // the change may arrive through the event loop.
        QTRY_COMPARE(indicator->borderColor(), QColor::fromRgba(0xFF3BCF88));
        int opened = 0;
        // The hooks are shared by the whole program, and the replacement refers to the local
        // `opened`, so the former hook is kept and put back right after the click.
        const BarAction saved = TopBarHooks::instance().showWhatsappBotStatus;
        TopBarHooks::instance().showWhatsappBotStatus = [&] { ++opened; };
        indicator->click();
        TopBarHooks::instance().showWhatsappBotStatus = saved;
        WhatsappBot::uninstall(&bot);
        // Compared last: a failing QCOMPARE returns at once and would otherwise skip restoring the
        // hook and removing the bot.
        QCOMPARE(opened, 1);
    }

    void accountMenuEntries_data() {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("large") << false << QStringList{"Notifications", "Dark Theme", "Switch Business", "Logout"};
        QTest::newRow("mobile") << true
                                << QStringList{"Notifications", "Dark Theme", "Settings", "Switch Business", "Logout"};
    }
    void accountMenuEntries() {
        QFETCH(bool, mobile);
        QFETCH(QStringList, entries);
        int themes = 0, notifications = 0;
        AccountMenuActions actions;
        actions.userName = [] { return QStringLiteral("Asha Menon"); };
        actions.userPhone = [] { return QStringLiteral("91 98765"); };
        actions.toggleTheme = [&] { ++themes; };
        actions.openNotifications = [&] { ++notifications; };
        // Held by the common base, so the checks below are the same for both kinds. Declared after
        // the counters its actions refer to, it is destroyed before them.
        std::unique_ptr<AccountButtonBase> button;
        if (mobile)
            button = std::make_unique<AccountButtonMobile>(&m_shell, actions);
        else
            button = std::make_unique<AccountButtonLarge>(AccountButtonOptions{}, &m_shell, actions);
        QMenu* menu = button->buildMenu();
        QCOMPARE(actionTexts(menu), entries);
        // "+" and the phone exactly as stored.
        QCOMPARE(menu->findChild<QLabel*>(QStringLiteral("accountPhone"))->text(), QStringLiteral("+91 98765"));
        QCOMPARE(menu->findChild<QLabel*>(QStringLiteral("accountName"))->text(), QStringLiteral("Asha Menon"));
        // Triggering the action runs its handler without opening the menu on screen, where it
        // would wait for a choice.
        actionNamed(menu, QStringLiteral("Dark Theme"))->trigger();
        actionNamed(menu, QStringLiteral("Notifications"))->trigger();
        QCOMPARE(themes, 1);
        QCOMPARE(notifications, 1);
        if (mobile) {
            actionNamed(menu, QStringLiteral("Settings"))->trigger();
            QCOMPARE(m_shell.pages, QStringList{QStringLiteral("/settings")});
        }
    }

    void themeEntryFollowsTheMode() {
        // Uses the session's own actions instead of recording ones, so triggering the entry really
        // switches the theme.
        AccountButtonLarge button({}, &m_shell, AccountMenuActions::session());
        // Read rather than assumed, so the test holds whichever mode it starts in. The entry names
        // the mode it leads to: light now means "Dark Theme" is offered.
        const bool wasLight = getThemeStatus();
        QMenu* menu = button.buildMenu();
        const QString first = wasLight ? QStringLiteral("Dark Theme") : QStringLiteral("Light Theme");
        QVERIFY(actionNamed(menu, first));
        actionNamed(menu, first)->trigger();
        QCOMPARE(getThemeStatus(), !wasLight);
        // The menu is built again, and the entry must now offer the way back.
        QVERIFY(
            actionNamed(button.buildMenu(), wasLight ? QStringLiteral("Light Theme") : QStringLiteral("Dark Theme")));
        m_session->toggleDarkMode();  // back as it was for the other tests
        QCOMPARE(getThemeStatus(), wasLight);
    }

    void logoutAsksWhetherToKeepTheSession_data() {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QString>("answer");
        // A list rather than a bool, so that three outcomes differ: empty when sign-out was not
        // called, {false} for No and {true} for Yes. A second call would show up as a second
        // element.
        QTest::addColumn<QList<bool>>("signOuts");
        // Two kinds of button times three answers make six rows; the answer is the object name of
        // the button to press.
        for (bool mobile : {false, true}) {
            const char* kind = mobile ? "mobile" : "large";
            QTest::addRow("%s Cancel", kind) << mobile << "logoutCancel" << QList<bool>{};
            QTest::addRow("%s No", kind) << mobile << "logoutNo" << QList<bool>{false};
            QTest::addRow("%s Yes", kind) << mobile << "logoutYes" << QList<bool>{true};
        }
    }
    void logoutAsksWhetherToKeepTheSession() {
        QFETCH(bool, mobile);
        QFETCH(QString, answer);
        QFETCH(QList<bool>, signOuts);
        // The navigator's host holds its pages only (no other layout).
        m_window = std::make_unique<QWidget>();
        m_window->resize(mobile ? 600 : 1366, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_nav = std::make_unique<Navigator>(m_window.get(), nullptr);
        // Must be in place before Logout is triggered, as the question is expected to open on this
        // navigator.
        Navigator::setInstance(m_nav.get());
        // A page beneath the question, so that closing it leaves something that is not a dialog on
        // top.
        m_nav->push([] { return new QLabel(QStringLiteral("Home")); });
        QList<bool> got;
        AccountMenuActions actions;
        actions.signOut = [&](bool keep) { got << keep; };
        std::unique_ptr<AccountButtonBase> button;
        if (mobile)
            button = std::make_unique<AccountButtonMobile>(&m_shell, actions, m_window.get());
        else
            button = std::make_unique<AccountButtonLarge>(AccountButtonOptions{}, &m_shell, actions, m_window.get());
        actionNamed(button->buildMenu(), QStringLiteral("Logout"))->trigger();
        // Checked with no wait in between, so the question has to open within the trigger itself.
        QVERIFY(m_nav->isDialogOnTop());
        QWidget* question = m_nav->currentWidget()->findChild<QWidget*>(QStringLiteral("logoutQuestion"));
        QVERIFY(question);
        QCOMPARE(question->width(), mobile ? 540 : 500);
        QCOMPARE(question->findChild<QLabel*>(QStringLiteral("logoutExplanation"))->text(),
                 mobile ? QStringLiteral("By saving your session,\n You will be able to login faster next time")
                        : QStringLiteral("By saving your session.\n You will be able to login faster next time"));
        // A click beside the question does nothing.
        QTest::mouseClick(m_nav->currentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(m_nav->isDialogOnTop());
        if (answer == QLatin1String("logoutYes"))
            save(m_window.get(), QStringLiteral("widgets_logout_question_%1.png").arg(mobile ? 600 : 1366));
        m_nav->currentWidget()->findChild<QAbstractButton*>(answer)->click();
        QVERIFY(!m_nav->isDialogOnTop());
        // Also read straight after the click: the answer has to reach signOut by the time the
        // button's handler returns.
        QCOMPARE(got, signOuts);
    }

    // The last row shows that the flag alone does not decide: at 1000 wide an expanded menu still
    // gets the 100 panel without titles, the same as a collapsed one at 1366.
    void sideMenuWidthAndTitles_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("titles");
        QTest::newRow("large, expanded") << 1366 << true << 260 << true;
        QTest::newRow("large, collapsed") << 1366 << false << 100 << false;
        QTest::newRow("medium, expanded") << 1000 << true << 100 << false;
    }
    void sideMenuWidthAndTitles() {
        QFETCH(int, width);
        QFETCH(bool, expanded);
        QFETCH(int, panel);
        QFETCH(bool, titles);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        int taps = 0;
        const QStringList names{"Dashboard", "Staffs", "Attendance", "Punchings", "Settings"};
        QList<QWidget*> items;
        for (int i = 0; i < names.size(); ++i)
            items << new CustomSideMenuItem(
                names[i], IconKind::user, [&taps] { ++taps; }, i == 1, expanded);
        auto* bar = new CustomSideNavigationBar(items, expanded);
        row->addWidget(bar);
        row->addStretch(1);
        window.resize(width, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(bar->width(), panel);
        // The cast is sound because the loop above put nothing but CustomSideMenuItem in the list.
        // Index 1, "Staffs", is the one created as selected.
        auto* selected = static_cast<CustomSideMenuItem*>(items[1]);
        QVERIFY(selected->isSelected());
        QCOMPARE(selected->showsTitle(), titles);
        QTest::mouseClick(selected, Qt::LeftButton);
        // Pressing the entry that is already selected must still run its callback.
        QCOMPARE(taps, 1);
        // The animation needs a panel that starts at 260, and of the three rows this is the one
        // that has it.
        if (width == 1366 && expanded) {
            QVERIFY(
                window.grab().save(QDir(test::screenshotDir()).filePath(QStringLiteral("widgets_side_menu_1366.png"))));
            // Collapsing narrows the panel to 100 over 200 ms.
            bar->setExpanded(false);
            // Halfway on the animation's own clock (not the machine's): the panel is between the two.
            auto* animation = bar->findChild<QPropertyAnimation*>();
            QVERIFY(animation);
            QCOMPARE(animation->state(), QAbstractAnimation::Running);
            QCOMPARE(animation->duration(), 200);
            // Jumps to 100 of the 200 ms. The bounds below are strict but name no exact width, so
            // they do not depend on the easing curve.
            animation->setCurrentTime(100);
            QVERIFY2(bar->maximumWidth() < 260 && bar->maximumWidth() > 100,
                     QByteArray::number(bar->maximumWidth()).constData());
            // Equal limits pin the width, so the layout cannot give the panel any other size
            // during the animation.
            QCOMPARE(bar->minimumWidth(), bar->maximumWidth());
            // The rest runs in real time; the 10 s limit leaves room for a slow machine, and the
            // check ends as soon as the width is 100.
            QTRY_COMPARE_WITH_TIMEOUT(bar->width(), 100, 10000);
        }
    }
};

KEMORA_TEST_MAIN(TestTopBars)
}  // namespace tst_top_bars
#include "tst_top_bars.moc"
