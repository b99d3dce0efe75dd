// The dashboard's report: figures read from numbers and numeric texts, records with bad values,
// the chart's scale, the points, the request it sends, and that only the latest answer counts.
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_dashboard_controller {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Malformed text gives a null document, whose object is empty, so a slip in a test's JSON shows up
// as default figures, not as a parse error.
QJsonObject parse(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

// A report holding nothing but the week's sales, one entry per value, dated on from 11 December:
// the first of seven values falls on 2026-12-11, the seventh on 2026-12-17. Values are passed
// through as given, so a test can put a text or a null in a day's place.
QJsonObject week(QList<QJsonValue> sales) {
    QJsonArray days;
    for (int i = 0; i < sales.size(); ++i)
        days.append(QJsonObject{{"date", QStringLiteral("2026-12-%1").arg(11 + i)}, {"sales", sales.at(i)}});
    return {{"sevenDaysSalesReport", days}};
}

// The location goes back as part of the report, but the tests tell two answers apart by their
// sales figure.
QJsonObject report(double sales, const char* location) {
    return {{"totalSales", QJsonObject{{"sales", sales}, {"dues", 0}}}, {"location", location}};
}

}  // namespace

// The parsing tests build the controller on the stack and hand it JSON directly. The request tests
// register theirs, because it works through the registry's session, the base URL and the clock,
// all of which are global to the process.
class TestDashboardController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each data row, also when a check failed and returned early. Without
    // it a registered controller, the server's address or a fixed clock would carry over into the
    // next test. It also ends the life of the controllers the registry handed out as plain
    // pointers.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        timing::setNowOverride({});
    }

    void figures_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << QJsonValue(1250) << 1250.0;
        QTest::newRow("fraction") << QJsonValue(1250.5) << 1250.5;
        QTest::newRow("numeric text") << QJsonValue("1250.5") << 1250.5;
        QTest::newRow("text with blanks") << QJsonValue(" 12 ") << 12.0;
        QTest::newRow("letters") << QJsonValue("abc") << 0.0;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0.0;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0.0;
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}}) << 0.0;
        // A bool is not taken as a number: true gives 0, not 1.
        QTest::newRow("bool") << QJsonValue(true) << 0.0;
        QTest::newRow("infinite text") << QJsonValue("inf") << 0.0;
    }
    void figures() {
        QFETCH(QJsonValue, value);
        QFETCH(double, expected);
        DashboardController c;
        QJsonObject sales;
        // The missing row leaves the key out here. In the revenueFlow literal below QJsonObject
        // does the same by itself, since inserting an undefined value drops the key.
        if (!value.isUndefined()) sales.insert("sales", value);
        // One value goes in under two sections of the report, so both figures have to follow the
        // same reading rule.
        c.assignValues({{"totalSales", sales}, {"revenueFlow", QJsonObject{{"netProfit", value}}}});
        QCOMPARE(c.salesAmount(), expected);
        QCOMPARE(c.netProfit(), expected);
    }

    // The recent sales are the first ten of the session's sales list, which the shell reads through its
    // hook: none while that list's controller is not registered or registered but not yet built.
    void recentSalesAreTheSalesListsFirstTen_data() {
        QTest::addColumn<QString>("registration");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("expected");
        QTest::newRow("not registered") << "none" << 0 << 0;
        QTest::newRow("registered, not built") << "lazy" << 0 << 0;
        QTest::newRow("built, three sales") << "built" << 3 << 3;
        // Twelve is over the limit of ten and three is under it, so the rows cover both a cut list
        // and a short one.
        QTest::newRow("built, twelve sales") << "built" << 12 << 10;
    }
    void recentSalesAreTheSalesListsFirstTen() {
        QFETCH(QString, registration);
        QFETCH(int, listed);
        QFETCH(int, expected);
        Registry& registry = Registry::instance();
        // Registers the type without constructing it. Reading the sales has to leave it that way,
        // which the last check of this test confirms.
        if (registration == QLatin1String("lazy")) registry.lazyPut<SalesController>();
        if (registration == QLatin1String("built")) {
            registry.putPermanent<SalesController>();
            QList<SaleModel> sales;
            for (int i = 0; i < listed; ++i) {
                SaleModel sale;
                sale.id = QStringLiteral("s%1").arg(i);
                sales.append(sale);
            }
            registry.find<SalesController>()->sales.assign(sales);
        }
        DashboardController c;
        const QList<SaleModel> shown = c.sales();
        QCOMPARE(shown.size(), expected);
        // The ids fix which ten are shown and in what order: of s0 to s11 it must be s0 to s9, the
        // front of the list and not its end.
        for (int i = 0; i < expected; ++i) QCOMPARE(shown.at(i).id.value_or(QString()), QStringLiteral("s%1").arg(i));
        if (registration == QLatin1String("lazy"))
            QVERIFY(!registry.isBuilt<SalesController>());  // reading builds nothing
    }

    // A bad value spoils only itself: the rest of the report is applied, the bad one is its default.
    void badValuesAreDefaultsAndTheRestApplies() {
        DashboardController c;
        c.grossProfit.set(99);
        // The adjacent raw literals join into one JSON text, so each piece must carry its own
        // commas and brackets. Good and bad values are mixed within the same records, to show that
        // a bad member takes neither its record nor its neighbours with it.
        c.assignValues(parse(
            R"({)"
            R"("totalSales": {"sales": "100", "dues": "x"},)"
            R"("totalPurchases": {"purchases": 40.25},)"
            R"("revenueFlow": {"totalCashDr": 5, "expenseLines": [)"
            R"({"totalPayments": "12", "toAccountName": "Rent", "percentage": 12.5}, 7,)"
            R"({"totalPayments": 30, "toAccountName": "Power"}]},)"
            R"("sevenDaysTopData": {)"
            R"("topCustomers": [{"name": "Asha", "phone": 98.5, "totalAmount": 1234.5}],)"
            R"("topProducts": [{"productName": "Tea", "quantity": 12, "totalAmount": 5400, "image": ["https://x/a.png", 3]},)"
            R"({"productName": "Cake", "quantity": "2", "totalAmount": 1.5}]}})"));
        QCOMPARE(c.salesAmount(), 100.0);
        QCOMPARE(c.salesDues(), 0.0);
        QCOMPARE(c.purchasesAmount(), 40.25);
        QCOMPARE(c.totalCashDr(), 5.0);
        QCOMPARE(c.grossProfit(), 0.0);  // the report is applied whole: absent is 0, not the old figure
        // The list holds Rent, a bare 7 and Power. The 7 is no object and is skipped without
        // leaving a gap, so Power is at index 1.
        QCOMPARE(c.expenseLines.size(), 2);
        // The rule differs from that of the totals: "100" was read as 100 for the sales amount,
        // while a record's member given as text stays empty.
        QVERIFY(!c.expenseLines.at(0).totalPayments);  // a text where a number belongs
        QCOMPARE(*c.expenseLines.at(0).percentage, 12.5);
        // The report carries no colour, yet a line that was read must have one to be drawn with.
        QVERIFY(c.expenseLines.at(0).color.isValid());
        QVERIFY(!c.expenseLines.at(1).percentage);
        QCOMPARE(c.topCustomers.size(), 1);
        QVERIFY(!c.topCustomers.at(0).phone);  // a fraction is no phone number
        QCOMPARE(*c.topCustomers.at(0).totalAmount, 1234.5);
        QCOMPARE(c.topProducts.size(), 2);
        QCOMPARE(*c.topProducts.at(0).quantity, 12);
        // The list of images is filtered element by element: the text is kept and the number 3
        // dropped.
        QCOMPARE(c.topProducts.at(0).image, QStringList{"https://x/a.png"});
        QVERIFY(!c.topProducts.at(1).quantity);
        // A product's amount must be whole, so 1.5 leaves it empty, whereas a customer's amount
        // above keeps its fraction of 1234.5.
        QVERIFY(!c.topProducts.at(1).totalAmount);
        QVERIFY(c.sevenDaysSalesReport.isEmpty());
        QCOMPARE(c.topProducts.at(0).toJson().value("quantity").toDouble(), 12.0);
        // The reader also takes a whole JSON array as text and skips what is not an object: three
        // elements give two records.
        QCOMPARE(topProductFromJson(R"([{"sku":"S1"},1,{"sku":"S2"}])").size(), 2);
    }

    // Each record writes back what it read, key for key; a member left empty is not written.
    void recordsWriteWhatTheyRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("product")
            << "product"
            << QByteArray(
                   R"({"_id":"p1","productName":"Tea","quantity":12,"sku":"T1","image":["a.png"],"totalAmount":5400})")
            << QByteArray(
                   R"({"_id":"p1","productName":"Tea","quantity":12,"sku":"T1","image":["a.png"],"totalAmount":5400})");
        // The image list is the exception to leaving out empty members: it is written as an empty
        // array even when the input had none.
        QTest::newRow("product, wrong kinds")
            << "product" << QByteArray(R"({"_id":7,"quantity":1.5,"sku":"T1","totalAmount":"9"})")
            << QByteArray(R"({"sku":"T1","image":[]})");
        // The phone number is larger than a 32-bit integer can hold (2147483647), so it has to be
        // read and written in a wider type to come back unchanged.
        QTest::newRow("customer") << "customer"
                                  << QByteArray(R"({"_id":"c1","name":"Asha","phone":9847012345,"totalAmount":1234.5})")
                                  << QByteArray(
                                         R"({"_id":"c1","name":"Asha","phone":9847012345,"totalAmount":1234.5})");
        QTest::newRow("customer, wrong kinds")
            << "customer" << QByteArray(R"({"name":"Asha","phone":"98","totalAmount":"1"})")
            << QByteArray(R"({"name":"Asha"})");
        // The line's colour must not appear in what is written: the comparison is of whole
        // objects, so an extra key would fail this row.
        QTest::newRow("expense line")
            << "expense"
            << QByteArray(R"({"totalPayments":30,"toAccount":"a1","toAccountName":"Power","percentage":12.5})")
            << QByteArray(R"({"totalPayments":30,"toAccount":"a1","toAccountName":"Power","percentage":12.5})");
        QTest::newRow("expense line, wrong kinds")
            << "expense" << QByteArray(R"({"totalPayments":"12","toAccount":3,"percentage":2})")
            << QByteArray(R"({"percentage":2})");
    }
    void recordsWriteWhatTheyRead() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, written);
        const QJsonObject in = QJsonDocument::fromJson(read).object();
        QJsonObject out;
        // Any kind other than the first two falls through to the expense line, so a row for a new
        // record type needs a branch of its own.
        if (kind == u"product")
            out = TopProduct::fromJson(in).toJson();
        else if (kind == u"customer")
            out = TopCustomer::fromJson(in).toJson();
        else
            out = ExpenseLine::fromJson(in).toJson();
        // Comparing objects rather than bytes makes the order of keys and the spacing irrelevant.
        QCOMPARE(out, QJsonDocument::fromJson(written).object());
    }

    void yMaximum_data() {
        QTest::addColumn<QList<QJsonValue>>("first");
        QTest::addColumn<QList<QJsonValue>>("second");
        QTest::addColumn<double>("afterFirst");
        QTest::addColumn<double>("afterSecond");
        // The scale never goes below 1000: a highest day of 800 gives 1000, and so does a week
        // with no days.
        QTest::newRow("quiet week") << QList<QJsonValue>{100, 800} << QList<QJsonValue>{} << 1000.0 << 1000.0;
        // The scale is worked out anew for each report: 2500 is the highest of the first week, and
        // the following 900 brings it back to 1000 instead of keeping the old peak.
        QTest::newRow("busy then quiet") << QList<QJsonValue>{100, 2500, "300"} << QList<QJsonValue>{900} << 2500.0
                                         << 1000.0;
        QTest::newRow("numeric texts") << QList<QJsonValue>{"1500.5", "abc", QJsonValue()} << QList<QJsonValue>{"4000"}
                                       << 1500.5 << 4000.0;
        QTest::newRow("negative") << QList<QJsonValue>{-5000} << QList<QJsonValue>{1000} << 1000.0 << 1000.0;
    }
    void yMaximum() {
        QFETCH(QList<QJsonValue>, first);
        QFETCH(QList<QJsonValue>, second);
        QFETCH(double, afterFirst);
        QFETCH(double, afterSecond);
        DashboardController c;
        QCOMPARE(c.maxYAxisValue(), 1000.0);
        c.assignValues(week(first));
        QCOMPARE(c.maxYAxisValue(), afterFirst);
        c.assignValues(week(second));
        QCOMPARE(c.maxYAxisValue(), afterSecond);
    }

    void spots() {
        DashboardController c;
        // The x of a point is the day's place counted from 1. The unreadable third value keeps its
        // place with a y of 0, so the days after it do not shift: 40 stays at x = 4 and 70 at x =
        // 7.
        c.assignValues(week({10, "20.5", "x", 40, 50, 60, 70}));
        const QList<QPointF> s = c.getSpots();
        QCOMPARE(s.size(), 7);
        QCOMPARE(s.first(), QPointF(1, 10));
        QCOMPARE(s.at(1), QPointF(2, 20.5));
        QCOMPARE(s.at(2), QPointF(3, 0));
        QCOMPARE(s.last(), QPointF(7, 70));
    }

    // The request: today twice as "dd-MM-yyyy" and the location, empty when it has no id.
    void requestsTodayForTheLocation() {
        test::TestServer server;
        test::ToastRecorder toasts;
        installation::setApiBaseUrl(server.baseUrl().toString() + "/api/v1");
        timing::setNowOverride([] { return QDateTime(QDate(2026, 12, 17), QTime(23, 30)); });
        server.on("/api/v1/app/dashboard/report",
                  ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", report(7, "")}}));
        // No session controller is registered in this test, which is the case of a location
        // without an id. The registry owns the controller, so the pointer holds until cleanup.
        auto* c = Registry::instance().put<DashboardController>();
        test::await(c->getDashboardData());
        // The raw query is compared, so the order of the parameters counts, and the location key
        // must be sent even with nothing after it.
        QCOMPARE(server.requests.last().rawQuery, QByteArray("from=17-12-2026&to=17-12-2026&location="));
        QCOMPARE(c->salesAmount(), 7.0);
        QVERIFY(!c->isLoading());

        // From here the same path answers with an error, while the controller still holds the 7 of
        // the first load.
        server.on("/api/v1/app/dashboard/report", ScriptedAnswer::json(QJsonObject{{"success", false}}, 500));
        test::await(c->getDashboardData());
        QCOMPARE(c->salesAmount(), 7.0);  // a failed load keeps the figures
        QVERIFY(!c->isLoading());
        QVERIFY(toasts.messages().contains("Dashboard Reports Fetching Failed"));
    }

    // The first request (the old location) answers last: it is dropped, and loading ends only
    // with the newest answer.
    void aLateOlderAnswerIsDropped() {
        test::TestServer server;
        installation::setApiBaseUrl(server.baseUrl().toString() + "/api/v1");
        auto* session = Registry::instance().putPermanent<UserstateController>();
        LocationModel old;
        old.id = QStringLiteral("old");
        session->selectedLocation.set(old);
        // The answer is chosen by the location in the request, not by the order of arrival: "old"
        // gets 111 after 600 ms, "new" gets 222 after 50 ms. The request sent first is therefore
        // answered last.
        server.on("/api/v1/app/dashboard/report", [](const test::RecordedRequest& r) {
            const bool isOld = r.query.queryItemValue("location") == "old";
            ScriptedAnswer a = ScriptedAnswer::json(
                QJsonObject{{"success", true}, {"data", report(isOld ? 111 : 222, isOld ? "old" : "new")}});
            a.delayMs = isOld ? 600 : 50;
            return a;
        });
        auto* c = Registry::instance().put<DashboardController>();
        // The load is held, not awaited, so that it is still under way when the location changes
        // and the second one starts.
        auto first = c->getDashboardData();
        LocationModel now;
        now.id = QStringLiteral("new");
        session->selectedLocation.set(now);
        auto second = c->getDashboardData();
        QVERIFY(test::waitUntil([&] { return c->salesAmount() == 222.0; }));
        // The old answer is still some 550 ms away by the delays above, and its pending load must
        // not keep the page loading.
        QVERIFY(!c->isLoading());
        // Both requests must have reached the server; otherwise there would be no late answer to
        // set aside.
        QVERIFY(test::waitUntil([&] { return server.requests.size() == 2; }));
        // The old answer comes last: once its load has ended, it has been read and set aside.
        test::await(std::move(first));
        test::await(std::move(second));
        // Checked again after both loads have ended: had the late answer been applied, the figure
        // would now be 111.
        QCOMPARE(c->salesAmount(), 222.0);
        QVERIFY(!c->isLoading());
    }
};

KEMORA_TEST_MAIN(TestDashboardController)
}  // namespace tst_dashboard_controller
#include "tst_dashboard_controller.moc"
