// Report calls against the loopback server: each operation's request and, for every kind of
// answer, its result and the toasts in order; the sales list's key order and its records built
// off the window's thread.
#include "app/data/api/services/reports_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/bench.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_reports_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// The nanoseconds this thread has stood ready to run while the processors ran others (Linux
// schedstat); 0 where the kernel does not tell.
qint64 runQueueWaitNs() {
    QFile file(QStringLiteral("/proc/thread-self/schedstat"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
}

// Every operation of the reports area, named by hand.
const QMap<QString, QStringList> kOperations{
    {"ReportsServices",
     {"ReportsServices.getDashboardSummary", "ReportsServices.getSalesReports", "ReportsServices.getPurchases",
      "ReportsServices.getPurchaseReports", "ReportsServices.getExpenses", "ReportsServices.getBalanceSheet",
      "ReportsServices.getTrialBalance", "ReportsServices.getDayBook", "ReportsServices.getDSEPReport",
      "ReportsServices.getProfiitAndLoss", "ReportsServices.getPayable", "ReportsServices.getReceivable",
      "ReportsServices.getProductReport", "ReportsServices.getProductStockMovementReport",
      "ReportsServices.getSalesProfitAndLoss", "ReportsServices.getStockSummaryReports"}},
};

const QJsonArray kTwo{QJsonObject{{"_id", "a"}, {"name", "A"}}, QJsonObject{{"_id", "b"}, {"name", "B"}}};
const QJsonObject kOne{{"_id", "r1"}, {"name", "One"}};
const QJsonObject kDashboard{{"totalSales", 1200.5}, {"totalPurchase", 300}};
const QJsonObject kRecord{{"from", "01-04-2024"}};

QueryParams range() {
    return QueryParams().add("from", "01-04-2024").add("to", "30-04-2024").add("location", "l1,l2");
}

QList<Op> operations() {
    using R = ReportsServices;
    const FailText none = FailText::none();
    auto always = [](const char* t) { return FailText::always(t); };
    return {
        {"ReportsServices.getDashboardSummary",
         [] { return text(R::getDashboardSummary({.from = "01-05-2024", .to = "31-05-2024", .locationId = "l1"})); },
         "GET", "app/dashboard/report", "from=01-05-2024&to=31-05-2024&location=l1", "", Result::raw,
         always("Dashboard Reports Fetching Failed"), kDashboard},
        {"ReportsServices.getSalesReports",
         [] {
             SalesReportQuery q;
             q.from = "01-04-2024";
             q.to = "30-04-2024";
             q.productId = "p1";
             q.customerId = "cu1";
             q.staffId = "st1";
             q.type = "Sales";
             q.categories = "c1,c2";
             q.addedBy = "u9";
             q.reportKeys = QueryParams().add("customerTaxTreatment", "Registered Business");
             return text(R::getSalesReports(q));
         },
         "GET", "reports/sales",
         "from=01-04-2024&to=30-04-2024&customer=cu1&type=Sales&item=p1&staff=st1&categories=c1%2Cc2&location=loc%201"
         "&paymentAccounts=&addedBy=u9&customerTaxTreatment=Registered%20Business",
         "", Result::list, none, kTwo},
        // Without a product the server reads "item=null" (a product's id: the purchase report's test).
        {"ReportsServices.getPurchases",
         [] { return text(R::getPurchases({.from = "01-04-2024", .to = "30-04-2024"})); }, "GET", "reports/purchase",
         "from=01-04-2024&to=30-04-2024&supplier=&item=null", "", Result::list,
         always("Payments Reports Fetching Failed"), kTwo},
        {"ReportsServices.getPurchaseReports",
         [] {
             return text(
                 R::getPurchaseReports(QueryParams().add("limit", "").add("supplier", "s1").add("location", "l1")));
         },
         "GET", "reports/v2/purchase", "limit=&supplier=s1&location=l1", "", Result::list, none, kTwo},
        {"ReportsServices.getExpenses", [] { return text(R::getExpenses({.from = "01-04-2024", .to = "30-04-2024"})); },
         "GET", "reports/expenses", "from=01-04-2024&to=30-04-2024", "", Result::list,
         always("Expenses Reports Fetching Failed"), kTwo},
        {"ReportsServices.getBalanceSheet",
         [] { return text(R::getBalanceSheet(QueryParams().add("location", "l1,l2"))); }, "GET",
         "reports/v2/balance-sheet", "location=l1%2Cl2", "", Result::list, always("Balance Sheet Fetching Failed"),
         kTwo},
        {"ReportsServices.getTrialBalance", [] { return text(R::getTrialBalance()); }, "GET",
         "reports/v2/trial-balance", "", "", Result::list, always("Trail Balance Fetching Failed"), kTwo},
        {"ReportsServices.getDayBook", [] { return text(R::getDayBook(range())); }, "GET", "reports/v2/day-book",
         "from=01-04-2024&to=30-04-2024&location=l1%2Cl2", "", Result::list, always("Day Book Fetching Failed"), kTwo},
        {"ReportsServices.getDSEPReport", [] { return text(R::getDSEPReport(range())); }, "GET", "reports/v2/dsep",
         "from=01-04-2024&to=30-04-2024&location=l1%2Cl2", "", Result::model, none, kRecord},
        {"ReportsServices.getProfiitAndLoss", [] { return text(R::getProfiitAndLoss(range())); }, "GET", "reports/pl",
         "from=01-04-2024&to=30-04-2024&location=l1%2Cl2", "", Result::model, always("P and L Reports Fetching Failed"),
         kRecord},
        {"ReportsServices.getPayable", [] { return text(R::getPayable()); }, "GET", "reports/payable", "", "",
         Result::list, always("Reports Fetching Failed"), kTwo},
        {"ReportsServices.getReceivable",
         [] { return text(R::getReceivable(QueryParams().add("accGroup", "g1").add("category", "c1"))); }, "GET",
         "reports/receivable", "accGroup=g1&category=c1", "", Result::list, always("Reports Fetching Failed"), kTwo},
        {"ReportsServices.getProductReport",
         [] { return text(R::getProductReport(QueryParams().add("id", "p1").add("search", "x&y"))); }, "GET",
         "reports/product", "location=loc%201&id=p1&search=x%26y", "", Result::list, none, kTwo},
        {"ReportsServices.getProductStockMovementReport",
         [] {
             return text(R::getProductStockMovementReport(
                 QueryParams().add("from", "a").add("product", "p1").add("location", "l1")));
         },
         "GET", "reports/v2/product/stock-movement", "from=a&product=p1&location=l1", "", Result::list, none, kTwo},
        {"ReportsServices.getSalesProfitAndLoss",
         [] {
             return text(R::getSalesProfitAndLoss(
                 {.from = "01-04-2024", .to = "30-04-2024", .customerId = "cu1", .categoryIds = "c1"}));
         },
         "GET", "reports/v2/sales-profit-loss",
         "from=01-04-2024&to=30-04-2024&item=null&customer=cu1&type=Sales&categories=c1&location=loc%201&"
         "paymentAccounts=",
         "", Result::model, none, kRecord},
        {"ReportsServices.getStockSummaryReports",
         [] { return text(R::getStockSummaryReports(QueryParams().add("location", "l1").add("product", "p1"))); },
         "GET", "reports/stock-summary", "location=l1&product=p1", "", Result::list,
         always("Stock Summary Reports Fetching Failed"), kTwo},
    };
}

// `count` sale documents as a report answer carries them: customer, lines, payments, dates.
QJsonArray sales(int count) {
    QJsonArray out;
    for (int i = 0; i < count; ++i) {
        QJsonArray lines;
        for (int l = 0; l < 6; ++l)
            lines.append(QJsonObject{{"_id", QString("line%1-%2").arg(i).arg(l)},
                                     {"quantity", 1 + l},
                                     {"unitPriceBeforeDiscount", 99.5 + l},
                                     {"itemTax", 17.91},
                                     {"product", QJsonObject{{"_id", "p1"}, {"name", "Tempered glass"}}},
                                     {"taxLines", QJsonArray{QJsonObject{{"name", "CGST"}, {"rate", 9}}}}});
        out.append(QJsonObject{
            {"_id", QString("sale%1").arg(i)},
            {"invoiceNo", QString("INV-%1").arg(i)},
            {"status", "final"},
            {"saleType", "Sales"},
            {"finalTotal", 1234.5},
            {"taxableValue", 1046.19},
            {"taxValue", 188.31},
            {"saleDate", "2024-04-12T10:20:30.000Z"},
            {"createdAt", "2024-04-12T10:20:30.000Z"},
            {"customer", QJsonObject{{"_id", "cu1"}, {"name", "Rahul"}, {"type", "sundry-debtors"}}},
            {"itemLines", lines},
            {"paymentLines", QJsonArray{QJsonObject{{"_id", QString("pay%1").arg(i)}, {"amount", 1234.5}}}},
        });
    }
    return out;
}

}  // namespace

class TestReportsServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    void table_data() { addRows(operations()); }
    void table() {
        QFETCH(int, op);
        QFETCH(int, answer);
        Fixture fx;
        check(fx, operations().at(op), Answer(answer));
    }

    // The sales list's keys in their fixed order, by which optional parts are given.
    void salesQuery_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("locations");
        QTest::addColumn<QString>("addedBy");
        QTest::addColumn<QString>("extra");  // "key=value" or blank
        QTest::addColumn<bool>("everyKey");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("nothing optional") << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "" << false
                                          << QByteArray(
                                                 "from=f&to=t&customer=&type=All&categories=&location=loc%201"
                                                 "&paymentAccounts=");
        QTest::newRow("given locations, blank query")
            << ""
            << ""
            << "l1,l2"
            << ""
            << "   " << false
            << QByteArray("from=f&to=t&customer=&type=All&categories=&location=l1%2Cl2&paymentAccounts=");
        QTest::newRow("product and staff, paged query")
            << "p1"
            << "s1"
            << ""
            << "u1"
            << "pageNo=2" << false
            << QByteArray(
                   "from=f&to=t&customer=&type=All&item=p1&staff=s1&categories=&location=loc%201"
                   "&paymentAccounts=&addedBy=u1&pageNo=2");
        // The daily sales report: every key, also empty; no location chosen sends "location=".
        QTest::newRow("every key, all empty")
            << ""
            << ""
            << ""
            << ""
            << "" << true
            << QByteArray("from=f&to=t&customer=&type=All&staff=&categories=&location=&paymentAccounts=&addedBy=");
        QTest::newRow("every key, given")
            << ""
            << "s1"
            << "l1,l2"
            << "u1"
            << "" << true
            << QByteArray(
                   "from=f&to=t&customer=&type=All&staff=s1&categories=&location=l1%2Cl2&paymentAccounts=&addedBy=u1");
    }
    void salesQuery() {
        QFETCH(QString, product);
        QFETCH(QString, staff);
        QFETCH(QString, locations);
        QFETCH(QString, addedBy);
        QFETCH(QString, extra);
        QFETCH(bool, everyKey);
        QFETCH(QByteArray, query);
        Fixture fx;
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        SalesReportQuery q;
        q.from = "f";
        q.to = "t";
        q.productId = product;
        q.staffId = staff;
        q.locationIds = locations;
        q.addedBy = addedBy;
        q.everyKey = everyKey;
        if (!extra.trimmed().isEmpty()) q.reportKeys.add(extra.section('=', 0, 0), extra.section('=', 1));
        const auto got = test::await(ReportsServices::getSalesReports(q));
        QVERIFY(got.has_value());
        QVERIFY(got->isEmpty());
        QCOMPARE(fx.server.requests.size(), 1);
        QCOMPARE(fx.server.requests.first().rawQuery, query);
    }

    // A thousand sales: the records come back complete and in order, and the window's event loop
    // keeps turning while the answer is decoded and the records are built: its longest pause is
    // at most a tenth of the whole load, both measured in the same run. A pause is the time
    // between two turns of the loop less the time the thread stood ready while the machine ran
    // others (the kernel's run-queue wait), so that a busy machine does not count as the
    // program's pause; a thread that blocks or works is counted in full.
    void salesReportKeepsTheWindowResponsive() {
        Fixture fx;
        // The fixture leaves out keys the record layer reports as missing; their warnings would
        // measure the log, not the window.
        QLoggingCategory::setFilterRules(QStringLiteral("kemora.records.warning=false"));
        const QJsonArray docs = sales(1000);
        // The answer's text is made before the clock runs: the loopback server shares this thread.
        const QByteArray body =
            QJsonDocument(QJsonObject{{"success", true}, {"data", docs}}).toJson(QJsonDocument::Compact);
        fx.server.setFallback(test::ScriptedAnswer::raw(body, 200, "application/json"));

        QElapsedTimer clock;
        qint64 last = 0;
        qint64 lastWait = 0;
        qint64 longest = 0;     // wall clock, for the record
        qint64 longestOwn = 0;  // less the run-queue wait
        int ticks = 0;
        auto turn = [&] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 wait = runQueueWaitNs();
            longest = std::max(longest, now - last);
            longestOwn = std::max(longestOwn, (now - last) - (wait - lastWait));
            last = now;
            lastWait = wait;
        };
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        connect(&tick, &QTimer::timeout, &tick, [&] {
            turn();
            ++ticks;
        });
        lastWait = runQueueWaitNs();
        clock.start();
        tick.start();
        const auto got = test::await(ReportsServices::getSalesReports({.from = "f", .to = "t", .customerId = "cu1"}));
        tick.stop();
        turn();  // the gap from the last tick to the end is a pause too
        const qint64 totalNs = clock.nsecsElapsed();
        QLoggingCategory::setFilterRules(QString());

        QVERIFY(got.has_value());
        QCOMPARE(got->size(), 1000);
        QCOMPARE(got->first().id.value_or(QString()), QString("sale0"));
        QCOMPARE(got->last().invoiceNo.value_or(QString()), QString("INV-999"));
        QCOMPARE(got->at(500).itemLines.value_or(QList<sale_model::ItemLine>{}).size(), 6);
        const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
        qInfo("1,000 sales (%lld KB): loaded in %.1f ms, %d ticks, longest pause %.1f ms (wall clock %.1f ms)",
              body.size() / 1024, ms(totalNs), ticks, ms(longestOwn), ms(longest));
        QVERIFY(ticks > 10);
        // How long one turn may take is a figure of the machine's speed: it is checked where speed
        // bounds are (the bench build); everywhere the loop must have kept turning.
        if (test::kBenchBounds)
            QVERIFY2(longestOwn * 10 <= totalNs,
                     qPrintable(QStringLiteral("longest pause %1 ms of %2 ms").arg(ms(longestOwn)).arg(ms(totalNs))));
    }

    // An answer whose "data" is no list of sales gives nothing and says so; a DSEP answer without
    // "success" gives nothing, told as well (not refused, but not confirmed either).
    void malformedAnswers() {
        Fixture fx;
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", "oops"}}));
        QVERIFY(!test::await(ReportsServices::getSalesReports({.from = "f", .to = "t"})).has_value());
        QCOMPARE(toastTexts(fx.toasts), QStringList{test::services_table::err(ApiReq::somethingWrongText())});
        fx.toasts.clear();
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", kRecord}}));
        QVERIFY(!test::await(ReportsServices::getDSEPReport({})).has_value());
        QCOMPARE(toastTexts(fx.toasts), QStringList{test::services_table::err(ApiReq::somethingWrongText())});
    }
};

KEMORA_TEST_MAIN(TestReportsServices)
}  // namespace tst_reports_services
#include "tst_reports_services.moc"
