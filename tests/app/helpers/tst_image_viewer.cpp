// The image preview dialog and the disk cache of server pictures: pictures fetched over loopback,
// kept and read back from the cache, addresses that are refused, bytes that are no picture, and
// the dialog's pages and caption (grabbed to PNG).
#include "app/helpers/network_image_cache.h"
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
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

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
};

KEMORA_TEST_MAIN(TestImageViewer)
}  // namespace tst_image_viewer
#include "tst_image_viewer.moc"
