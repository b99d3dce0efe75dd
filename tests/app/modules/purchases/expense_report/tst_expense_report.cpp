// The expense report's controller against a real HTTP server: nothing asked on opening, the range
// sent as it stands ("Reset" empties it), the rows (S.No over the whole list, "N/A" for no
// narration), pages of the fetched rows with filters and sorting over all of them, "All", and a
// failed request keeping the rows shown.
#include "app/modules/purchases/expense_report/controllers/expense_report_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/record_pages.h"
#include "tests/support/replies.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTest>

namespace tst_expense_report {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

bool drained() {
    return test::repliesDrained();
}

// `count` vouchers; every seventh has no narration; amounts 1, 2, 3, ...
QJsonArray vouchers(int count) {
    QJsonArray out;
    for (int i = 1; i <= count; ++i) {
        QJsonObject v{{"_id", QStringLiteral("v%1").arg(i)},
                      {"voucherNo", QStringLiteral("EXV-%1").arg(i)},
                      {"date", "2024-04-10T06:30:00Z"},
                      {"finalTotal", double(i)}};
        if (i % 7) v.insert("description", QStringLiteral("Expense %1").arg(i));
        out.append(v);
    }
    return out;
}

QString cell(const ExpenseReportController& c, const GridRow& row, const char* key) {
    return row.cells.value(columnIndex(c.grid.tableColumns, QString::fromLatin1(key))).toString();
}

}  // namespace

class TestExpenseReport : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;

    static constexpr const char* kPath = "/reports/expenses";

    // A controller opened on 10 April 2024, with `count` vouchers fetched.
    void openAndFetch(ExpenseReportController& c, int count) {
        server->on(kPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", vouchers(count)}}));
        c.onInit();
        test::await(c.getReports());
    }

    // The report's rows as its grid shows them.
    static test::RecordPages<VoucherModel> pagesOf(ExpenseReportController& c) {
        const QList<GridColumn> columns = c.grid.tableColumns;
        return test::RecordPages<VoucherModel>(
            columns, [columns](const VoucherModel& v, qsizetype i) { return expenseReportRow(columns, v, i); },
            c.expenses);
    }

private Q_SLOTS:
    void init() {
        timing::setScale(0.02);
        timing::setNowOverride([] { return QDateTime(QDate(2024, 4, 10), QTime(9, 0)); });
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
    }
    void cleanup() {
        server.reset();
        test::repliesDrained();
        Registry::instance().reset();
        installation::reset();
        timing::setNowOverride({});
        timing::setScale(1.0);
    }

    // Opening asks for nothing and sets today's range; "Filter" sends it; "Reset" then "Filter"
    // sends both ends empty and the rows of the first answer stay until the second arrives.
    void range() {
        ExpenseReportController c;
        c.onInit();
        QCOMPARE(c.fromDateController.text(), QString("10-04-2024"));
        QCOMPARE(c.toDateController.text(), QString("10-04-2024"));
        QVERIFY(drained());
        QVERIFY(server->requests.isEmpty());
        QVERIFY(c.expenses.isEmpty());
        server->on(kPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", vouchers(3)}}));
        test::await(c.getReports());
        QCOMPARE(server->requestsTo(kPath).size(), 1);
        QCOMPARE(server->requestsTo(kPath).last().query.queryItemValue("from"), QString("10-04-2024"));
        QCOMPARE(server->requestsTo(kPath).last().query.queryItemValue("to"), QString("10-04-2024"));
        QCOMPARE(c.expenses.size(), 3);
        AccountGroupModel group;
        group.id = QStringLiteral("g-1");
        c.group.set(group);
        c.resetHandler();
        QVERIFY(!c.group().id);
        QVERIFY(c.fromDateController.text().isEmpty() && c.toDateController.text().isEmpty());
        QCOMPARE(c.expenses.size(), 3);  // nothing asked, the rows stay
        QCOMPARE(server->requestsTo(kPath).size(), 1);
        test::await(c.getReports());
        const test::RecordedRequest last = server->requestsTo(kPath).last();
        QVERIFY(last.query.hasQueryItem("from") && last.query.queryItemValue("from").isEmpty());
        QVERIFY(last.query.hasQueryItem("to") && last.query.queryItemValue("to").isEmpty());
    }

    // A failed request says so and leaves the rows shown.
    void failedRequest() {
        ExpenseReportController c;
        openAndFetch(c, 4);
        server->on(kPath, ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Down"}}, 500));
        test::ToastRecorder toasts;
        test::await(c.getReports());
        QVERIFY(toasts.messages().contains(QStringLiteral("Expenses Reports Fetching Failed")));
        QCOMPARE(c.expenses.size(), 4);
        QVERIFY(!c.grid.tableLoading());
    }

    // Pages of the fetched rows: their count, the first and last S.No on the page asked for.
    void pages_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("firstSn");
        QTest::addColumn<QString>("lastSn");
        QTest::newRow("60 at 25, page 1") << 60 << "25" << 1 << 3 << "1"
                                          << "25";
        QTest::newRow("60 at 25, page 2") << 60 << "25" << 2 << 3 << "26"
                                          << "50";
        QTest::newRow("60 at 25, page 3") << 60 << "25" << 3 << 3 << "51"
                                          << "60";
        QTest::newRow("60, All") << 60 << "All" << 1 << 1 << "1"
                                 << "60";
        QTest::newRow("25 at 25") << 25 << "25" << 1 << 1 << "1"
                                  << "25";
    }
    void pages() {
        QFETCH(int, rows);
        QFETCH(QString, pageSize);
        QFETCH(int, page);
        ExpenseReportController c;
        openAndFetch(c, rows);
        test::await(c.grid.choosePageSize(pageSize));
        auto shown = pagesOf(c);
        const GridPage answer = shown.page(GridPageRequest{.page = page}, c.grid.pageSize());
        QTEST(answer.totalPages, "pages");
        QTEST(cell(c, answer.rows.first(), "sn"), "firstSn");
        QTEST(cell(c, answer.rows.last(), "sn"), "lastSn");
    }

    // The cells of a row; filters and sorting work over every fetched row, not the page.
    void rowsFiltersAndSorting() {
        ExpenseReportController c;
        openAndFetch(c, 60);
        auto shown = pagesOf(c);
        const GridRow seventh = shown.held().at(6);
        QCOMPARE(cell(c, seventh, "narration"), QString("N/A"));
        QCOMPARE(cell(c, seventh, "voucherNo"), QString("EXV-7"));
        QCOMPARE(cell(c, seventh, "date"), QString("10-04-2024"));
        QCOMPARE(seventh.cells.value(columnIndex(c.grid.tableColumns, QStringLiteral("amount"))).toDouble(), 7.0);
        QCOMPARE(cell(c, shown.held().at(0), "narration"), QString("Expense 1"));
        // Voucher numbers are text: a filter finds them as typed.
        GridPageRequest filtered{
            .page = 1, .filters = {{QStringLiteral("voucherNo"), GridFilterType::contains, QStringLiteral("EXV-5")}}};
        const GridPage found = shown.page(filtered, c.grid.pageSize());
        QStringList numbers;
        for (const GridRow& r : found.rows) numbers << cell(c, r, "voucherNo");
        QCOMPARE(numbers, (QStringList{"EXV-5", "EXV-50", "EXV-51", "EXV-52", "EXV-53", "EXV-54", "EXV-55", "EXV-56",
                                       "EXV-57", "EXV-58", "EXV-59"}));
        const GridPage sorted = shown.page(
            GridPageRequest{.page = 1, .sort = GridSort{QStringLiteral("amount"), SortDirection::descending}},
            c.grid.pageSize());
        QCOMPARE(cell(c, sorted.rows.first(), "sn"), QString("60"));
        QCOMPARE(sorted.rows.size(), 25);
    }

    // 10,000 vouchers: the grid's page sorted by amount and filtered by narration takes at most
    // twice the plain local page over the same rows.
    void tenThousandVouchers() {
        timing::setScale(0.0001);
        ExpenseReportController c;
        openAndFetch(c, 10000);
        QCOMPARE(c.expenses.size(), 10000);
        auto shown = pagesOf(c);
        const GridPageRequest request{
            .page = 2,
            .sort = GridSort{QStringLiteral("amount"), SortDirection::descending},
            .filters = {{QStringLiteral("narration"), GridFilterType::contains, QStringLiteral("Expense 1")}}};
        QElapsedTimer clock;
        clock.start();
        const GridPage direct = localPage(c.grid.tableColumns, shown.held(), request, 25);
        const qint64 plainNs = clock.nsecsElapsed();
        clock.restart();
        const GridPage report = shown.page(request, 25);
        const qint64 reportNs = clock.nsecsElapsed();
        QCOMPARE(report.totalPages, direct.totalPages);
        QCOMPARE(report.rows.size(), 25);
        QCOMPARE(cell(c, report.rows.first(), "sn"), cell(c, direct.rows.first(), "sn"));
        const double ratio = double(reportNs) / double(qMax<qint64>(plainNs, 1));
        KEMORA_BENCH_ROW("expense report of 10,000: sorted, filtered page against the grid's own (ratio)", ratio, 2.0,
                         "x");
    }
};

KEMORA_TEST_MAIN(TestExpenseReport)
}  // namespace tst_expense_report

#include "tst_expense_report.moc"
