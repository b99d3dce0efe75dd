// The daily sales report over a long period: 1,000 sales of 6 lines each, answered from a thread of
// its own, loaded and summed while the window's loop is watched; its longest pause is at most a
// tenth of the load and summaries (the bound is checked in the optimised bench build).
#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/sanitizer.h"
#include "tests/support/test_main.h"
#include "tests/support/window_pause.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace tst_dsr_benchmark {

using namespace kemora;
using namespace kemora::test;

namespace {

// Builds one large JSON reply, serves it from a local HTTP server and has the reports controller
// fetch and sum it while a watch times the gaps in the event loop. The server must be listening
// and its address set before the controller loads. In the rounds that follow, the row counts are
// checked first, then the longest pause is divided by the elapsed time, and the lowest share is
// reported against the bound.
QJsonObject saleLine(int sale, int line) {
    const QString sku = QStringLiteral("SKU-%1").arg(line + sale % 40 * 6);
    return {{"product",
             QJsonObject{{"_id", sku.toLower()}, {"sku", sku}, {"name", QString(QStringLiteral("Product ") + sku)}}},
            {"quantity", 1 + line % 3},
            {"unit_price_before_discount", 50},
            {"unit_price", 50},
            {"unitMrp", 60},
            {"line_discount_type", "fixed"},
            {"line_discount_amount", 0},
            {"unit_price_inc_tax", 59},
            {"unit_price_exc_tax", 50},
            {"item_tax", 9},
            {"sell_line_note", ""}};
}

QByteArray thousandSales() {
    QJsonArray docs;
    for (int i = 0; i < 1000; ++i) {
        QJsonArray lines;
        for (int l = 0; l < 6; ++l) lines.append(saleLine(i, l));
        // Sales 9, 19, 29 and so on are returns: 100 of the 1,000, which leaves 900 bills.
        const bool isReturn = i % 10 == 9;
        docs.append(QJsonObject{
            {"_id", QStringLiteral("s-%1").arg(i)},
            {"invoiceNo", QStringLiteral("INV-%1").arg(i)},
            {"isSaleReturn", isReturn},
            {"status", "final"},
            {"isQuotation", false},
            {"paymentStatus", "paid"},
            {"isPaid", true},
            {"saleType", "pos"},
            {"taxableValue", 500},
            {"taxValue", 90},
            {"discount", 0},
            {"finalTotal", 590},
            {"dueAmount", 0},
            {"roundOffAmount", 0},
            {"saleDate", "2026-12-10T05:00:00Z"},
            {"customer", QJsonObject{{"_id", "cu-1"}, {"name", "Walk-in"}}},
            {"itemLines", lines},
            {"paymentLines",
             QJsonArray{QJsonObject{{"amount", 590},
                                    {"to", QJsonObject{{"_id", "a-cash"}, {"name", i % 2 ? "Cash" : "Bank"}}}}}}});
    }
    return QJsonDocument(QJsonObject{{"success", true}, {"data", docs}}).toJson(QJsonDocument::Compact);
}

}  // namespace

class TestDsrBenchmark : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void thousandSalesOfSixLines() {
        if (kAddressSanitizer) QSKIP("a benchmark, not run under the sanitizers");
        BodyServer server(thousandSales());
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
        auto* session = Registry::instance().putPermanent<UserstateController>();
        Q_UNUSED(session);
        Registry::instance().lazyPut<DsrController>();
        DsrController* c = Registry::instance().find<DsrController>();
        // Starts at the whole time, the largest share a pause can have, so a measured round can
        // lower it.
        double best = 1;
        for (int round = 0; round < benchRounds(3); ++round) {
            PauseWatch watch;
            watch.start();
            // The watch spans the whole await, so the fetch, the parsing and the sums count in
            // both figures.
            test::await(c->getReports());
            watch.stop();
            // Checked in each round: a reload that appended to the lists instead of replacing them
            // would show 2,000 sales in the second.
            QCOMPARE(c->salesList.size(), 1000);
            QCOMPARE(c->bills.size(), 900);
            // Sales whose number modulo 40 is 9, 19, 29 or 39 are always returns, so 24 SKUs occur
            // on returns alone; 240 is reached because they are listed too.
            QCOMPARE(c->itemWiseReports.value().size(), 240);
            const double share = double(watch.longestNs()) / double(watch.elapsedNs());
            qInfo("1,000 sales x 6 lines: %.1f ms, longest pause %.1f ms", double(watch.elapsedNs()) / 1e6,
                  double(watch.longestNs()) / 1e6);
            // Keeps the round least disturbed by other load on the machine.
            best = std::min(best, share);
        }
        KEMORA_BENCH_ROW("longest window pause, daily sales report of 1,000 sales x 6 lines, of the load and summaries",
                         best, 0.1, "of the load");
        Registry::instance().reset();
        installation::reset();
    }
};

KEMORA_TEST_MAIN(TestDsrBenchmark)
}  // namespace tst_dsr_benchmark
#include "tst_dsr_benchmark.moc"
