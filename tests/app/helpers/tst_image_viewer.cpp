// The image preview dialog and the disk cache of server pictures: pictures fetched over loopback,
// kept and read back from the cache, addresses that are refused, bytes that are no picture, and
// the dialog's pages and caption (grabbed to PNG).
#include "app/helpers/network_image_cache.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/installation_settings.h"
#include "app/widgets/image_viewer.h"
#include "app/widgets/network_image.h"
#include "tests/support/coro.h"
#include "tests/support/images.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_image_viewer {

using namespace kemora;
using test::ScriptedAnswer;

using test::pngBytes;

class TestImageViewer : public QObject {
    Q_OBJECT
    QTemporaryDir m_cache;
    test::TestServer* m_server = nullptr;
    QString url(const char* path) const { return m_server->baseUrl().toString() + path; }

private Q_SLOTS:
    void init() {
        QDir(m_cache.path()).removeRecursively();
        NetworkImageCache::setFolder(m_cache.path());
        m_server = new test::TestServer;
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        m_server->on("/photos/in.png", ScriptedAnswer::raw(pngBytes(Qt::darkGreen, {64, 48}), 200, "image/png"));
        m_server->on("/photos/out.png", ScriptedAnswer::raw(pngBytes(Qt::darkBlue, {48, 64}), 200, "image/png"));
        m_server->on("/photos/text.png", ScriptedAnswer::raw("not a picture", 200, "image/png"));
        // A picture any decoder takes, but longer than a picture from outside may be.
        m_server->on("/photos/strip.png", ScriptedAnswer::raw(pngBytes(Qt::red, {16385, 1}), 200, "image/png"));
    }
    void cleanup() {
        delete m_server;
        NetworkImageCache::setFolder({});
        installation::reset();
    }

    void cacheKeepsWhatDecodes_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("kept");
        QTest::newRow("picture") << "/photos/in.png" << true << true;
        QTest::newRow("not a picture") << "/photos/text.png" << false << false;
        QTest::newRow("too large a picture") << "/photos/strip.png" << false << false;
        QTest::newRow("missing") << "/photos/none.png" << false << false;
        QTest::newRow("file address") << "file:///etc/hostname" << false << false;
        QTest::newRow("resource address") << "qrc:/assets/icons/icon.svg" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void cacheKeepsWhatDecodes() {
        QFETCH(QString, address);
        QFETCH(bool, loads);
        QFETCH(bool, kept);
        const QString full = address.startsWith('/') ? url(address.toUtf8().constData()) : address;
        const QImage image = test::await(NetworkImageCache::load(full));
        QCOMPARE(!image.isNull(), loads);
        QCOMPARE(QFile::exists(NetworkImageCache::pathFor(full)), kept);
        if (kept) {
            QVERIFY(QFileInfo(NetworkImageCache::pathFor(full)).fileName().endsWith(".img"));
            // The server forgets it; the cache still has it.
            m_server->on(address, ScriptedAnswer::raw("", 404));
            const int before = int(m_server->requests.size());
            QCOMPARE(test::await(NetworkImageCache::load(full)).size(), QSize(64, 48));
            QCOMPARE(int(m_server->requests.size()), before);
        }
    }

    void dialogPagesAndCaption_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("caption");
        QTest::newRow("none") << QStringList{} << "0 Images Found";
        QTest::newRow("one") << QStringList{"/photos/in.png"} << "1 Images Found";
        QTest::newRow("three, one broken")
            << QStringList{"/photos/in.png", "/photos/text.png", "/photos/out.png"} << "3 Images Found";
    }
    void dialogPagesAndCaption() {
        QFETCH(QStringList, paths);
        QFETCH(QString, caption);
        QStringList urls;
        for (const QString& p : paths) urls << url(p.toUtf8().constData());
        std::unique_ptr<QWidget> dialog(imagePreviewContent(urls, QSize(1366, 768)));
        QCOMPARE(dialog->size(), QSize(1366 / 3, int(768 * 0.8)));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->findChild<QLabel*>("imageCount")->text(), caption);
        auto* gallery = dialog->findChild<QScrollArea*>("imageGallery");
        QCOMPARE(gallery->widget()->width(), gallery->width() * int(urls.size()));
        QCOMPARE(gallery->horizontalScrollBar()->maximum(), gallery->width() * std::max(0, int(urls.size()) - 1));
        const QList<NetworkImage*> pages = dialog->findChildren<NetworkImage*>();
        QCOMPARE(pages.size(), urls.size());
        QVERIFY(test::waitUntil(
            [&] { return std::all_of(pages.begin(), pages.end(), [](auto* p) { return p->finished(); }); }));
        for (int i = 0; i < pages.size(); ++i) QCOMPARE(pages.at(i)->hasImage(), !paths.at(i).contains("text"));
        if (urls.size() == 3)
            QVERIFY(dialog->grab().save(QDir(test::screenshotDir()).filePath("image_preview_1366x768.png")));

        std::unique_ptr<QWidget> narrow(imagePreviewContent(urls, QSize(700, 900)));
        QCOMPARE(narrow->width(), int(700 * 0.85));
    }

    // While a picture comes, its page's ring shows the share of the bytes received: a loopback
    // server sends the head and half the body, then the rest a byte at a time (the network reports
    // progress at its own pace) until the ring has moved; its arc, in the primary colour, runs
    // clockwise from the top over that share. The whole picture then replaces the ring.
    void ringShowsTheShareReceived() {
        const QByteArray body = pngBytes(Qt::darkGreen, {64, 48});
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QPointer<QTcpSocket> peer;
        connect(&server, &QTcpServer::newConnection, this, [&] { peer = server.nextPendingConnection(); });
        const QString address = QStringLiteral("http://127.0.0.1:%1/photos/slow.png").arg(server.serverPort());
        std::unique_ptr<QWidget> dialog(imagePreviewContent({address}, QSize(1366, 768)));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* page = dialog->findChild<NetworkImage*>();
        QVERIFY(page);
        QCOMPARE(page->progress(), 0.0);
        QTRY_VERIFY(peer && peer->bytesAvailable() > 0);
        int sent = int(body.size() / 2);
        peer->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(body.size()) +
                    "\r\n\r\n" + body.left(sent));
        QTimer drip;
        connect(&drip, &QTimer::timeout, this, [&] {
            if (sent < body.size() - 1) peer->write(body.mid(sent++, 1));
        });
        drip.start(20);
        QTRY_VERIFY(page->progress() > 0);
        drip.stop();
        QVERIFY(page->progress() >= 0.5);
        QVERIFY(page->progress() <= double(sent) / double(body.size()));
        QVERIFY(!page->finished());
        const QImage ring = page->grab().toImage();
        const QPoint c = page->rect().center();
        // A point of the ring `turn` of the way round clockwise from the top.
        auto at = [&](double turn) {
            return c + QPoint(int(std::lround(9 * std::sin(turn * 2 * M_PI))),
                              int(std::lround(-9 * std::cos(turn * 2 * M_PI))));
        };
        auto primaryNear = [&](QPoint p) {
            const QColor want = ThemeHelper::primaryColor();
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const QColor px = ring.pixelColor(p + QPoint(dx, dy));
                    if (std::abs(px.red() - want.red()) < 40 && std::abs(px.green() - want.green()) < 40 &&
                        std::abs(px.blue() - want.blue()) < 40)
                        return true;
                }
            return false;
        };
        QVERIFY(primaryNear(at(0.25)));
        if (page->progress() < 0.85) QVERIFY(!primaryNear(at(0.9)));
        peer->write(body.mid(sent));
        QTRY_VERIFY(page->finished());
        QVERIFY(page->hasImage());
        QCOMPARE(page->progress(), 1.0);
    }
};

KEMORA_TEST_MAIN(TestImageViewer)
}  // namespace tst_image_viewer
#include "tst_image_viewer.moc"
