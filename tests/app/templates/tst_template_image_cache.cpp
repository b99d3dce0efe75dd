// The picture cache of second-generation templates against a real loopback server: one download, then
// the copy; failures that skip a picture; names by URL; stored paths ignored; pictures on the page.
#include "app/data/api/base_api.h"
#include "app/platform/timing.h"
#include "app/templates/second_generation/image_helper.h"
#include "tests/app/templates/v2_fixtures.h"
#include "tests/support/images.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace image_helper = kemora::templates::second_generation::image_helper;

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_template_image_cache {
using namespace kemora;
using namespace kemora::test::v2;
using kemora::test::ScriptedAnswer;
using kemora::test::TestServer;
using kemora::test::pdfprobe::Probe;

namespace {

QByteArray redPng() {
    return test::pngBytes(Qt::red, {8, 8}, QImage::Format_RGB32);
}

ExternalImage picture(const QUrl& url, const QString& name = QStringLiteral("pic")) {
    ExternalImage e;
    e.url = url.toString();
    e.name = name;
    return e;
}

QList<ExternalImage> cache(const QList<ExternalImage>& images, const QString& folder) {
    return kemora::test::await(image_helper::cacheExternalImages(images, folder));
}

}  // namespace

class TestTemplateImageCache : public QObject {
    Q_OBJECT

    TestServer m_server;

    QUrl at(const QString& path) const { return m_server.baseUrl().resolved(QUrl(path)); }

private Q_SLOTS:
    void initTestCase() {
        m_server.on(QStringLiteral("/a/logo.png"), ScriptedAnswer::raw(redPng(), 200, "image/png"));
        m_server.on(QStringLiteral("/b/logo.png"), ScriptedAnswer::raw(redPng(), 200, "image/png"));
        m_server.on(QStringLiteral("/missing.png"), ScriptedAnswer::raw("gone", 404));
        m_server.on(QStringLiteral("/hung.png"), ScriptedAnswer::silence());
        m_server.on(QStringLiteral("/huge.png"),
                    ScriptedAnswer::raw(redPng() + QByteArray(20 * 1024 * 1024, 0), 200, "image/png"));
        m_server.on(QStringLiteral("/text.png"), ScriptedAnswer::raw("not a picture", 200, "image/png"));
    }
    void init() { m_server.requests.clear(); }

    void firstBuildDownloadsThenTheCopyServes() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("cache"));  // made on demand
        const QList<ExternalImage> images{picture(at(QStringLiteral("/a/logo.png")))};
        const auto first = cache(images, folder);
        QCOMPARE(first.size(), 1);
        QCOMPARE(m_server.requestsTo(QStringLiteral("/a/logo.png")).size(), 1);
        const QString path = *first[0].devicePath;
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
        QCOMPARE(QImage(path).pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(!images[0].devicePath);  // the input is not changed
        const auto second = cache(images, folder);
        QCOMPARE(second.size(), 1);
        QCOMPARE(*second[0].devicePath, path);
        QCOMPARE(m_server.requestsTo(QStringLiteral("/a/logo.png")).size(), 1);
        // No temporary file is left beside the copy.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    }

    // Only the hung server's row needs a time limit, and it is long beside a loopback picture; the
    // others keep the default, so that only the size cap can stop the 20 MB picture.
    void failuresSkipThePicture_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("404") << QStringLiteral("/missing.png") << 0;
        QTest::newRow("hung server") << QStringLiteral("/hung.png") << 1500;
        QTest::newRow("20 MB") << QStringLiteral("/huge.png") << 0;
        QTest::newRow("not a picture") << QStringLiteral("/text.png") << 0;
    }
    void failuresSkipThePicture() {
        QFETCH(QString, path);
        QFETCH(int, timeoutMs);
        image_helper::setImageTimeoutMs(timeoutMs);  // 0: the default
        const auto restore = qScopeGuard([] { image_helper::setImageTimeoutMs(0); });
        QTemporaryDir dir;
        const auto cached = cache({picture(at(path)), picture(at(QStringLiteral("/a/logo.png")))}, dir.path());
        QCOMPARE(cached.size(), 1);
        QCOMPARE(*cached[0].url, at(QStringLiteral("/a/logo.png")).toString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    // Pictures are fetched side by side under one deadline for the whole step: eight dead links (more
    // than the six connections Qt opens to one host) cost one deadline, not eight, and the live
    // picture still comes.
    void deadLinksShareOneDeadline() {
        QTemporaryDir dir;
        QList<ExternalImage> images{picture(at(QStringLiteral("/a/logo.png")), QStringLiteral("live"))};
        for (int i = 0; i < 8; ++i)
            images << picture(at(QStringLiteral("/hung.png?n=%1").arg(i)), QStringLiteral("dead%1").arg(i));
        const double scale = timing::scale();
        timing::setScale(0.05);
        image_helper::setImageTimeoutMs(30000);  // 1.5 s at this scale
        const int deadline = timing::scaled(30000);
        std::optional<QList<ExternalImage>> cached;
        QElapsedTimer clock;
        clock.start();
        auto step = [&]() -> QCoro::Task<> { cached = co_await image_helper::cacheExternalImages(images, dir.path()); };
        auto running = step();
        // One after another the dead links would take eight deadlines.
        const bool ended = test::waitUntil([&] { return cached.has_value(); }, 5 * deadline);
        const qint64 took = clock.elapsed();
        if (!ended) test::waitUntil([&] { return cached.has_value(); }, 10 * 30000);  // let the step end
        timing::setScale(scale);
        image_helper::setImageTimeoutMs(0);
        QVERIFY2(ended, qPrintable(QString::number(took)));
        QVERIFY2(took >= deadline - 100, qPrintable(QString::number(took)));  // the dead links were waited for
        QCOMPARE(cached->size(), 1);
        QCOMPARE(*cached->at(0).name, QStringLiteral("live"));
        QVERIFY(m_server.requestsTo(QStringLiteral("/hung.png")).size() >= 6);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    // Two URLs whose last segment is the same keep two copies.
    void sameFileNameTwoCopies() {
        QTemporaryDir dir;
        const auto cached =
            cache({picture(at(QStringLiteral("/a/logo.png"))), picture(at(QStringLiteral("/b/logo.png")))}, dir.path());
        QCOMPARE(cached.size(), 2);
        QVERIFY(*cached[0].devicePath != *cached[1].devicePath);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    // A stored "devicePath" naming a file outside the cache is never opened: the picture is fetched.
    void storedPathOutsideTheCacheIsIgnored() {
        QTemporaryDir dir, elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("secret.png"));
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(outside));
        ExternalImage e = picture(at(QStringLiteral("/a/logo.png")));
        e.devicePath = outside;
        const auto cached = cache({e}, dir.path());
        QCOMPARE(cached.size(), 1);
        QCOMPARE(m_server.requestsTo(QStringLiteral("/a/logo.png")).size(), 1);
        QVERIFY(*cached[0].devicePath != outside);
        QVERIFY(cached[0].devicePath->startsWith(dir.path()));
    }

    // An "External Url" image node draws its cached picture; a picture that could not be had leaves an
    // empty box and one warning.
    void imagesOnThePage() {
        QTemporaryDir dir;
        Node shown = node(QStringLiteral("image"), QStringLiteral("shown"));
        shown.valueType = QStringLiteral("External Url");
        shown.value = at(QStringLiteral("/a/logo.png")).toString();
        shown.width = 60;
        shown.height = 60;
        Node lost = shown;
        lost.id = QStringLiteral("lost");
        lost.value = at(QStringLiteral("/missing.png")).toString();
        TemplateModel t =
            templ(QStringLiteral("JobSheet"), QStringLiteral("A6"), {shown, lost, text(QStringLiteral("End"))});
        t.externalImages = {picture(at(QStringLiteral("/a/logo.png"))), picture(at(QStringLiteral("/missing.png")))};
        auto res = kemora::test::engine::resources();
        res.imageCacheFolder = dir.path();
        const auto r = print(t, job_sheet_model::JobSheetModel{}, res);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.warnings.size(), 1);
        Probe probe;
        const QString path = probe.write(r.bytes);
        const QImage page = probe.render(path);
        const QColor middle = page.pixelColor(page.width() / 2, 30);
        QVERIFY2(middle.red() > 200 && middle.green() < 60, qPrintable(middle.name()));
        // The lost picture keeps its 60 points: the text starts below both boxes.
        const auto end = Probe::find(Probe::words(path), QStringLiteral("End"));
        QVERIFY(end);
        QVERIFY2(end->box.top() >= 119, qPrintable(QString::number(end->box.top())));
    }
};

KEMORA_TEST_MAIN(TestTemplateImageCache)
}  // namespace tst_template_image_cache
#include "tst_template_image_cache.moc"
