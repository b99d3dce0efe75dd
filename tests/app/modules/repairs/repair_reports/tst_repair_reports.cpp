// The repair report's controller without a window, against a loopback server: the query each set of
// filters sends, the page a filter asks for, only the newest answer applying, the grid's cells of a
// job sheet, and the Excel export read back by exceljs.
#include "app/helpers/export/export_helper.h"
#include "app/modules/repairs/repair_reports/controllers/repair_reports_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/support/caught_exports.h"
#include "tests/support/coro.h"
#include "tests/support/query_parts.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_repair_reports {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// The leading and trailing slashes matter: the handlers and the recorded requests are looked up by
// the full path, "/api/v1/" + "repair/jobsheet", while init() gives the program the same prefix
// without the closing slash.
const QString kApi = QStringLiteral("/api/v1/");

using test::sentParts;

using Fill = std::function<void(RepairReportsController*)>;

// Carries an id and a number and nothing else, so an answer can be told by its `n`: 2 gives "js-2"
// and "JS-2". Having no invoice, these job sheets show "N/A" in the invoice columns.
QJsonObject jobSheetJson(int n) {
    return QJsonObject{{"_id", QStringLiteral("js-%1").arg(n)}, {"jobSheetNo", QStringLiteral("JS-%1").arg(n)}};
}

// Goes through the model's own JSON reader, so cells() covers the parsing as well as the row. The
// invoice lines come to 2 × 1500 = 3000 and 1.5 × 1000 = 1500, together the final total of 4500,
// and the check list holds true, null and false, one of each.
JobSheetModel fullJobSheet() {
    const QByteArray json = R"({
        "_id": "js-9", "jobSheetNo": "JS-9", "status": "Ready", "serviceType": "Carry in",
        "customer": {"_id": "c1", "name": "Anita", "phone": "9876543210"},
        "device": {"_id": "d1", "name": "Phone"},
        "deviceModel": {"_id": "m1", "name": "Galaxy", "brand": {"_id": "b1", "name": "Samsung"}},
        "serialNumber": "IMEI-1", "servicer": {"_id": "u1", "name": "Ravi"},
        "invoice": {"_id": "s1", "invoiceNo": "INV-7", "finalTotal": 4500, "saleDate": "2026-03-05T09:00:00.000Z",
                    "itemLines": [{"product": {"_id": "p1", "name": "Screen"}, "quantity": 2, "unit_price": 1500},
                                  {"product": {"_id": "p2", "name": "Glue"}, "quantity": 1.5, "unit_price": 1000}]},
        "createdAt": "2026-03-01T04:30:00.000Z", "expectedDeliveryDate": "2026-03-04T04:30:00.000Z",
        "conditionOfTheProduct": "Scratched", "problemReportedByTheCustomer": "No display",
        "commentByTechnician": "Replaced", "estimatedCost": 4200,
        "checkList": [{"title": "Power", "value": true}, {"title": "Title", "value": null}, {"title": "Sim", "value": false}]
    })";
    return job_sheet_model::jobSheetModelFromJson(json);
}

// A row's cells are found by position, so the key is first turned into an index in the column
// list. The row must have been built from the same columns in the same order, or another column's
// value comes back.
QVariant cell(const GridRow& row, const QString& key) {
    return row.cells.value(columnIndex(repairReportColumns(), key));
}

}  // namespace
}  // namespace tst_repair_reports

// The macro has to stand at global scope, which is why the namespace is closed before it and
// opened again after. QTest needs the metatype to carry a `Fill` in a data column and hand it back
// through QFETCH.
Q_DECLARE_METATYPE(tst_repair_reports::Fill)

namespace tst_repair_reports {

// Each test, and each data row of a test, gets its own server and an emptied registry. The usual
// path is answerPages(), then make(), then a wait for the controller's first load, then the step
// under test, checked on what the server recorded or on the controller's values.
class TestRepairReports : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;

    // The page requests in the order they came, so first() is the controller's opening load and
    // last() the one just made. Counts start from nothing in each test because init() builds a new
    // server.
    QList<test::RecordedRequest> pageRequests() const {
        return m_server->requestsTo(kApi + QStringLiteral("repair/jobsheet"));
    }

    // Must be called before make(), as the controller asks for its first page without being told
    // to. `docs` sets how many job sheets come back; the totals stay at 80 and 4 whatever it is.
    // It is captured by value because the handler runs after this call has returned.
    void answerPages(int docs = 1) {
        m_server->on(kApi + QStringLiteral("repair/jobsheet"), [docs](const test::RecordedRequest& r) {
            QJsonArray list;
            for (int i = 1; i <= docs; ++i) list.append(jobSheetJson(i));
            // The asked page number is sent back, so the controller's page follows the request:
            // asked for page 2, it is told 2.
            QJsonObject page{{"docs", list}, {"totalDocs", 80}, {"totalPages", 4},
                             {"from", 1},    {"to", docs},      {"pageNo", r.query.queryItemValue("pageNo").toInt()}};
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", page}});
        });
    }
    // The controller belongs to the registry, not to the caller; the pointer must not be used
    // after cleanup() has reset the registry.
    RepairReportsController* make() {
        Registry::instance().lazyPut<RepairReportsController>();
        return Registry::instance().find<RepairReportsController>();
    }

private Q_SLOTS:
    // The address has to be set before a controller is made, since its first request goes out at
    // once and a new server stands behind every test.
    void init() {
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
    }
    // The registry goes first, while the server and its address are still there, so the controller
    // does not outlast what it asks.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }

    // ---- the query -----------------------------------------------------------------------------

    void query_data() {
        // A row holds a function rather than values, so it can set one field, many or none;
        // `parts` is compared as a list, so the order counts too.
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("nothing set: paging and location only")
            << Fill([](RepairReportsController*) {}) << QStringList{};
        // A date range is sent when both its ends are set; one end alone sends neither `from` nor
        // `to`.
        QTest::newRow("one status date: no dates")
            << Fill([](RepairReportsController* c) { c->fromDateController.setText("01-03-2026"); }) << QStringList{};
        // The same rule for the added-on range, tried from its other end: the closing date without
        // the opening one.
        QTest::newRow("one added-on date: no dates")
            << Fill([](RepairReportsController* c) { c->createdToController.setText("05-03-2026"); }) << QStringList{};
        QTest::newRow("type and status both sent") << Fill([](RepairReportsController* c) {
            c->typeController.setText("Completed");
            c->statusController.setText("Ready");
        }) << QStringList{"status=Ready", "type=Completed"};
        // Unescaped, this text would be read as two parts, search=a and b=c. It has to arrive as a
        // single value.
        QTest::newRow("search with & and =: one value")
            << Fill([](RepairReportsController* c) { c->searchController.setText("a&b=c"); })
            << QStringList{"search=a&b=c"};
        // The fields are filled in another order than the expected list, which shows that the
        // order sent is the controller's own and not that of the setting.
        QTest::newRow("every filter, in order") << Fill([](RepairReportsController* c) {
            c->advisorController.setText("adv");
            c->typeController.setText("In Progress");
            c->createdFromController.setText("01-02-2026");
            c->createdToController.setText("28-02-2026");
            c->addedByController.setText("usr");
            c->fromDateController.setText("01-03-2026");
            c->toDateController.setText("05-03-2026");
            c->deviceController.setText("dev");
            c->deviceModelController.setText("mod");
            c->customerController.setText("cus");
            c->statusController.setText("Ready");
            c->servicerController.setText("ser");
            c->searchController.setText("JS-1");
        }) << QStringList{"search=JS-1",          "servicer=ser",
                          "status=Ready",         "customer=cus",
                          "deviceModel=mod",      "device=dev",
                          "from=01-03-2026",      "to=05-03-2026",
                          "addedBy=usr",          "createdFrom=01-02-2026",
                          "createdTo=28-02-2026", "advisor=adv",
                          "type=In Progress"};
    }
    void query() {
        QFETCH(Fill, fill);
        QFETCH(QStringList, parts);
        answerPages();
        RepairReportsController* c = make();
        QTRY_COMPARE(pageRequests().size(), 1);  // the first load: page 0 of 25, nothing set
        // The first answer must be in before the filters are set, or its load would overlap the
        // filtered one.
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(pageRequests().first().query.queryItemValue("pageNo"), QStringLiteral("0"));
        QCOMPARE(pageRequests().first().query.queryItemValue("limit"), QStringLiteral("25"));
        QCOMPARE(sentParts(pageRequests().first().query), QStringList{});
        fill(c);
        test::await(c->filterHandler(false));
        QCOMPARE(sentParts(pageRequests().last().query), parts);
        if (parts.isEmpty()) {
            // Nothing set: the path's query holds the location and the paging alone.
            const QStringList keys = [&] {
                QStringList k;
                for (const auto& [key, value] : pageRequests().last().query.queryItems()) k << key;
                return k;
            }();
            QVERIFY(keys.contains(QStringLiteral("location")));
            // The three keys are `location`, `pageNo` and `limit`; an unset filter therefore adds
            // no key at all, not even one with an empty value.
            QCOMPARE(keys.size(), 3);
        }
    }

    // "Filter" on a later page asks for that page of the filtered list; Reset clears every value and
    // loads nothing by itself; the pager's "All" asks page 0 at the total count.
    void pagesAndReset() {
        answerPages();
        RepairReportsController* c = make();
        QTRY_VERIFY(!c->isLoading.value() && c->totalDocs.value() == 80);
        // Leaves the controller on page 2, which the filterHandler() call below, given no page,
        // must then ask for.
        test::await(c->getData(2, 25));
        c->statusController.setText("Ready");
        // The customer's name is not part of the query: the expected parts below hold the status
        // alone. What goes out as `customer` comes from customerController.
        c->customerNameController.setText("Anita");
        test::await(c->filterHandler(false));
        QCOMPARE(pageRequests().last().query.queryItemValue("pageNo"), QStringLiteral("2"));
        QCOMPARE(sentParts(pageRequests().last().query), QStringList{"status=Ready"});
        // Counted before the reset, so an equal count afterwards proves that no request was sent.
        const qsizetype asked = pageRequests().size();
        test::await(c->filterHandler(true));
        QCOMPARE(pageRequests().size(), asked);
        QVERIFY(c->statusController.text.value().isEmpty() && c->customerNameController.text.value().isEmpty());
        QVERIFY(c->getPayload().isEmpty());
        test::await(c->getData(0, c->totalDocs.value()));
        QCOMPARE(pageRequests().last().query.queryItemValue("pageNo"), QStringLiteral("0"));
        QCOMPARE(pageRequests().last().query.queryItemValue("limit"), QStringLiteral("80"));
    }

    // Two loads overlap: the older answer, come last, neither fills the grid nor clears the flag; a
    // failed load keeps the page shown.
    void onlyTheNewestAnswerApplies() {
        // Numbers the requests: 1 is the opening load, 2 the older one held back, 3 the newest, 4
        // the failure. The number is also the answer's job sheet id and total, so "js-3" on the
        // grid means that the third answer was applied.
        int asked = 0;
        m_server->on(kApi + QStringLiteral("repair/jobsheet"), [&asked](const test::RecordedRequest& r) {
            ++asked;
            if (asked == 4) return ScriptedAnswer::json(QJsonObject{{"success", false}}, 500);
            QJsonObject page{{"docs", QJsonArray{jobSheetJson(asked)}},
                             {"totalDocs", asked},
                             {"pageNo", r.query.queryItemValue("pageNo").toInt()}};
            ScriptedAnswer a = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", page}});
            if (asked == 2) a = ScriptedAnswer::heldBack(a);
            return a;
        });
        RepairReportsController* c = make();
        QTRY_VERIFY(!c->isLoading.value() && c->jobSheetsList.size() == 1);
        QCoro::Task<> older = c->getData(1, 25);
        // The older request must have reached the server before the newer one leaves, or the two
        // would swap numbers and the wrong one would be held.
        QTRY_COMPARE(pageRequests().size(), 2);
        QVERIFY(c->isLoading.value());
        test::await(c->getData(2, 25));
        QCOMPARE(c->jobSheetsList.at(0).id.value_or(QString()), QStringLiteral("js-3"));
        QVERIFY(!c->isLoading.value());
        QCOMPARE(m_server->releaseHeld(), 1);
        // Waiting for the older task lets the controller finish with its late answer; checked
        // sooner, the values below would prove nothing.
        test::await(std::move(older));
        QCOMPARE(c->jobSheetsList.at(0).id.value_or(QString()), QStringLiteral("js-3"));
        QCOMPARE(c->pageNo.value(), 2);
        QVERIFY(!c->isLoading.value());
        // The fourth request is answered with status 500: the list and the total of 3 stay, and
        // the loading flag still goes down.
        test::await(c->getData(3, 25));
        QCOMPARE(c->jobSheetsList.at(0).id.value_or(QString()), QStringLiteral("js-3"));
        QCOMPARE(c->totalDocs.value(), 3);
        QVERIFY(!c->isLoading.value());
    }

    // ---- the grid --------------------------------------------------------------------------------

    void columns() {
        const QList<GridColumn> cols = repairReportColumns();
        QCOMPARE(cols.size(), 23);
        QStringList titles;
        for (const GridColumn& c : cols)
            if (!c.hidden) titles << c.title;
        QCOMPARE(titles.size(), 22);
        QCOMPARE(titles.first(), QStringLiteral("S/n"));
        QCOMPARE(titles.last(), QStringLiteral("Check List"));
        // Positions here count the hidden column too, as they index the full list of 23 and not
        // the 22 shown titles.
        QCOMPARE(cols.at(17).title, QStringLiteral("Expected Delivery Date"));
        QCOMPARE(cols.at(2).frozen, GridFrozen::start);
        QCOMPARE(cols.at(3).frozen, GridFrozen::none);
        QCOMPARE(cols.at(14).format, QStringLiteral("#,###"));
        // The two tappable texts, and only they, in the link colour.
        for (const GridColumn& c : cols)
            QCOMPARE(c.textColor.has_value(), c.key == QLatin1String("jobNo") || c.key == QLatin1String("invoiceNo"));
    }

    // What an absent value becomes depends on the column: "N/A", an empty text, the number 0 or an
    // invalid QVariant. Each row fixes that choice for its key.
    void cells_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("full");  // the job sheet with everything
        QTest::addColumn<QVariant>("bare");  // a job sheet with nothing but its id
        QTest::newRow("S/n") << "sn" << QVariant(3) << QVariant(3);
        QTest::newRow("invoice no") << "invoiceNo" << QVariant("INV-7") << QVariant("N/A");
        // Each line reads name, quantity, then quantity times unit price, not the unit price
        // itself: 2 × 1500 gives 3000.0.
        QTest::newRow("invoice items") << "invoiceItems" << QVariant("Screen * 2.0 => 3000.0 || Glue * 1.5 => 1500.0")
                                       << QVariant("N/A");
        QTest::newRow("invoice value") << "invoiceValue" << QVariant(4500.0) << QVariant(0.0);
        // The expected text is worked out in the machine's own time zone, so the row holds
        // anywhere: 09:00 UTC reads 2:30 PM at UTC+5:30.
        QTest::newRow("invoice date")
            << "invoiceDate"
            << QVariant(QDateTime(QDate(2026, 3, 5), QTime(9, 0), Qt::UTC).toLocalTime().toString("dd-MM-yyyy h:mm AP"))
            << QVariant("N/A");
        QTest::newRow("expected delivery")
            << "expDate"
            << QVariant(
                   QDateTime(QDate(2026, 3, 4), QTime(4, 30), Qt::UTC).toLocalTime().toString("dd-MM-yyyy h:mm AP"))
            << QVariant("N/A");
        QTest::newRow("status") << "status" << QVariant("Ready") << QVariant("N/A");
        QTest::newRow("service type") << "serviceType" << QVariant("Carry in") << QVariant("N/A");
        // A null answer is written as "null" and stays distinct from a "false" one.
        QTest::newRow("check list") << "checkList" << QVariant("Power: true || Title: null || Sim: false")
                                    << QVariant("");
        QTest::newRow("brand") << "brand" << QVariant("Samsung") << QVariant("");
        QTest::newRow("phone") << "phoneNumber" << QVariant("9876543210") << QVariant("");
        QTest::newRow("estimated cost") << "estCost" << QVariant(4200.0) << QVariant();
    }
    void cells() {
        QFETCH(QString, key);
        QFETCH(QVariant, full);
        QFETCH(QVariant, bare);
        const QList<GridColumn> cols = repairReportColumns();
        JobSheetModel empty;
        empty.id = QStringLiteral("js-0");
        QCOMPARE(cell(repairReportRow(cols, fullJobSheet(), 3), key), full);
        QCOMPARE(cell(repairReportRow(cols, empty, 3), key), bare);
    }

    // The rows of each page count from 1; the Excel export of the page, read back by exceljs.
    void pageRowsAndExcel() {
        test::TempEnv env;
        test::ExcelJsPeer excel;
        // Without exceljs the test fails rather than being skipped.
        if (!excel.available()) QFAIL(qPrintable(excel.error));
        answerPages(3);
        RepairReportsController* c = make();
        QTRY_VERIFY(!c->isLoading.value() && c->jobSheetsList.size() == 3);
        // The second page of three: numbering carried over from the first page would start at 4,
        // but the first row must say 1.
        test::await(c->getData(1, 3));
        const GridSnapshot snap = c->exportSnapshot();
        QCOMPARE(snap.rows.size(), 3);
        QCOMPARE(snap.rows.at(0).cells.value(columnIndex(c->stateManager.tableColumns, "sn")), QVariant(1));
        QStringList opened;
        // Has to be in place before the export runs, and kept until the opened file's path has
        // arrived in `opened`.
        const auto restore = test::catchExports(opened);
        test::await(c->exportToCsv());
        QTRY_COMPARE(opened.size(), 1);
        QVERIFY(opened.first().endsWith(QStringLiteral("Repair.xlsx")));
        const QJsonArray sheet = excel.firstSheetRows(opened.first());
        QStringList titles;
        for (const QJsonValue& v : sheet.at(0).toArray()) titles << v.toObject().value("value").toString();
        QCOMPARE(titles.size(), 22);
        QCOMPARE(titles.mid(0, 3), (QStringList{"S/n", "Job No", "Customer Name"}));
        // Row 0 of the sheet holds the titles, so row 2 is the second job sheet, and cell 1 its
        // Job No.
        QCOMPARE(sheet.at(2).toArray().at(1).toObject().value("value").toString(), QStringLiteral("JS-2"));
        QCOMPARE(titles.at(4), QStringLiteral("Invoice No"));
        QCOMPARE(sheet.at(3).toArray().at(4).toObject().value("value").toString(), QStringLiteral("N/A"));
    }
};

KEMORA_TEST_MAIN(TestRepairReports)
}  // namespace tst_repair_reports
#include "tst_repair_reports.moc"
