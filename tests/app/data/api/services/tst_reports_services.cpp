// Report calls against the loopback server: each operation's request and, for every kind of
// answer, its result and the toasts in order; the sales list's key order and its records built
// off the window's thread.
#include "app/data/api/services/reports_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

using namespace kemora;
using namespace kemora::test::services_table;

namespace {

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

QueryParams range() { return QueryParams().add("from", "01-04-2024").add("to", "30-04-2024").add("location", "l1,l2"); }

QList<Op> operations() {
    using R = ReportsServices;
    const FailText none = FailText::none();
    auto always = [](const char* t) { return FailText::always(t); };
    return {
        {"ReportsServices.getDashboardSummary", [] { return text(R::getDashboardSummary("01-05-2024", "l1", "31-05-2024")); },
         "GET", "app/dashboard/report", "from=01-05-2024&to=31-05-2024&location=l1", "", Result::raw,
         always("Dashboard Reports Fetching Failed"), kDashboard},
        {"ReportsServices.getSalesReports",
         [] {
             SalesReportOptions o;
             o.categories = "c1,c2";
             o.addedBy = "u9";
             o.query = QueryParams().add("customerTaxTreatment", "Registered Business");
             return text(R::getSalesReports("01-04-2024", "30-04-2024", "p1", "cu1", "st1", "Sales", o));
         },
         "GET", "reports/sales",
         "from=01-04-2024&to=30-04-2024&customer=cu1&type=Sales&item=p1&staff=st1&categories=c1%2Cc2&location=loc%201"
         "&paymentAccounts=&addedBy=u9&customerTaxTreatment=Registered%20Business",
         "", Result::list, none, kTwo},
        {"ReportsServices.getPurchases", [] { return text(R::getPurchases("01-04-2024", "30-04-2024", "p1")); }, "GET",
         "reports/purchase", "from=01-04-2024&to=30-04-2024&supplier=&item=p1", "", Result::list,
         always("Payments Reports Fetching Failed"), kTwo},
        {"ReportsServices.getPurchaseReports",
         [] { return text(R::getPurchaseReports(QueryParams().add("limit", "").add("supplier", "s1").add("location", "l1"))); },
         "GET", "reports/v2/purchase", "limit=&supplier=s1&location=l1", "", Result::list, none, kTwo},
        {"ReportsServices.getExpenses", [] { return text(R::getExpenses("01-04-2024", "30-04-2024")); }, "GET",
         "reports/expenses", "from=01-04-2024&to=30-04-2024", "", Result::list,
         always("Expenses Reports Fetching Failed"), kTwo},
        {"ReportsServices.getBalanceSheet", [] { return text(R::getBalanceSheet(QueryParams().add("location", "l1,l2"))); },
         "GET", "reports/v2/balance-sheet", "location=l1%2Cl2", "", Result::list,
         always("Balance Sheet Fetching Failed"), kTwo},
        {"ReportsServices.getTrialBalance", [] { return text(R::getTrialBalance()); }, "GET",
         "reports/v2/trial-balance", "", "", Result::list, always("Trail Balance Fetching Failed"), kTwo},
        {"ReportsServices.getDayBook", [] { return text(R::getDayBook(range())); }, "GET", "reports/v2/day-book",
         "from=01-04-2024&to=30-04-2024&location=l1%2Cl2", "", Result::list, always("Day Book Fetching Failed"), kTwo},
        {"ReportsServices.getDSEPReport", [] { return text(R::getDSEPReport(range())); }, "GET", "reports/v2/dsep",
         "from=01-04-2024&to=30-04-2024&location=l1%2Cl2", "", Result::model, none, kRecord},
        {"ReportsServices.getProfiitAndLoss", [] { return text(R::getProfiitAndLoss(range())); }, "GET", "reports/pl",
         "from=01-04-2024&to=30-04-2024&location=l1%2Cl2", "", Result::model,
         always("P and L Reports Fetching Failed"), kRecord},
        {"ReportsServices.getPayable", [] { return text(R::getPayable()); }, "GET", "reports/payable", "", "",
         Result::list, always("Reports Fetching Failed"), kTwo},
        {"ReportsServices.getReceivable",
         [] { return text(R::getReceivable(QueryParams().add("accGroup", "g1").add("category", "c1"))); }, "GET",
         "reports/receivable", "accGroup=g1&category=c1", "", Result::list, always("Reports Fetching Failed"), kTwo},
        {"ReportsServices.getProductReport",
         [] { return text(R::getProductReport(QueryParams().add("id", "p1").add("search", "x&y"))); }, "GET",
         "reports/product", "location=loc%201&id=p1&search=x%26y", "", Result::list, none, kTwo},
        {"ReportsServices.getProductStockMovementReport",
         [] { return text(R::getProductStockMovementReport(QueryParams().add("from", "a").add("product", "p1").add("location", "l1"))); },
         "GET", "reports/v2/product/stock-movement", "from=a&product=p1&location=l1", "", Result::list, none, kTwo},
        {"ReportsServices.getSalesProfitAndLoss",
         [] { return text(R::getSalesProfitAndLoss("01-04-2024", "30-04-2024", "cu1", "", "", "c1")); }, "GET",
         "reports/v2/sales-profit-loss",
         "from=01-04-2024&to=30-04-2024&customer=cu1&type=Sales&categories=c1&location=loc%201&paymentAccounts=", "",
         Result::model, none, kRecord},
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
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("nothing optional") << "" << "" << "" << "" << ""
                                          << QByteArray("from=f&to=t&customer=&type=All&categories=&location=loc%201"
                                                        "&paymentAccounts=");
        QTest::newRow("given locations, blank query")
            << "" << "" << "l1,l2" << "" << "   "
            << QByteArray("from=f&to=t&customer=&type=All&categories=&location=l1%2Cl2&paymentAccounts=");
        QTest::newRow("product and staff, paged query")
            << "p1" << "s1" << "" << "u1" << "pageNo=2"
            << QByteArray("from=f&to=t&customer=&type=All&item=p1&staff=s1&categories=&location=loc%201"
                          "&paymentAccounts=&addedBy=u1&pageNo=2");
    }
    void salesQuery() {
        QFETCH(QString, product);
        QFETCH(QString, staff);
        QFETCH(QString, locations);
        QFETCH(QString, addedBy);
        QFETCH(QString, extra);
        QFETCH(QByteArray, query);
        Fixture fx;
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        SalesReportOptions o;
        o.locationIds = locations;
        o.addedBy = addedBy;
        if (!extra.trimmed().isEmpty()) o.query.add(extra.section('=', 0, 0), extra.section('=', 1));
        const auto got = test::await(ReportsServices::getSalesReports("f", "t", product, "", staff, "All", o));
        QVERIFY(got.has_value());
        QVERIFY(got->isEmpty());
        QCOMPARE(fx.server.requests.size(), 1);
        QCOMPARE(fx.server.requests.first().rawQuery, query);
    }

    // A thousand sales: the records come back complete and in order, and the window's event loop
    // keeps turning while they are built (its longest pause stays under what decoding the answer
    // and building the records in one slice of the window's thread takes).
    void salesReportKeepsTheWindowResponsive() {
        Fixture fx;
        // The fixture leaves out keys the record layer reports as missing; their warnings would
        // measure the log, not the window.
        QLoggingCategory::setFilterRules(QStringLiteral("kemora.records.warning=false"));
        const QJsonArray docs = sales(1000);
        // The answer's text is made before the clock runs: the loopback server shares this thread.
        const QByteArray body = QJsonDocument(QJsonObject{{"success", true}, {"data", docs}}).toJson(QJsonDocument::Compact);
        fx.server.setFallback(test::ScriptedAnswer::raw(body, 200, "application/json"));

        QElapsedTimer parse;
        parse.start();
        const QJsonDocument decoded = QJsonDocument::fromJson(body);
        const QByteArray again = QJsonDocument(decoded.object().value("data").toArray()).toJson(QJsonDocument::Compact);
        const qint64 parseMs = parse.elapsed();
        QVERIFY(!again.isEmpty());

        QElapsedTimer sync;
        sync.start();
        const QList<SaleModel> direct = services::readList<SaleModel>(docs);
        const qint64 syncMs = sync.elapsed();
        QCOMPARE(direct.size(), 1000);

        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        int ticks = 0;
        QTimer tick;
        tick.setInterval(1);
        connect(&tick, &QTimer::timeout, &tick, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            ++ticks;
        });
        tick.start();
        const auto got = test::await(ReportsServices::getSalesReports("f", "t", "", "cu1", "", "All"));
        tick.stop();
        const qint64 totalMs = clock.elapsed();
        QLoggingCategory::setFilterRules(QString());

        QVERIFY(got.has_value());
        QCOMPARE(got->size(), 1000);
        QCOMPARE(got->first().id.value_or(QString()), QString("sale0"));
        QCOMPARE(got->last().invoiceNo.value_or(QString()), QString("INV-999"));
        QCOMPARE(got->at(500).itemLines.value_or(QList<sale_model::ItemLine>{}).size(), 6);
        qInfo("1,000 sales: decoding and re-encoding the answer %lld ms", parseMs);
        qInfo("1,000 sales: built on the window's thread %lld ms; through the service %lld ms, %d ticks, "
              "longest pause %lld ms",
              syncMs, totalMs, ticks, longest);
        QVERIFY(ticks > 1);
        // Built on the window's thread, one slice would hold the answer's decoding and the whole
        // build; the longest pause must stay below that (the decoding itself still runs there).
        QVERIFY2(longest < syncMs + parseMs, qPrintable(QString::number(longest)));
    }

    // Answers whose "data" is no list of sales, and a DSEP answer without "success": nothing,
    // silently.
    void malformedAnswers() {
        Fixture fx;
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", "oops"}}));
        QVERIFY(!test::await(ReportsServices::getSalesReports("f", "t", "", "", "", "All")).has_value());
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", kRecord}}));
        QVERIFY(!test::await(ReportsServices::getDSEPReport({})).has_value());
        QCOMPARE(toastTexts(fx.toasts), QStringList{});
    }
};

KEMORA_TEST_MAIN(TestReportsServices)
#include "tst_reports_services.moc"
