// The settings document at start-up (first start, unknown theme, unreadable text), its questions,
// the logo cache against a loopback server, and the file-name rules.
#include "app/data/constant/theme_list.h"
#include "app/data/models/settings_model.h"
#include "app/helpers/filename_santizer.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/platform/installation_settings.h"
#include "app/platform/session_access.h"
#include "tests/app/helpers/session_prefs.h"
#include "tests/support/coro.h"
#include "tests/support/images.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_settings_helper {
using namespace kemora;
using kemora::test::ScriptedAnswer;

namespace {

// Session stub whose plain fields a test sets directly before it calls the helper. The token and
// the location id stay empty, as the tests here need neither.
struct FakeSession : SessionAccess {
    // Mutable because sessionSettings() is const yet hands out a pointer through which the helper
    // and the tests change the settings.
    mutable Rx<SettingsModel> settings;
    QString logo;
    bool arabic = false;
    bool testMode = false;
    QString sessionToken() const override { return {}; }
    bool sessionTestMode() const override { return testMode; }
    QString sessionLocationId() const override { return {}; }
    Rx<SettingsModel>* sessionSettings() const override { return &settings; }
    QString sessionBusinessLogo() const override { return logo; }
    bool sessionArabicEnabled() const override { return arabic; }
};

// A file that does not open reads as empty bytes, the same as an empty file, so a comparison
// proves something only when the expected bytes are not empty.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

using kemora::test::pngBytes;

// Each test prepares the store or the session, calls the static SettingsHelper, then checks up to
// three places that have to agree: the live settings in the session, the document under
// "settingsData", and the toasts the user would have seen.
class TestSettingsHelper : public test::SessionPrefsTest<FakeSession> {
    Q_OBJECT

    QJsonObject storedDocument() const {
        // A missing key and text that is no JSON object both give an empty object, so the nested
        // lookups in the tests yield empty values and fail a comparison instead of crashing.
        return QJsonDocument::fromJson(SharedPref::readString("settingsData").value_or(QString()).toUtf8()).object();
    }

private Q_SLOTS:
    // Qt Test runs this pair around each test function and around each data row, so a row does not
    // build on what the row before it stored.
    void init() { openSessionPrefs(); }
    void cleanup() { closeSessionPrefs(); }

    void firstStartStoresPurple() {
        // Proves the store starts without a document; otherwise the purple theme below could have
        // been read rather than chosen as the default.
        QVERIFY(!SharedPref::readString("settingsData"));
        QVERIFY(SettingsHelper::init());
        QCOMPARE(session->settings().theme->id, std::optional<QString>("2.0"));
        QCOMPARE(storedDocument().value("theme").toObject().value("name").toString(), QStringLiteral("Purple Theme"));
        QVERIFY(toasts->toasts.isEmpty());
    }

    void storedThemes_data() {
        QTest::addColumn<QString>("themeId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unknown id") << "9.9"
                                    << "2.0";
        QTest::newRow("black preset stays") << "4.0"
                                            << "4.0";
    }
    void storedThemes() {
        QFETCH(QString, themeId);
        QFETCH(QString, expected);
        // One complete preset serves both rows and only its id is overwritten, so the theme
        // changes because of the id and not because of a malformed theme object.
        QJsonObject theme = themeList().at(3).toJson();
        theme.insert("id", themeId);
        // The flag travels with the theme to show that replacing an unknown theme keeps the rest
        // of the document: with id "9.9" the theme becomes "2.0" while showProductImage still
        // answers true.
        const QJsonObject doc{{"theme", theme}, {"showProductImage", true}};
        QVERIFY(SharedPref::writeString("settingsData", QString::fromUtf8(QJsonDocument(doc).toJson())));
        QVERIFY(SettingsHelper::init());
        QCOMPARE(session->settings().theme->id, std::optional<QString>(expected));
        QCOMPARE(storedDocument().value("theme").toObject().value("id").toString(), expected);
        QVERIFY(SettingsHelper::showProductImage());
        // Swapping an unknown theme is silent; the warning is kept for a document that cannot be
        // read.
        QVERIFY(toasts->toasts.isEmpty());
    }

    void unreadableDocumentFallsBack_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << "{\"theme\": {oops";
        // Valid JSON, but the top level is not an object, so a successful parse alone is not
        // enough to accept a document.
        QTest::newRow("an array") << "[1,2,3]";
        // An object with the right keys and the wrong value types: text where a flag belongs and a
        // number where the theme id is text. It counts as unreadable as a whole, so it is backed
        // up and replaced too.
        QTest::newRow("wrong kinds") << R"({"showProductImage":"yes","theme":{"id":5}})";
    }
    void unreadableDocumentFallsBack() {
        QFETCH(QString, stored);
        QVERIFY(SharedPref::writeString("settingsData", stored));
        QVERIFY(SettingsHelper::init());  // start-up goes on
        // The backup is the stored text as it was, not a parsed and rewritten form, so nothing the
        // user had is lost when the defaults take its place.
        QCOMPARE(SharedPref::readString("settingsDataBackup"), std::optional<QString>(stored));
        QCOMPARE(session->settings().theme->id, std::optional<QString>("2.0"));
        QCOMPARE(storedDocument().value("theme").toObject().value("id").toString(), QStringLiteral("2.0"));
        QCOMPARE(toasts->messages(), QStringList{SettingsHelper::warningText()});
        QCOMPARE(toasts->toasts.first().type, AlertType::warning);
        // The next start reads the saved document cleanly: no second warning, backup untouched.
        toasts->clear();
        QVERIFY(SettingsHelper::init());
        QVERIFY(toasts->toasts.isEmpty());
        QCOMPARE(SharedPref::readString("settingsDataBackup"), std::optional<QString>(stored));
    }

    void noSessionOrStoreFails() {
        SessionAccess::uninstall(session.get());
        QVERIFY(!SettingsHelper::init());
        // The session goes back in before the store is closed, so the second failure can come only
        // from the closed store.
        SessionAccess::install(session.get());
        SharedPref::close();
        QVERIFY(!SettingsHelper::init());
    }

    void questions() {
        QVERIFY(!SettingsHelper::isCloudWhatsappBotEnabled());
        QVERIFY(!SettingsHelper::isLocalWhatsappEnabled());
        QVERIFY(!SettingsHelper::showProductImage());
        QVERIFY(!SettingsHelper::isArabicEnabled());
        const QJsonObject doc{{"notification", QJsonObject{{"whatsApp", QJsonObject{{"isBotActive", true}}}}}};
        // Only the bot flag is set. The cloud question turns true while the local one stays false,
        // which shows that the two do not read the same field.
        session->settings.set(settingsModelFromJson(QJsonDocument(doc).toJson()));
        QVERIFY(SettingsHelper::isCloudWhatsappBotEnabled());
        QVERIFY(!SettingsHelper::isLocalWhatsappEnabled());
        // The Arabic answer follows the session's own flag: it changes here although the settings
        // model stays as it was.
        session->arabic = true;
        QVERIFY(SettingsHelper::isArabicEnabled());
    }

    // The pair is the text before the first dot and the text after the last dot of the final path
    // segment, once the query is cut off. "shop.logo.jpeg?x=1" becomes "shop.logo.jpeg", which
    // gives "shop" and "jpeg"; the middle part is dropped.
    void imageNames_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("expected");  // empty = none
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("query") << "https://cdn.example.com/b/logo.png?v=3" << QStringList{"logo", "png"};
        // Without a dot the first and the last piece are the same text, so the name also appears
        // in the extension's place. A caller cannot take the second entry for a real image format.
        QTest::newRow("no dot") << "https://cdn.example.com/b/logo" << QStringList{"logo", "logo"};
        QTest::newRow("two dots") << "https://x/y/shop.logo.jpeg?x=1" << QStringList{"shop", "jpeg"};
        // Backslashes separate segments as well, and the dot in the ".cache" folder does not count
        // because only the last segment is split.
        QTest::newRow("windows path") << "C:\\Users\\a\\Kemora\\.cache\\logo.webp" << QStringList{"logo", "webp"};
    }
    void imageNames() {
        QFETCH(QString, url);
        QFETCH(QStringList, expected);
        const auto got = SettingsHelper::getImageNameFromUrl(url);
        if (expected.isEmpty())
            QVERIFY(!got.has_value());
        else
            QCOMPARE(*got, expected);
    }

    void logoCache() {
        test::TestServer server;
        installation::setApiBaseUrl(server.baseUrl().toString() + "/api/v1");
        const QByteArray png = pngBytes();
        server.on("files/logo.png", ScriptedAnswer::raw(png, 200, "image/png"));
        // Neither the address nor the content type names a picture format here, which leaves the
        // bytes as the only evidence.
        server.on("files/new%20logo", ScriptedAnswer::raw(png, 200, "application/octet-stream"));
        server.on("files/gone.png", ScriptedAnswer::raw("no", 404, "text/plain"));
        server.on("files/text.png", ScriptedAnswer::raw("not an image", 200, "text/plain"));
        // Checked before anything is downloaded: a failure ends the test here, before it can write
        // into a cache folder outside the temporary one.
        QVERIFY(SettingsHelper::cacheFolder().startsWith(env->path()));
        // The file name does not depend on the address: "logo.png" and "new%20logo" both end up in
        // this one file, so a new logo replaces the old one instead of piling up beside it.
        const QString expectedFile = QDir(SettingsHelper::cacheFolder()).filePath("business_logo.png");

        // No logo: nothing to do.
        QVERIFY(!test::await(SettingsHelper::cacheLogo()));
        QVERIFY(server.requests.isEmpty());

        // First time: downloaded under the fixed name.
        session->logo = server.baseUrl().toString() + "/files/logo.png";
        QVERIFY(test::await(SettingsHelper::cacheLogo()));
        // The number of requests tells a download from a skip: 1 after the first call, still 1 for
        // the same URL, 2 when forced, 3 for the new URL.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(session->settings().logoPath, std::optional<QString>(expectedFile));
        QVERIFY(!QImage(expectedFile).isNull());
        QCOMPARE(toasts->messages(), QStringList{"Logo Caching Succesfull"});
        QCOMPARE(storedDocument().value("logoPath").toString(), expectedFile);

        // Same URL: skipped.
        toasts->clear();
        QVERIFY(test::await(SettingsHelper::cacheLogo()));
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(toasts->toasts.isEmpty());

        // Forced: downloaded again.
        QVERIFY(test::await(SettingsHelper::cacheLogo(true)));
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(toasts->messages(), QStringList{"Logo Caching Succesfull"});

        // A new URL (no extension: the bytes tell it is a PNG): downloaded again.
        toasts->clear();
        session->logo = server.baseUrl().toString() + "/files/new%20logo";
        QVERIFY(test::await(SettingsHelper::cacheLogo()));
        QCOMPARE(server.requests.size(), 3);
        QCOMPARE(session->settings().logoPath, std::optional<QString>(expectedFile));

        // A refused download leaves the copy and says nothing.
        toasts->clear();
        session->logo = server.baseUrl().toString() + "/files/gone.png";
        // The call answers true although the server said 404, so true does not mean that the
        // current URL was fetched. Bytes that are no picture, further down, answer false.
        QVERIFY(test::await(SettingsHelper::cacheLogo()));
        QCOMPARE(session->settings().logoPath, std::optional<QString>(expectedFile));
        QVERIFY(toasts->toasts.isEmpty());

        // Bytes that are no picture under a name that claims one never replace the copy.
        const QByteArray kept = readAll(expectedFile);
        session->logo = server.baseUrl().toString() + "/files/text.png";
        QVERIFY(!test::await(SettingsHelper::cacheLogo()));
        QCOMPARE(session->settings().logoPath, std::optional<QString>(expectedFile));
        // Comparing the bytes, not just the path, also catches a copy that was overwritten in
        // place.
        QCOMPARE(readAll(expectedFile), kept);
        QVERIFY(toasts->toasts.isEmpty());

        // Only https (or the test server's http) is fetched: a file URL is refused unsent.
        const int before = server.requests.size();
        session->logo = QStringLiteral("file:///etc/passwd");
        QVERIFY(test::await(SettingsHelper::cacheLogo()));
        QCOMPARE(server.requests.size(), before);
        QCOMPARE(session->settings().logoPath, std::optional<QString>(expectedFile));
        // Nothing but the fixed name was ever written into the cache folder.
        const QStringList files = QDir(SettingsHelper::cacheFolder()).entryList(QDir::Files);
        // This also rules out a leftover partial download and a file named after one of the URLs.
        QCOMPARE(files, QStringList{"business_logo.png"});
    }

    // A logo that did not arrive whole, or does not decode, never replaces the copy in use, and
    // no success is told; a copy on disk that no longer reads is fetched again.
    void logoCutShort_data() {
        // Selects the branch of the server below. "short" and "reset" break the transfer itself,
        // while "half" is a complete HTTP answer whose picture is incomplete.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("toast");  // the test-mode toast (starts with)
        QTest::newRow("body shorter than its Content-Length") << "short"
                                                              << "";
        QTest::newRow("reset mid-body") << "reset"
                                        << "";
        QTest::newRow("whole answer, half a picture") << "half"
                                                      << "The logo was not kept: ";
    }
    void logoCutShort() {
        QFETCH(QString, how);
        QFETCH(QString, toast);
        // In test mode a failed download is told in a toast, which the checks at the end count.
        // With the flag off, as in logoCache(), the same kind of failure stays silent.
        session->testMode = true;
        const QByteArray good = pngBytes(Qt::red);
        // Large enough to leave the first packet: the cut falls inside the picture's data.
        QImage noisy(300, 300, QImage::Format_ARGB32);
        // Varied pixels keep the PNG from compressing to almost nothing, as a plain colour would.
        // The pixel at x 40, y 20 gets red 280 % 256 = 24, green 260 % 256 = 4 and blue 800 % 256
        // = 32.
        for (int y = 0; y < noisy.height(); ++y)
            for (int x = 0; x < noisy.width(); ++x)
                noisy.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
        QByteArray fresh;
        QBuffer buffer(&fresh);
        buffer.open(QIODevice::WriteOnly);
        noisy.save(&buffer, "PNG");
        const QByteArray half = fresh.left(fresh.size() / 2);
        bool serveGood = true;
        // The handler holds references to the locals above, so they have to be declared before the
        // server and outlive it. Flipping serveGood later changes what the same URL answers.
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            if (serveGood) {
                socket->write(test::RawHttpServer::answer(200, good, "image/png"));
                return;
            }
            if (how == "half") {
                // The transfer succeeds from HTTP's point of view, so only decoding the picture
                // can reveal that it is cut.
                socket->write(test::RawHttpServer::answer(200, half, "image/png"));
                return;
            }
            // The header announces the size of the full picture but only half the bytes follow, so
            // the client can tell that the body is incomplete.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                          QByteArray::number(fresh.size()) + "\r\n\r\n" + half);
            // Two ways to lose the rest: an abrupt reset, or an ordinary close after a short
            // pause. The socket is the timer's context object, so the callback does not run if the
            // socket is gone by then.
            if (how == "reset")
                test::RawHttpServer::reset(socket);
            else
                QTimer::singleShot(50, socket, [socket] { socket->disconnectFromHost(); });
        });
        session->logo = raw.origin() + "/files/logo.png";
        QVERIFY(test::await(SettingsHelper::cacheLogo()));
        const QString file = session->settings().logoPath.value_or(QString());
        // Establishes the good copy first; without it the later checks could not show that a copy
        // survived.
        QCOMPARE(readAll(file), good);

        toasts->clear();
        serveGood = false;
        // Forced because the URL has not changed and an intact copy would be skipped without a
        // request. The returned value is not checked; the settings, the file and the toasts
        // decide.
        test::await(SettingsHelper::cacheLogo(true), 5000);
        QCOMPARE(session->settings().logoPath, std::optional<QString>(file));
        QCOMPARE(readAll(file), good);  // the old logo stays
        QVERIFY(!toasts->messages().contains(SettingsHelper::logoCachedText()));
        QCOMPARE(toasts->toasts.size(), 1);  // the failure, in test mode
        QCOMPARE(toasts->toasts.first().type, AlertType::error);
        QVERIFY2(toasts->messages().first().startsWith(toast), qPrintable(toasts->messages().first()));
        QCOMPARE(QDir(SettingsHelper::cacheFolder()).entryList(QDir::Files), QStringList{"business_logo.png"});
    }

    void brokenCopyIsFetchedAgain() {
        test::TestServer server;
        const QByteArray png = pngBytes(Qt::blue);
        server.on("files/logo.png", ScriptedAnswer::raw(png, 200, "image/png"));
        session->logo = server.baseUrl().toString() + "/files/logo.png";
        QVERIFY(test::await(SettingsHelper::cacheLogo()));
        const QString file = session->settings().logoPath.value_or(QString());
        {
            // The inner block closes the file, and so flushes it, before cacheLogo() looks at it.
            QFile f(file);  // what an older version could leave behind
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Ten bytes hold the 8-byte PNG signature and two more, so the file still begins like
            // a PNG but cannot be decoded.
            f.write(png.left(10));
        }
        toasts->clear();
        // Not forced and with the same URL, a call that logoCache() shows to be skipped when the
        // copy is intact. The second request therefore comes from the broken copy alone.
        QVERIFY(test::await(SettingsHelper::cacheLogo()));
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(readAll(file), png);
        QCOMPARE(toasts->messages(), QStringList{SettingsHelper::logoCachedText()});
    }

    // The built-in logo of the area bars: the program's own mark in both brightness modes.
    void builtInLogo_data() {
        QTest::addColumn<QColor>("window");
        QTest::newRow("light") << QColor(Qt::white);
        QTest::newRow("dark") << QColor(0x20, 0x20, 0x24);
    }
    void builtInLogo() {
        QFETCH(QColor, window);
        const QPalette before = QGuiApplication::palette();
        QPalette shown = before;
        shown.setColor(QPalette::Window, window);
        QGuiApplication::setPalette(shown);
        const QImage logo = SettingsHelper::builtInLogo();
        // The palette belongs to the whole application, so it is restored before the first check:
        // a failing check returns at once and would leave the changed colours to later tests.
        QGuiApplication::setPalette(before);
        QVERIFY(!logo.isNull());
        // QImage equality also compares the pixel format, so both sides are brought to the same
        // one first. Both rows expect the same picture, whatever the window colour.
        QCOMPARE(logo.convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(":/assets/icons/icon.png")).convertToFormat(QImage::Format_ARGB32));
    }

    void sanitizeFilenames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("document number") << "INV/2024:07?A"
                                         << "INV_2024_07_A";
        QTest::newRow("backslash") << "a\\b"
                                   << "a_b";
        // Each forbidden character becomes its own underscore, nine for nine; runs are not merged.
        QTest::newRow("all forbidden") << "\\/:*?\"<>|"
                                       << "_________";
        QTest::newRow("control characters") << QString("a\tb\nc") + QChar(0x7f) << "a_b_c_";
        // Dots and blanks are stripped from the end in any mix, not just one kind: ". . " goes
        // completely.
        QTest::newRow("trailing dots and blanks") << "report. . "
                                                  << "report";
        QTest::newRow("empty") << ""
                               << "_";
        QTest::newRow("dot") << "."
                             << "_";
        // Stripping the trailing dots leaves nothing, and a name with nothing left becomes "_".
        // The result is thus never empty and never a reference to the current or parent folder.
        QTest::newRow("dot dot") << ".."
                                 << "_";
        QTest::newRow("blanks") << "   "
                                << "_";
        QTest::newRow("unicode kept") << QStringLiteral("ബിൽ №5 فاتورة") << QStringLiteral("ബിൽ №5 فاتورة");
        // Only the end is stripped, so a leading dot survives when other text follows it.
        QTest::newRow("leading dot kept") << ".cache"
                                          << ".cache";
    }
    void sanitizeFilenames() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(sanitizeFilename(name), expected);
    }
};

KEMORA_TEST_MAIN(TestSettingsHelper)
}  // namespace tst_settings_helper
#include "tst_settings_helper.moc"
