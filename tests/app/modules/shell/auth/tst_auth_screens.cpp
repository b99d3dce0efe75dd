// The sign-in pages in a window at 1366 × 768 and 400 × 800 (offscreen), checked by structure and
// saved as PNG under build/<preset>/screenshots/ for a person to look at.
#include "tests/support/auth_fixture.h"

#include "app/data/theme/themedata.h"
#include "app/helpers/network_connection_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/shell/auth/controllers/business_switch_controller.h"
#include "app/modules/shell/auth/views/auth_pages.h"
#include "app/modules/shell/auth/views/business_switch_dialog.h"
#include "app/modules/shell/auth/views/login_view.h"
#include "app/modules/shell/auth/views/no_internet_dialog.h"
#include "app/modules/shell/kit/views/session_dialogs.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/theme_palette.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QToolButton>
#include <cmath>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_auth_screens {

using kemora::auth::businessSwitchDialog;
using kemora::auth::createLoginView;
using kemora::auth::createVerifyOtpView;
using kemora::auth::ensureAuthController;
using kemora::auth::noInternetDialog;
using kemora::auth::openCountryPicker;
using kemora::auth::openPlatformChooser;
using kemora::shell_kit::exitConfirmDialog;
using kemora::shell_kit::logoutQuestionDialog;
using kemora::shell_kit::passcodeDialog;

using namespace kemora;
using namespace kemora::test;

namespace {
QString shotPath(const QString& name) {
    const QString dir = kemora::test::screenshotDir();
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

QImage shoot(QWidget* window, const QString& name) {
    const QImage image = kemora::test::grabSettled(window);
    image.save(shotPath(name));
    return image;
}

// WCAG's relative luminance and contrast ratio.
double luminanceOf(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double contrastOf(QRgb a, QRgb b) {
    const double la = luminanceOf(a), lb = luminanceOf(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A label's text against what is behind it, read from the grabbed picture: the commonest colour of
// its area is the background, the pixel that stands out most from it is the ink.
double inkContrast(const QImage& shot, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y) | 0xFF000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) std::tie(most, background) = std::make_pair(it.value(), it.key());
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) best = std::max(best, contrastOf(background, it.key()));
    return best;
}

bool visibleChild(QWidget* root, const char* name) {
    auto* w = root->findChild<QWidget*>(QString::fromLatin1(name));
    return w && w->isVisibleTo(root);
}
}  // namespace

class TestAuthScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loginPage_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("layout");
        QTest::newRow("1366x768") << QSize(1366, 768) << "LoginLargeScreen";
        QTest::newRow("400x800") << QSize(400, 800) << "LoginMobileView";
    }
    void loginPage() {
        QFETCH(QSize, size);
        QFETCH(QString, layout);
        AuthFixture f(size);
        f.window->show();
        f.nav->push([] { return createLoginView(); });
        QWidget* w = f.window.get();
        // The page is built and shown on the next turns of the event loop.
        // (The layout for the window's width may be built after a first one.)
        QTRY_VERIFY(visibleChild(w, layout.toLatin1().constData()));
        QTRY_VERIFY(visibleChild(w, "phoneField"));
        QTRY_VERIFY(visibleChild(w, "countryCodeField"));
        QTRY_VERIFY(visibleChild(w, "continueButton"));
        QTRY_COMPARE(visibleChild(w, "welcomePanel"), size.width() >= 768);
        auto* phone = w->findChild<QWidget*>(QStringLiteral("phoneField"));
        auto* code = w->findChild<QWidget*>(QStringLiteral("countryCodeField"));
        auto* go = w->findChild<QWidget*>(QStringLiteral("continueButton"));
        // The code sits left of the number on one row; Continue below them, inside the window.
        const QRect phoneRect(phone->mapTo(w, QPoint()), phone->size());
        const QRect codeRect(code->mapTo(w, QPoint()), code->size());
        const QRect goRect(go->mapTo(w, QPoint()), go->size());
        QVERIFY(codeRect.right() < phoneRect.left());
        // The code's drop-down arrow stands at the field's right edge.
        auto* arrow = code->findChild<QWidget*>(QStringLiteral("countryCodeArrow"));
        QVERIFY(arrow);
        QVERIFY(code->width() - arrow->geometry().right() <= 14);
        QVERIFY(qAbs(codeRect.center().y() - phoneRect.center().y()) < 6);
        QVERIFY(goRect.top() > phoneRect.bottom());
        QVERIFY(w->rect().contains(goRect));
        QCOMPARE(go->height(), 45);
        if (size.width() >= 768) QVERIFY(phoneRect.left() > size.width() / 2);
        const QImage shot = shoot(w, QStringLiteral("auth_login_%1x%2").arg(size.width()).arg(size.height()));
        QCOMPARE(shot.size(), size);
    }

    // The device page: a tenth of the window's height above the picture; the user's picture opens
    // the account menu, each entry with its icon, the theme entry naming the other theme.
    void devicePage_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    void devicePage() {
        QFETCH(QSize, size);
        AuthFixture f(size);
        f.window->show();
        UserDeviceModel device;
        device.isBlacklisted = false;
        device.isWhitelisted = false;
        f.nav->push([device] { return auth::createDeviceUnauthorisedView(device); });
        QWidget* w = f.window.get();
        QTRY_VERIFY(visibleChild(w, "deviceTitle"));
        QTRY_COMPARE(w->findChild<QWidget*>(QStringLiteral("deviceTopGap"))->height(), qRound(size.height() * 0.1));
        auto* account = qobject_cast<QToolButton*>(w->findChild<QWidget*>(QStringLiteral("accountMenu")));
        QVERIFY(account);
        QVERIFY(account->text().isEmpty() || account->toolButtonStyle() == Qt::ToolButtonIconOnly);
        QVERIFY(!account->icon().isNull());
        shoot(w, QStringLiteral("auth_device_%1x%2").arg(size.width()).arg(size.height()));

        QTest::mouseClick(account, Qt::LeftButton);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QStringList entries;
        for (QAction* a : menu->actions()) {
            entries << a->text();
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        }
        const bool light = getThemeStatus();
        QCOMPARE(entries, (QStringList{light ? "Dark Theme" : "Light Theme", "Switch Business", "Logout"}));
        shoot(menu, QStringLiteral("auth_device_menu_%1x%2").arg(size.width()).arg(size.height()));
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(getThemeStatus(), !light);
        f.state->toggleDarkMode();
        QCOMPARE(getThemeStatus(), light);
    }

    // The demo's sign-in line shows under the form only when the demo says its number and code and
    // the server is on this computer; never for a real server, nor for anything but digits. The staff
    // portal's sign-in names the demo's staff member, or nobody when the demo names none.
    void demoSignInLine_data() {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("userType");
        QTest::addColumn<QString>("shown");  // empty: no line
        const QString line =
            QStringLiteral("Demo business on this computer: sign in with 9000000001 and the code 123456");
        const QString office = QStringLiteral("kemora_user"), portal = QStringLiteral("kemora_hrm_user");
        QTest::newRow("demo on loopback")
            << QByteArray("9000000001 123456") << "http://127.0.0.1:8765/api/v1" << office << line;
        QTest::newRow("demo on localhost")
            << QByteArray(" 9000000001  123456 ") << "http://localhost:8765/api/v1" << office << line;
        QTest::newRow("real server") << QByteArray("9000000001 123456") << "https://api.kemora.example/api/v1" << office
                                     << QString();
        QTest::newRow("server of another machine")
            << QByteArray("9000000001 123456") << "http://192.168.1.20:8765/api/v1" << office << QString();
        QTest::newRow("not the demo") << QByteArray() << "http://127.0.0.1:8765/api/v1" << office << QString();
        QTest::newRow("not digits") << QByteArray("<b>9000000001</b> 123456") << "http://127.0.0.1:8765/api/v1"
                                    << office << QString();
        QTest::newRow("a code alone") << QByteArray("123456") << "http://127.0.0.1:8765/api/v1" << office << QString();
        QTest::newRow("back office of a demo with staff")
            << QByteArray("9000000001 123456 9000000011") << "http://127.0.0.1:8765/api/v1" << office << line;
        QTest::newRow("staff portal")
            << QByteArray("9000000001 123456 9000000011") << "http://127.0.0.1:8765/api/v1" << portal
            << QStringLiteral("Demo business on this computer: sign in with 9000000011 and the code 123456");
        QTest::newRow("staff portal, no staff named")
            << QByteArray("9000000001 123456") << "http://127.0.0.1:8765/api/v1" << portal << QString();
        QTest::newRow("staff portal, not digits")
            << QByteArray("9000000001 123456 staff") << "http://127.0.0.1:8765/api/v1" << portal << QString();
    }
    void demoSignInLine() {
        QFETCH(QByteArray, setting);
        QFETCH(QString, server);
        QFETCH(QString, userType);
        QFETCH(QString, shown);
        const QByteArray before = qgetenv("KEMORA_DEMO_SIGN_IN");
        auto restore = qScopeGuard([before] {
            if (before.isEmpty())
                qunsetenv("KEMORA_DEMO_SIGN_IN");
            else
                qputenv("KEMORA_DEMO_SIGN_IN", before);
            installation::reset();
        });
        if (setting.isEmpty())
            qunsetenv("KEMORA_DEMO_SIGN_IN");
        else
            qputenv("KEMORA_DEMO_SIGN_IN", setting);
        for (const QSize size : {QSize(1366, 768), QSize(400, 800)}) {
            AuthFixture f(size);
            installation::setApiBaseUrl(server);  // after the fixture, which points at its own server
            QCOMPARE(auth::demoSignInText(userType), shown);
            f.window->show();
            f.nav->push([] { return createLoginView(); });
            QWidget* w = f.window.get();
            QTRY_VERIFY(visibleChild(w, "continueButton"));
            // The platform chosen on the page (the line follows a change of it).
            ensureAuthController()->userType.set(userType);
            QLabel* line = nullptr;
            for (QLabel* l : w->findChildren<QLabel*>(QStringLiteral("demoSignInLine")))
                if (l->parentWidget()->isVisible()) line = l;
            QVERIFY(line);
            QCOMPARE(line->isVisibleTo(w), !shown.isEmpty());
            if (shown.isEmpty()) continue;
            QCOMPARE(line->text(), shown);
            // Under the number, inside the window.
            QWidget* number = nullptr;
            for (QWidget* b : w->findChildren<QWidget*>(QStringLiteral("phoneField")))
                if (b->isVisible()) number = b;
            QVERIFY(number);
            QTRY_VERIFY(line->mapTo(w, QPoint()).y() > number->mapTo(w, QPoint()).y() + number->height());
            QVERIFY(w->rect().contains(QRect(line->mapTo(w, QPoint()), line->size())));
            if (QByteArray(QTest::currentDataTag()) == "demo on loopback")
                shoot(w, QStringLiteral("auth_login_demo_%1x%2").arg(size.width()).arg(size.height()));
            if (QByteArray(QTest::currentDataTag()) == "staff portal")
                shoot(w, QStringLiteral("auth_login_demo_staff_%1x%2").arg(size.width()).arg(size.height()));
        }
    }

    void windowSizeForTheScreen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        QTest::newRow("roomy screen") << QSize(1920, 1040) << QSize(1366, 800);
        QTest::newRow("1366 x 768 less a panel") << QSize(1366, 740) << QSize(1366, 740);
        QTest::newRow("narrower than 1366") << QSize(1280, 1024) << QSize(1280, 800);
        QTest::newRow("small screen") << QSize(800, 600) << QSize(800, 600);
        QTest::newRow("no screen known") << QSize() << QSize(1366, 800);
    }
    void windowSizeForTheScreen() {
        QFETCH(QSize, available);
        QFETCH(QSize, size);
        QCOMPARE(MyApp::initialWindowSize(available), size);
    }

    // The program's own window opens inside the free area of its screen (the offscreen screen is
    // smaller than 1366 × 800).
    void windowOpensWithinTheScreen() {
        ProgramAuthFixture f;
        MyApp app;
        app.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        const QRect free = app.window()->screen()->availableGeometry();
        QVERIFY2(free.contains(app.window()->frameGeometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                                              .arg(app.window()->width())
                                                                              .arg(app.window()->height())
                                                                              .arg(free.width())
                                                                              .arg(free.height())));
    }

    // Start-up work the first screen does not need waits for the window's first paint, and runs once.
    void workAfterTheFirstPaint() {
        ProgramAuthFixture f;
        MyApp app;
        struct PaintCount : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) ++paints;
                return false;
            }
        } count;
        app.window()->installEventFilter(&count);
        int runs = 0, paintsBefore = -1;
        app.afterFirstPaint([&] {
            ++runs;
            paintsBefore = count.paints;
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);  // not shown, not painted: nothing yet
        app.window()->show();
        QTRY_COMPARE(runs, 1);
        QVERIFY2(paintsBefore >= 1, qPrintable(QString::number(paintsBefore)));
        app.window()->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    // The platform's connectivity events (whose backend brings eight libraries) start once the
    // program's window is painted, not at a time after the start that a slow machine outruns.
    void connectivityEventsStartAfterTheFirstPaint() {
        ProgramAuthFixture f;
        struct Events : ConnectivityEvents {
            int starts = 0;
            void start() override { ++starts; }
        };
        auto owned = std::make_unique<Events>();
        Events* events = owned.get();
        Registry::instance().putPermanent<NetworkManager>([&] { return new NetworkManager(std::move(owned)); });
        MyApp app;
        QCoreApplication::processEvents();
        QCOMPARE(events->starts, 0);  // not painted yet
        app.window()->show();
        QTRY_COMPARE(events->starts, 1);
        app.window()->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(events->starts, 1);
    }

    // The program's first screen: drawn in the Rubik family's own faces, there before the first paint;
    // the medium and semibold families come once that paint is over. Saved at the program's size and
    // a small one (the start's faces must leave these pictures as they were).
    void firstScreenAndItsFaces_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    void firstScreenAndItsFaces() {
        QFETCH(QSize, size);
        ProgramAuthFixture f;
        MyApp app;
        QMainWindow* w = app.window();
        w->setWindowState(Qt::WindowNoState);
        w->resize(size);
        for (const int weight : {400, 700}) {
            QFont font(ThemeConfig::loadBundledFonts());
            font.setWeight(QFont::Weight(weight));
            const QFontInfo info(font);
            QCOMPARE(info.family(), QStringLiteral("Rubik"));
            QCOMPARE(info.weight(), weight);
        }
        w->show();
        QTRY_VERIFY(QFontDatabase::families().contains(QStringLiteral("Rubik Medium")) &&
                    QFontDatabase::families().contains(QStringLiteral("Rubik SemiBold")));
        const QImage shot = shoot(w, QStringLiteral("first_screen_%1x%2").arg(size.width()).arg(size.height()));
        QCOMPARE(shot.size(), size);
    }

    // Rubik is the program's font: a text that names no font (a menu entry, a toast) is drawn in it.
    void programFontIsRubik() {
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        ProgramAuthFixture f;
        MyApp app;
        QLabel plain(QStringLiteral("Dashboard"));
        QCOMPARE(QFontInfo(plain.font()).family(), QStringLiteral("Rubik"));
    }

    // Every dialog drawn on the shared card: the card takes the theme's surface (white in the light
    // theme, the dark set's colour 2 in the dark one) and every text on it can be read.
    void dialogsReadableInBothThemes_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("dialog");
        for (const bool dark : {false, true})
            for (const char* name : {"countryPicker", "platformChooser", "exitConfirmDialog", "logoutQuestion",
                                     "passcodeDialog", "noInternetDialog", "businessSwitchDialog"})
                QTest::addRow("%s %s", dark ? "dark" : "light", name) << dark << QString::fromLatin1(name);
    }
    void dialogsReadableInBothThemes() {
        QFETCH(bool, dark);
        QFETCH(QString, dialog);
        const test::ThemePalette theme(dark);
        AuthFixture f({1366, 768});
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.nav->push([] { return new QLabel(QStringLiteral("page")); });
        BusinessSwitchController businesses;
        BusinessModel shop;
        shop.name = QStringLiteral("Demo Traders");
        shop.branches = 2;
        businesses.businesses.assign({shop});
        const QHash<QString, std::function<QWidget*()>> factories{
            {"exitConfirmDialog", [] { return exitConfirmDialog(); }},
            {"logoutQuestion", [&f] { return logoutQuestionDialog(f.state); }},
            {"passcodeDialog", [&f] { return passcodeDialog(f.state, true); }},
            {"noInternetDialog", [] { return noInternetDialog(nullptr); }},
            {"businessSwitchDialog", [&businesses] { return businessSwitchDialog(&businesses); }}};
        if (dialog == QLatin1String("countryPicker"))
            openCountryPicker(nullptr);
        else if (dialog == QLatin1String("platformChooser"))
            openPlatformChooser(nullptr);
        else
            auto shown = f.nav->showDialog(factories.value(dialog));
        QWidget* card = nullptr;
        QTRY_VERIFY((card = [&]() -> QWidget* {
            for (QWidget* w : f.window->findChildren<QWidget*>())
                if (w->objectName().startsWith(dialog) && w->isVisible()) return w;
            return nullptr;
        }()));
        const QImage shot = grabSettled(card);
        const QColor surface = dark ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
        QCOMPARE(QColor(shot.pixel(4, shot.height() / 2)).name(), surface.name());
        int texts = 0;
        for (QLabel* label : card->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty()) continue;
            const QRect area(label->mapTo(card, QPoint(0, 0)), label->size());
            const double ratio = inkContrast(shot, area.intersected(shot.rect()));
            // 2.5: the passcode dialog's orange "Alert" title on white is 2.8; black on the dark card was 1.2.
            QVERIFY2(ratio >= 2.5, qPrintable(QStringLiteral("\"%1\": contrast %2").arg(label->text()).arg(ratio)));
            ++texts;
        }
        QVERIFY(texts > 0);
        shoot(card, QStringLiteral("auth_dialog_%1_%2").arg(dialog, dark ? "dark" : "light"));
    }

    // The small page's card fills the width within its margins (at most 450), not its content's width.
    void smallSessionCardWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cardWidth");
        QTest::newRow("400 wide") << 400 << 370;
        QTest::newRow("700 wide") << 700 << 450;
    }
    void smallSessionCardWidth() {
        QFETCH(int, width);
        QFETCH(int, cardWidth);
        AuthFixture f({width, 800});
        f.storeSessions({session("u1", "kemora_user", "k1", false, "b1", QStringLiteral("Asha"))});
        f.window->show();
        f.nav->pushNamed(QStringLiteral("/auth"));
        AuthFixture::settle(Registry::instance().find<AuthController>());
        QWidget* card = nullptr;
        QTRY_VERIFY((card = f.window->findChild<QWidget*>(QStringLiteral("sessionCard"))) && card->isVisible());
        QVERIFY(f.window->findChild<QWidget*>(QStringLiteral("UsersSessionSmallScreenView")));
        QCOMPARE(f.window->width(), width);
        QTRY_COMPARE(card->width(), cardWidth);
        QVERIFY(card->height() > 600);
        shoot(f.window.get(), QStringLiteral("auth_sessions_%1x800").arg(width));
    }

    // Tapping a saved session rebuilds the card from inside the row's own click: the old card (and
    // the row in it) must outlive that event, hidden at once and deleted back in the event loop.
    void tappedRowRetiresItsCard_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("large") << 1366;
        QTest::newRow("small") << 600;
    }
    void tappedRowRetiresItsCard() {
        QFETCH(int, width);
        AuthFixture f({width, 800});
        f.storeSessions({session("u1", "kemora_user", "k1", false, "b1", QStringLiteral("Asha"))});
        f.window->show();
        f.nav->pushNamed(QStringLiteral("/auth"));
        auto* c = Registry::instance().find<AuthController>();
        AuthFixture::settle(c);
        QWidget* row = nullptr;
        QTRY_VERIFY((row = f.window->findChild<QWidget*>(QStringLiteral("sessionRow"))) && row->isVisible());
        QPointer<QWidget> oldCard(f.window->findChild<QWidget*>(QStringLiteral("sessionCard")));
        QPointer<QWidget> tapped(row);
        QVERIFY(oldCard);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        // The tap started the sign-in (the card rebuilt for the loading state) ...
        QVERIFY(c->isLoading.value());
        // ... and the tapped card is still there, out of sight, until the event loop deletes it.
        QVERIFY(oldCard);
        QVERIFY(tapped);
        QVERIFY(!oldCard->isVisible());
        QTRY_VERIFY(!oldCard);
        AuthFixture::settle(c);
    }

    void codeAndSessionPages() {
        AuthFixture f({1366, 768});
        f.storeSessions({session("u1", "kemora_user", "k1", false, "b1", QStringLiteral("Asha")),
                         session("u2", "kemora_hrm_user", "k2", false, "b1", QStringLiteral("9000000011")),
                         session("u3", "other", "", false, "b1", QStringLiteral("Old"))});
        f.window->show();
        f.nav->pushNamed(QStringLiteral("/auth"));
        auto* c = Registry::instance().find<AuthController>();
        AuthFixture::settle(c);
        QWidget* w = f.window.get();
        QTRY_COMPARE(w->findChildren<QWidget*>(QStringLiteral("sessionRow")).size(), 3);
        QVERIFY(!visibleChild(w, "loadingOverlay"));
        auto* card = w->findChild<QWidget*>(QStringLiteral("sessionCard"));
        QCOMPARE(card->size(), QSize(450, 450));
        QStringList badges;
        for (auto* b : w->findChildren<QLabel*>(QStringLiteral("badge"))) badges << b->text();
        QCOMPARE(badges, (QStringList{"ERP", "HRM", "Expired"}));
        shoot(w, QStringLiteral("auth_sessions_1366x768"));

        c->phoneController.setText(QStringLiteral("9000000001"));
        f.nav->push([] { return createVerifyOtpView(); });
        // The page is built and shown on the next turns of the event loop.
        QTRY_VERIFY(visibleChild(w, "otpBoxes"));
        QTRY_VERIFY(visibleChild(w, "countdownRow"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("enteredNumber"))->text(), QStringLiteral("+91 9000000001"));
        shoot(w, QStringLiteral("auth_code_1366x768"));
    }

    // The code page takes the typing as soon as it shows (the focus was in the number field of the
    // page before), and a pasted code fills the boxes.
    void codePageTakesTypingAndPaste_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("code");
        QTest::newRow("whole code") << "123456"
                                    << "123456";
        QTest::newRow("with a space") << " 123 456\n"
                                      << "123456";
        QTest::newRow("part of a code") << "12-34"
                                        << "1234";
        QTest::newRow("not a code") << "code: 12"
                                    << "";
    }
    void codePageTakesTypingAndPaste() {
        QFETCH(QString, pasted);
        QFETCH(QString, code);
        AuthFixture f({1366, 768});
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.nav->push([] { return createLoginView(); });
        QWidget* w = f.window.get();
        auto* number = w->findChild<QWidget*>(QStringLiteral("phoneField"))->findChild<QLineEdit*>();
        number->setFocus();
        QTRY_VERIFY(number->hasFocus());
        f.nav->push([] { return createVerifyOtpView(); });
        QWidget* boxes = nullptr;
        QTRY_VERIFY((boxes = w->findChild<QWidget*>(QStringLiteral("otpBoxes"))) && boxes->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), boxes);
        auto* c = Registry::instance().find<AuthController>();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(c->otpController.text.value(), QStringLiteral("7"));
        QTest::keyClick(boxes, Qt::Key_Backspace);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(c->otpController.text.value(), code);
    }

    // A number pasted as people write it keeps its digits, without the dialling code chosen beside
    // the field; what cannot be a number is refused aloud.
    void phoneNumberPaste_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("refused");
        QTest::newRow("with the dialling code") << "+91 98470 00011"
                                                << "9847000011" << false;
        QTest::newRow("dashes") << "98470-00011"
                                << "9847000011" << false;
        QTest::newRow("brackets") << "(984) 700 0011"
                                  << "9847000011" << false;
        QTest::newRow("another dialling code") << "+1 555 0100"
                                               << "15550100" << false;
        QTest::newRow("letters") << "call 98470"
                                 << "" << true;
    }
    void phoneNumberPaste() {
        QFETCH(QString, pasted);
        QFETCH(QString, number);
        QFETCH(bool, refused);
        AuthFixture f({1366, 768});
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.nav->push([] { return createLoginView(); });
        auto* edit = f.window->findChild<QWidget*>(QStringLiteral("phoneField"))->findChild<QLineEdit*>();
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        auto* c = Registry::instance().find<AuthController>();
        QCOMPARE(c->phoneController.text.value(), number);
        QCOMPARE(edit->text(), number);
        QCOMPARE(f.toasts.messages().contains(QStringLiteral("Please enter a valid Phone Number")), refused);
    }
};

KEMORA_TEST_MAIN(TestAuthScreens)
}  // namespace tst_auth_screens
#include "tst_auth_screens.moc"
