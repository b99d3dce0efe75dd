// The window keeps turning while 20 MB answers load: a product list through getProducts, a sales
// report through getSalesReports, and a plain answer through ApiReq::get that is then dropped (watched
// until 300 ms after the result, when the decoded tree is freed). The longest pause of the window's
// event loop is at most 1/50 of the whole load. The server runs on a thread of its own, so that
// writing 20 MB never counts as the window's pause. A pause is the time between two turns of the
// loop less the time the thread stood ready while the machine ran others (its run-queue wait).
#include "app/data/api/base_api.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/reports_services.h"
#include "app/platform/installation_settings.h"
#include "app/platform/release_off_window.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/bench.h"
#include "tests/support/body_server.h"
#include "tests/support/coro.h"
#include "tests/support/pause_watch.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_window_pause_benchmark {
using namespace kemora;
using test::BodyServer;
using test::PauseWatch;

namespace {

constexpr qsizetype kAnswerBytes = 20 * 1024 * 1024;

// {"success":true,"data":[...]}: copies of one record with ids of their own, to about 20 MB.
QByteArray bigListAnswer(QJsonObject record, int* count) {
    QByteArray body = R"({"success":true,"data":[)";
    *count = 0;
    while (body.size() < kAnswerBytes) {
        record.insert(QStringLiteral("_id"), QStringLiteral("r%1").arg(*count));
        if (*count > 0) body += ',';
        body += QJsonDocument(record).toJson(QJsonDocument::Compact);
        ++*count;
    }
    return body + "]}";
}

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

}  // namespace

class TestWindowPauseBenchmark : public QObject {
    Q_OBJECT

    // Copies of `record`, about 20 MB, loaded through `load` while the window's pauses are watched:
    // every copy arrives, in order, with no toast, and the longest pause is at most 1/50 of the load.
    template <class Load>
    void watchListLoad(const QJsonObject& record, Load load, const char* what, const char* items, const char* measure) {
        int count = 0;
        BodyServer server(bigListAnswer(record, &count));
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
        test::ToastRecorder toasts;
        PauseWatch watch;
        watch.start();
        auto got = test::await(load(), 120000);
        watch.stop();
        QVERIFY(got.has_value());
        QCOMPARE(got->size(), count);
        QCOMPARE(got->first().id.value_or(QString()), QStringLiteral("r0"));
        QCOMPARE(got->last().id.value_or(QString()), QStringLiteral("r%1").arg(count - 1));
        QVERIFY(toasts.messages().isEmpty());
        qInfo("%s, %d %s: loaded in %.1f ms, longest pause %.1f ms ending at %.1f ms", what, count, items,
              ms(watch.elapsedNs()), ms(watch.longestNs()), ms(watch.longestEndedAtNs()));
        releaseOffWindow(std::move(got));
        KEMORA_BENCH_ROW(measure, double(watch.longestNs()) / double(watch.elapsedNs()), 0.02, "of the load");
    }

private Q_SLOTS:
    void init() {
        installation::reset();
        installation::setApiKey(QStringLiteral("k"));
        // Every copy of the fixture reports the same keys; the log would be measured, not the window.
        QLoggingCategory::setFilterRules(QStringLiteral("kemora.records.warning=false"));
    }
    void cleanup() {
        QLoggingCategory::setFilterRules(QString());
        installation::reset();
    }

    void productList() {
        watchListLoad(
            test::fixtureObject(QStringLiteral("product.json"), QStringLiteral("data")),
            [] { return ProductServices::getProducts(); }, "product list", "records",
            "longest window pause while a 20 MB product list loads (getProducts), of the load");
    }

    void salesReport() {
        watchListLoad(
            test::fixtureObject(QStringLiteral("documents.json"), QStringLiteral("sale")),
            [] { return ReportsServices::getSalesReports({.from = "f", .to = "t", .customerId = "cu1"}); },
            "sales report", "sales",
            "longest window pause while a 20 MB sales report loads (getSalesReports), of the load");
    }

    // The answer is dropped as soon as it is looked at; freeing its decoded tree must not stall the
    // window either, so the watch goes on for 300 ms after the result.
    void plainAnswer() {
        int count = 0;
        BodyServer server(
            bigListAnswer(test::fixtureObject(QStringLiteral("documents.json"), QStringLiteral("sale")), &count));
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
        test::ToastRecorder toasts;
        PauseWatch watch;
        watch.start();
        qint64 loaded = 0;
        {
            const ApiAnswer answer = test::await(ApiReq::get("reports/sales"), 120000);
            loaded = watch.elapsedNs();
            QVERIFY(answer.has_value());
            QCOMPARE(answer->toObject().value(QStringLiteral("data")).toArray().size(), count);
        }
        // The loop turns as the program's does for the 300 ms (waitUntil would sleep between turns).
        bool over = false;
        QTimer::singleShot(300, Qt::PreciseTimer, [&over] { over = true; });
        QVERIFY(test::turnUntil([&over] { return over; }));
        watch.stop();
        QVERIFY(toasts.messages().isEmpty());
        qInfo(
            "plain answer of %d records: loaded in %.1f ms, longest pause %.1f ms ending at %.1f ms (watched %.1f ms)",
            count, ms(loaded), ms(watch.longestNs()), ms(watch.longestEndedAtNs()), ms(watch.elapsedNs()));
        KEMORA_BENCH_ROW("longest window pause for a 20 MB answer through ApiReq::get, to 300 ms after, of the load",
                         double(watch.longestNs()) / double(loaded), 0.02, "of the load");
    }
};

KEMORA_TEST_MAIN(TestWindowPauseBenchmark)
}  // namespace tst_window_pause_benchmark
#include "tst_window_pause_benchmark.moc"
