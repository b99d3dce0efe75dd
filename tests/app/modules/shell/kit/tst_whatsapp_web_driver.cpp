// The WhatsApp bot's browser plugin driving real QtWebEngine against a stand-in WhatsApp Web page
// served on loopback: QR sign-in, the sign-in kept in the profile folder, pairing codes, the profile
// held by one browser at a time, sends that reach the page, and logout. Without the plugin (a build
// without QtWebEngine) the program keeps the unavailable driver.
#include "tests/support/auth_fixture.h"

#include "app/modules/shell/kit/controllers/whatsapp_bot_controller.h"
#include "app/modules/shell/kit/controllers/whatsapp_web_driver.h"
#include "app/platform/plugins/whatsapp_web_plugin.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace tst_whatsapp_web_driver {

using namespace kemora;
using namespace kemora::test;

// A browser start takes seconds on a busy two-core machine; these bound a hang, not the speed.
constexpr int kStart = 120000;
constexpr int kStep = 60000;

// A profile folder of a test's own. The engine may still write its last files just after a browser
// closes, so the folder is removed once nothing writes there any more.
class ProfileFolder {
public:
    ProfileFolder() { m_dir.setAutoRemove(false); }
    ~ProfileFolder() {
        const QString path = m_dir.path();
        waitUntil([&] { return QDir(path).removeRecursively(); }, kStep);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// What the phone has done, as the stand-in page asks for it.
struct Phone {
    QString qr = QStringLiteral("2@first-code");
    bool scanned = false;
    QString code;
    bool linked = false;
    bool revoked = false;
};

// Serves the stand-in page and answers its questions from `phone`.
void servePage(TestServer& server, Phone& phone) {
    QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") +
               QStringLiteral("/tests/app/modules/shell/kit/whatsapp_web_standin.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    const auto html = ScriptedAnswer::raw(page, 200, "text/html; charset=utf-8");
    server.on(QStringLiteral("/"), html);
    server.on(QStringLiteral("/send"), html);
    server.on(QStringLiteral("/state"), [&phone](const RecordedRequest&) {
        return ScriptedAnswer::json(QJsonObject{{QStringLiteral("qr"), phone.qr},
                                                {QStringLiteral("scanned"), phone.scanned},
                                                {QStringLiteral("code"), phone.code},
                                                {QStringLiteral("linked"), phone.linked},
                                                {QStringLiteral("revoked"), phone.revoked}});
    });
    for (const QString& path : {QStringLiteral("/pair"), QStringLiteral("/sent"), QStringLiteral("/logout")})
        server.on(path, ScriptedAnswer::json(QJsonObject{}), "POST");
}

// The stand-in page on loopback, the phone it asks, and a profile folder (removed after the drivers
// a test makes, which are declared after it).
struct PageFixture {
    TestServer server;
    Phone phone;
    ProfileFolder folder;
    explicit PageFixture(bool scanned = false) {
        phone.scanned = scanned;
        servePage(server, phone);
    }
    QUrl home() const { return QUrl(server.baseUrl().toString() + QStringLiteral("/")); }
};

// One start of a driver, with everything its callbacks reported.
struct Start {
    QList<WhatsappEvent> events;
    QStringList qrCodes;
    QStringList linkCodes;
    std::shared_ptr<std::optional<QString>> result = std::make_shared<std::optional<QString>>();
};

QCoro::Task<> keep(QCoro::Task<QString> task, std::shared_ptr<std::optional<QString>> into) {
    *into = co_await std::move(task);
}

template <class T>
QCoro::Task<> keepValue(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> into) {
    *into = co_await std::move(task);
}

QCoro::Task<> keepDone(QCoro::Task<> task, std::shared_ptr<bool> done) {
    co_await std::move(task);
    *done = true;
}

std::unique_ptr<Start> startDriver(WhatsappWebDriver& driver, const QString& folder, bool headless = true,
                                   std::optional<QString> pairingPhone = std::nullopt) {
    auto start = std::make_unique<Start>();
    Start* s = start.get();
    WhatsappConnectOptions options;
    options.browserDir = folder + QStringLiteral("/browser");
    options.sessionDir = folder;
    options.headless = headless;
    options.pairingPhone = std::move(pairingPhone);
    options.onEvent = [s](WhatsappEvent e) { s->events << e; };
    options.onQrCode = [s](const QString& qr) { s->qrCodes << qr; };
    options.onLinkCode = [s](const QString& code) { s->linkCodes << code; };
    auto running = keep(driver.connect(std::move(options)), s->result);
    Q_UNUSED(running);
    return start;
}

// True when the events hold `wanted` in this order (others may come between).
bool inOrder(const QList<WhatsappEvent>& events, const QList<WhatsappEvent>& wanted) {
    qsizetype at = 0;
    for (WhatsappEvent e : events)
        if (at < wanted.size() && e == wanted[at]) ++at;
    return at == wanted.size();
}

int shownBrowserWindows() {
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QWebEngineView")) ++shown;
    return shown;
}

class TestWhatsappWebDriver : public QObject {
    Q_OBJECT

    plugins::WhatsappWebDriverPlugin* m_plugin = nullptr;
    QString m_skip;

    // The plugin, or a skip saying why there is none.
    plugins::WhatsappWebDriverPlugin* plugin() {
        if (!m_plugin && m_skip.isEmpty()) {
            const QString folder = qEnvironmentVariable("KEMORA_WHATSAPP_WEB_PLUGIN_DIR");
            if (folder.isEmpty())
                m_skip = QStringLiteral(
                    "the WhatsApp Web plugin is not built: QtWebEngine (qt6-webengine-dev) "
                    "was not found when this build was configured");
            else if (!(m_plugin = whatsapp_web::loadPlugin(folder)))
                m_skip = QStringLiteral("FAIL");
        }
        return m_plugin;
    }

private Q_SLOTS:
    void initTestCase() {
        // The browser runs as root in CI, without a GPU and without a window system.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu --disable-software-rasterizer");
        qputenv("QT_QUICK_BACKEND", "software");
    }

#define NEED_PLUGIN()                                                                   \
    do {                                                                                \
        if (!plugin()) {                                                                \
            QVERIFY2(m_skip != QLatin1String("FAIL"), "the built plugin did not load"); \
            QSKIP(qPrintable(m_skip));                                                  \
        }                                                                               \
    } while (false)

    // No plugin in the folder (or a file there that is none): the program keeps its unavailable
    // driver, whose start says so.
    void missingPluginKeepsTheUnavailableDriver_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("not a plugin") << QByteArray("not a library");
    }
    void missingPluginKeepsTheUnavailableDriver() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        if (!content.isEmpty()) {
            QVERIFY(test::writeFile(dir.filePath(whatsapp_web::pluginFileName()), content));
        }
        QCOMPARE(whatsapp_web::loadPlugin(dir.path()), nullptr);
        // The test runner's folder holds no plugin: the program's own lookup finds none there either.
        QVERIFY(!QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(whatsapp_web::pluginFileName())));
        auto driver = whatsapp_web::create();
        auto result = std::make_shared<std::optional<QString>>();
        auto running = keep(driver->connect(WhatsappConnectOptions{}), result);
        QTRY_VERIFY(result->has_value());
        QCOMPARE(**result, whatsapp_web::unavailableText());
        QVERIFY(!driver->isConnected());
    }

    // The page's QR codes reach the bot as they change; the scan signs in; the window shows only when
    // asked for. The next start on the same folder is signed in without a code.
    void signsInByQrAndKeepsTheSignIn_data() {
        QTest::addColumn<bool>("headless");
        QTest::newRow("headless") << true;
        QTest::newRow("window") << false;
    }
    void signsInByQrAndKeepsTheSignIn() {
        QFETCH(bool, headless);
        NEED_PLUGIN();
        PageFixture page;
        {
            auto driver = m_plugin->createDriver(page.home());
            auto start = startDriver(*driver, page.folder.path(), headless);
            QTRY_COMPARE_WITH_TIMEOUT(start->qrCodes, QStringList{page.phone.qr}, kStart);
            QCOMPARE(shownBrowserWindows(), headless ? 0 : 1);
            page.phone.qr = QStringLiteral("2@second-code");
            QTRY_COMPARE_WITH_TIMEOUT(start->qrCodes, (QStringList{QStringLiteral("2@first-code"), page.phone.qr}),
                                      kStep);
            QVERIFY(!start->result->has_value());
            QVERIFY(!driver->isConnected());
            page.phone.scanned = true;
            QTRY_VERIFY_WITH_TIMEOUT(start->result->has_value(), kStep);
            QCOMPARE(**start->result, QString());
            QVERIFY(driver->isConnected());
            QVERIFY(inOrder(start->events, {WhatsappEvent::initializing, WhatsappEvent::connectingChrome,
                                            WhatsappEvent::connectingWhatsapp, WhatsappEvent::waitingForLogin,
                                            WhatsappEvent::waitingForQrScan, WhatsappEvent::authenticated,
                                            WhatsappEvent::connecting, WhatsappEvent::connected}));
            driver->closeBrowser();
            QVERIFY(!driver->isConnected());
            QCOMPARE(shownBrowserWindows(), 0);
        }
        // The phone would still sign a new page in: the kept profile must not need it.
        page.phone.scanned = false;
        auto driver = m_plugin->createDriver(page.home());
        auto again = startDriver(*driver, page.folder.path(), headless);
        QTRY_VERIFY_WITH_TIMEOUT(again->result->has_value(), kStart);
        QCOMPARE(**again->result, QString());
        QVERIFY(again->qrCodes.isEmpty());
        QVERIFY(inOrder(again->events, {WhatsappEvent::waitingForLogin, WhatsappEvent::connected}));
        QVERIFY(!again->events.contains(WhatsappEvent::waitingForQrScan));
        QVERIFY(!again->events.contains(WhatsappEvent::authenticated));
    }

    // Sign-in by phone number: the number goes into the page's form, its codes reach the bot (a
    // changed code is announced), and the phone's link signs in.
    void signsInByPairingCode() {
        NEED_PLUGIN();
        PageFixture page;
        auto driver = m_plugin->createDriver(page.home());
        auto start = startDriver(*driver, page.folder.path(), true, QStringLiteral("+91 98765-43210"));
        QTRY_COMPARE_WITH_TIMEOUT(page.server.requestsTo(QStringLiteral("/pair")).size(), 1, kStart);
        QCOMPARE(page.server.requestsTo(QStringLiteral("/pair")).first().json()[QStringLiteral("number")].toString(),
                 QStringLiteral("+919876543210"));
        page.phone.code = QStringLiteral("ABCD1234");
        QTRY_COMPARE_WITH_TIMEOUT(start->linkCodes, QStringList{page.phone.code}, kStep);
        QVERIFY(start->events.contains(WhatsappEvent::waitingForPhoneLink));
        QVERIFY(start->qrCodes.isEmpty());
        page.phone.code = QStringLiteral("WXYZ5678");
        QTRY_COMPARE_WITH_TIMEOUT(start->linkCodes, (QStringList{QStringLiteral("ABCD1234"), page.phone.code}), kStep);
        QVERIFY(start->events.contains(WhatsappEvent::linkCodeChanged));
        QVERIFY(!start->result->has_value());
        page.phone.linked = true;
        QTRY_VERIFY_WITH_TIMEOUT(start->result->has_value(), kStep);
        QCOMPARE(**start->result, QString());
        QVERIFY(driver->isConnected());
        QCOMPARE(page.server.requestsTo(QStringLiteral("/pair")).size(), 1);
    }

    // One browser per profile folder: a second start on it fails with the bot's profile-in-use text
    // until the first browser closes.
    void oneBrowserPerProfileFolder() {
        NEED_PLUGIN();
        PageFixture page(true);
        const QUrl home = page.home();
        auto first = m_plugin->createDriver(home);
        auto firstStart = startDriver(*first, page.folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(firstStart->result->has_value(), kStart);
        QCOMPARE(**firstStart->result, QString());

        auto second = m_plugin->createDriver(home);
        auto refused = startDriver(*second, page.folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(refused->result->has_value(), kStep);
        QCOMPARE(**refused->result, QStringLiteral("Exception: Websocket url not found"));
        QVERIFY(!second->isConnected());
        QVERIFY(first->isConnected());

        first->closeBrowser();
        auto later = startDriver(*second, page.folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(later->result->has_value(), kStart);
        QCOMPARE(**later->result, QString());
        QVERIFY(second->isConnected());
    }

    // A send opens the number's chat and presses send; the page receives exactly the text, whatever
    // it holds. Numbers the page refuses, or that are none, fail by kind and reach nothing.
    void sendsReachThePage_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("number");  // what the page was opened for
        QTest::newRow("plain") << QStringLiteral("919876543210") << QStringLiteral("Your job sheet is ready")
                               << QString() << QStringLiteral("919876543210");
        QTest::newRow("plus, spaces, lines and signs")
            << QStringLiteral("+91 98765 43210")
            << QStringLiteral("Dear A & B,\nTotal: ₹1,250 + tax #12\n100% paid? ok=yes 😀") << QString()
            << QStringLiteral("919876543210");
        QTest::newRow("refused by the page")
            << QStringLiteral("0001112223") << QStringLiteral("hello") << QStringLiteral("invalid number") << QString();
        QTest::newRow("not a number") << QStringLiteral("91&text=x") << QStringLiteral("hello")
                                      << QStringLiteral("invalid number") << QString();
        QTest::newRow("too short") << QStringLiteral("+12") << QStringLiteral("hello")
                                   << QStringLiteral("invalid number") << QString();
    }
    void sendsReachThePage() {
        QFETCH(QString, phone);
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(QString, number);
        NEED_PLUGIN();
        PageFixture page(true);
        auto driver = m_plugin->createDriver(page.home());
        auto start = startDriver(*driver, page.folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(start->result->has_value(), kStart);
        QCOMPARE(**start->result, QString());

        auto sent = std::make_shared<std::optional<QString>>();
        auto sending = keepValue(driver->sendMessage(phone, text), sent);
        QTRY_VERIFY_WITH_TIMEOUT(sent->has_value(), kStep);
        QCOMPARE(**sent, error);
        const auto received = page.server.requestsTo(QStringLiteral("/sent"));
        if (error.isEmpty()) {
            QCOMPARE(received.size(), 1);
            QCOMPARE(received.first().json()[QStringLiteral("phone")].toString(), number);
            QCOMPARE(received.first().json()[QStringLiteral("text")].toString(), text);
        } else {
            QCOMPARE(received.size(), 0);
        }
        QVERIFY(driver->isConnected());
    }

    // Two sends asked for at once go out one after the other, both whole.
    void sendsTakeTurns() {
        NEED_PLUGIN();
        PageFixture page(true);
        auto driver = m_plugin->createDriver(page.home());
        auto start = startDriver(*driver, page.folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(start->result->has_value(), kStart);
        auto first = std::make_shared<std::optional<QString>>();
        auto second = std::make_shared<std::optional<QString>>();
        auto a = keepValue(driver->sendMessage(QStringLiteral("911111111111"), QStringLiteral("first")), first);
        auto b = keepValue(driver->sendMessage(QStringLiteral("912222222222"), QStringLiteral("second")), second);
        QTRY_VERIFY_WITH_TIMEOUT(first->has_value() && second->has_value(), 2 * kStep);
        QCOMPARE(**first, QString());
        QCOMPARE(**second, QString());
        const auto received = page.server.requestsTo(QStringLiteral("/sent"));
        QCOMPARE(received.size(), 2);
        QCOMPARE(received[0].json()[QStringLiteral("text")].toString(), QStringLiteral("first"));
        QCOMPARE(received[1].json()[QStringLiteral("text")].toString(), QStringLiteral("second"));
        QCOMPARE(received[1].json()[QStringLiteral("phone")].toString(), QStringLiteral("912222222222"));
    }

    // Logout signs the page out and lets go of the profile folder, which can then be deleted; a new
    // start there asks for a QR code again. A sign-in ended on the phone is reported as disconnected.
    void logoutAndSignOutOnThePhone() {
        NEED_PLUGIN();
        PageFixture page(true);
        const QUrl home = page.home();
        auto driver = m_plugin->createDriver(home);
        auto start = startDriver(*driver, page.folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(start->result->has_value(), kStart);
        QVERIFY(driver->isConnected());

        page.phone.scanned = false;  // the phone does not sign the page in again by itself
        auto done = std::make_shared<bool>(false);
        auto out = keepDone(driver->logout(), done);
        QTRY_VERIFY_WITH_TIMEOUT(*done, kStep);
        QCOMPARE(page.server.requestsTo(QStringLiteral("/logout")).size(), 1);
        QVERIFY(!driver->isConnected());
        auto refused = std::make_shared<std::optional<QString>>();
        auto sending =
            keepValue(driver->sendMessage(QStringLiteral("919876543210"), QStringLiteral("after logout")), refused);
        QTRY_VERIFY(refused->has_value());
        QCOMPARE(**refused, QStringLiteral("not connected"));
        QVERIFY(page.server.requestsTo(QStringLiteral("/sent")).isEmpty());
        // Let go of: the folder can be deleted (the engine's last writes may take a moment).
        QTRY_VERIFY_WITH_TIMEOUT(QDir(page.folder.path()).removeRecursively(), kStep);
        QVERIFY(QDir().mkpath(page.folder.path()));

        auto again = startDriver(*driver, page.folder.path());
        QTRY_COMPARE_WITH_TIMEOUT(again->qrCodes, QStringList{page.phone.qr}, kStart);
        page.phone.scanned = true;
        QTRY_VERIFY_WITH_TIMEOUT(again->result->has_value(), kStep);
        QVERIFY(driver->isConnected());

        page.phone.scanned = false;
        page.phone.revoked = true;
        QTRY_VERIFY_WITH_TIMEOUT(again->events.contains(WhatsappEvent::disconnected), kStep);
        QVERIFY(!driver->isConnected());
        driver->closeBrowser();
    }
    // The bot itself on the real browser: its dialog's QR code, the scan, a sale message that reaches
    // the page, Re-Connect's fresh sign-in, and the cache repair that leaves no folder behind.
    void botSignsInSendsAndRepairsOnTheRealBrowser() {
        NEED_PLUGIN();
        TempEnv env;
        AuthFixture f;
        Phone phone;
        servePage(f.server, phone);
        const QUrl home(f.server.baseUrl().toString() + QStringLiteral("/"));
        plugins::WhatsappWebDriverPlugin* plugin = m_plugin;
        whatsapp_web::setFactory([plugin, home] { return plugin->createDriver(home); });
        BusinessModel business;
        business.id = QStringLiteral("b1");
        f.state->business.set(business);
        {
            WhatsappBotController bot;
            bot.onInit();
            QTRY_COMPARE_WITH_TIMEOUT(bot.qrCode.value(), phone.qr, kStart);
            QVERIFY(!bot.isLoading.value());
            QVERIFY(bot.isWaitingForLogin.value());
            QVERIFY(!bot.isConnected.value());
            QVERIFY(QDir(bot.sessionDir).exists());
            phone.scanned = true;
            QTRY_VERIFY_WITH_TIMEOUT(bot.isConnected.value(), kStep);
            QTRY_VERIFY_WITH_TIMEOUT(bot.whatsappClient != nullptr, kStep);
            QVERIFY(f.toasts.messages().contains(QStringLiteral("WhatsApp connected successfully")));

            const QString text = QStringLiteral("Thank you for your purchase.\nInvoice INV-7: ₹ 1,180");
            await(bot.sendMessage(QStringLiteral("+919876543210"), text), kStep);
            QTRY_COMPARE_WITH_TIMEOUT(f.server.requestsTo(QStringLiteral("/sent")).size(), 1, kStep);
            QCOMPARE(f.server.requestsTo(QStringLiteral("/sent")).first().json()[QStringLiteral("text")].toString(),
                     text);
            QVERIFY(f.toasts.messages().contains(QStringLiteral("Message sent successfully")));

            // Re-Connect: the page is logged out, the session folder goes, and a new QR code comes.
            phone.scanned = false;
            phone.qr = QStringLiteral("2@after-reconnect");
            const int toastsBefore = int(f.toasts.toasts.size());
            await(bot.refreshQrCode(false), kStep);
            QCOMPARE(f.server.requestsTo(QStringLiteral("/logout")).size(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(bot.qrCode.value(), phone.qr, kStart);
            QVERIFY(!bot.isConnected.value());
            // The logout is not reported as a lost connection.
            QVERIFY(!f.toasts.messages().mid(toastsBefore).contains(QStringLiteral("WhatsApp disconnected")));

            // The long press: both folders gone, the bot stopped.
            const QString session = bot.sessionDir;
            await(bot.refreshQrCode(true), kStep);
            QVERIFY(f.toasts.messages().contains(QStringLiteral("Cache repaired successfully")));
            QVERIFY(!bot.isConnected.value());
            QVERIFY(!QDir(session).exists());
            QVERIFY(!QDir(WhatsappBotController::browserFolder()).exists());
        }
        whatsapp_web::setFactory({});
    }
    // The program leaving its event loop closes the browser (the engine goes with the application
    // object, before the bot) and lets go of the profile folder.
    void closesTheBrowserWhenTheProgramQuits() {
        NEED_PLUGIN();
        PageFixture page(true);
        auto driver = m_plugin->createDriver(page.home());
        auto start = startDriver(*driver, page.folder.path(), false);
        QTRY_VERIFY_WITH_TIMEOUT(start->result->has_value(), kStart);
        QVERIFY(driver->isConnected());
        QCOMPARE(shownBrowserWindows(), 1);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!driver->isConnected());
        QCOMPARE(shownBrowserWindows(), 0);
        auto next = m_plugin->createDriver(page.home());
        auto again = startDriver(*next, page.folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(again->result->has_value(), kStart);
        QCOMPARE(**again->result, QString());
    }
#undef NEED_PLUGIN
};

KEMORA_TEST_MAIN(TestWhatsappWebDriver)
}  // namespace tst_whatsapp_web_driver
#include "tst_whatsapp_web_driver.moc"
