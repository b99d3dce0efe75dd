// The repair masters without a window, against a loopback server: the grid frame's fetch and its
// two deletes, what complaints, check lists, statuses, accessories, the quick-add forms and the
// device models send (method, path, body), the batch update's selection, and the model import on
// real workbooks written by libxlsxwriter (column letters, header scan, row checks, the reader's caps).
#include "app/data/models/repair_master_model.h"
#include "app/modules/repairs/kit/controllers/busy_count.h"
#include "app/modules/repairs/kit/controllers/repair_check_list_controller.h"
#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/modules/repairs/kit/controllers/repair_conditions_controller.h"
#include "app/modules/repairs/kit/controllers/repair_device_models_controller.h"
#include "app/modules/repairs/kit/controllers/repair_devices_controller.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/modules/repairs/repair_accessories/controllers/repair_accessories_controller.h"
#include "app/modules/repairs/repair_status/views/repair_status_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/spreadsheet/column_letters.h"
#include "app/platform/timing.h"
#include "app/widgets/widget_style.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/grid_texts.h"
#include "tests/support/service_answer.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <xlsxwriter.h>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace tst_repair_masters {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// The paths given to server().on carry this prefix themselves, while requestsTo and requestCount
// add it, so the tests hand those two a path such as "repair/model" with no leading slash.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// Ids and names count from 1 and the names are padded to three digits, so record 7 is "c-7", "List
// 007". Text order and number order agree up to 999; fetchOverTenThousand also counts on the
// padding. The two check lines are what the grid's list column shows as "a,b".
QJsonArray checkLists(int n) {
    QJsonArray list;
    for (int i = 1; i <= n; ++i)
        list.append(QJsonObject{{"_id", QStringLiteral("c-%1").arg(i)},
                                {"name", QStringLiteral("List %1").arg(i, 3, 10, QLatin1Char('0'))},
                                {"checkLines", QJsonArray{"a", "b"}},
                                {"qualityCheckLines", QJsonArray{}}});
    return list;
}

// The rows a master's page shows for its records, in list order.
template <class T>
QList<GridRow> rowsOf(const RxList<T>& list, GridRow (*row)(const QList<GridColumn>&, const T&, int),
                      const QList<GridColumn>& columns) {
    QList<GridRow> rows;
    // The row number is one-based, so the record at index 0 gets S/n 1.
    for (qsizetype i = 0; i < list.size(); ++i) rows << row(columns, list.at(i), int(i) + 1);
    return rows;
}

// The shown page of a grid as its rows.
QList<GridRow> shownRows(DataGrid* grid) {
    // Holds the rows of the current page only: with 26 records and a page size of 25 it gives 25
    // rows, then 1.
    return grid->shown()->shownRows();
}

// The check lists' page in a window of its own, its grid over the controller's records.
struct CheckListPage {
    // The host owns the page through setParent, so a CheckListPage local to a test takes its
    // widgets down when the test returns, before cleanup() resets the registry that holds the
    // controller.
    QWidget host;
    explicit CheckListPage(RepairCheckListController* c) {
        // The size is set before the page is made because no layout stretches the page later; it
        // takes host.size() once, below.
        host.resize(1366, 768);
        QWidget* page = repairs_kit::gridMasterPage(
            c, {.rows = repairs_kit::masterRows(c->checkList, &RepairCheckListController::rowOf),
                .title = QStringLiteral("Check List"),
                .objectName = QStringLiteral("checkListPage")});
        // The page must become a child before host.show(): Qt shows the children along with their
        // parent, but a child added to a visible window stays hidden until it is shown itself.
        page->setParent(&host);
        page->resize(host.size());
        host.show();
    }
    // The grid shown (the page builds a new one after each load).
    DataGrid* grid() { return test::shownGrid(&host); }
};

// Finds the cell by column key, so a reordered column doesn't break the callers. An index outside
// the row gives an empty value and thus 0, which can't pass for an S/n since those start at 1.
int cellOf(const QList<GridColumn>& columns, const GridRow& row, const char* key) {
    return row.cells.value(columnIndex(columns, QString::fromLatin1(key))).toInt();
}

using Cell = QVariant;
using Rows = QList<QList<Cell>>;

// Writes the sheets with libxlsxwriter (a null cell stays empty; numbers as numbers) to `path`.
bool writeWorkbook(const QString& path, const QList<Rows>& sheets) {
    // Named so that the bytes outlive the statement; constData() of a temporary would dangle
    // before it could be used in the next one.
    const QByteArray file = path.toLocal8Bit();
    lxw_workbook* book = workbook_new(file.constData());
    for (const Rows& rows : sheets) {
        // With no name given, libxlsxwriter numbers the sheets itself (Sheet1, Sheet2), so several
        // can be added in list order.
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                const Cell& v = rows[r][c];
                // An invalid QVariant, written Cell() in the tests, leaves a real gap: the cell
                // isn't written at all. importModels uses this to have a header row with no column
                // C.
                if (!v.isValid()) continue;
                // A literal such as "Name" becomes a QString inside the QVariant and is written as
                // text, while an int such as 42 takes the other branch and is stored as a number.
                // The import has to turn that number back into the text "42".
                if (v.typeId() == QMetaType::QString)
                    worksheet_write_string(sheet, r, c, v.toString().toUtf8().constData(), nullptr);
                else
                    worksheet_write_number(sheet, r, c, v.toDouble(), nullptr);
            }
    }
    // The file is written to disk only here, and the call also frees the book, so nothing may use
    // the book or its sheets afterwards. The result tells whether the file could be written.
    return workbook_close(book) == LXW_NO_ERROR;
}

}  // namespace

// Each slot is one test, and each row of a matching _data slot runs it once more. Tests share no
// records: init() gives every run a new server and cleanup() empties the registry. What a test
// does is to script the answers, put a controller in the registry, drive it as the page would and
// then read the recorded requests, the toasts and the controller's state.
class TestRepairMasters : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;
    // One folder for the whole test object, removed along with it. importModels rewrites the same
    // workbook path in it several times.
    QTemporaryDir m_dir;

    // Valid only between init() and cleanup(), as the server is made and dropped there.
    test::TestServer& server() { return *m_server; }
    // Returns the requests of every method on the path, in order of arrival. Where a path serves
    // both GET and POST, a test has to filter by method or know which request came last.
    QList<test::RecordedRequest> requestsTo(const QString& path) const { return m_server->requestsTo(kApi + path); }
    // Counts one method only, so that reloads (GET) can be told from saves on a shared path such
    // as repair/model.
    int requestCount(const QString& path, const QByteArray& method) const {
        int n = 0;
        for (const auto& r : requestsTo(path)) n += r.method == method ? 1 : 0;
        return n;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so the two sides of a
    // data-driven test don't see each other's requests.
    void init() {
        m_server = std::make_unique<test::TestServer>();
        // The base ends without a slash here, and kApi spells the same prefix with one; the two
        // must agree, or the scripted paths would never match what the controllers ask for.
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        timing::setScale(0.02);  // the frame's 500 ms waits take 10 ms
    }
    // Runs after failed tests too. The registry is emptied first and the server dropped last, so
    // that controllers don't outlive the server they talk to, and the global address and time
    // scale don't leak into the next test.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        timing::setScale(1.0);
        m_server.reset();
    }

    // ---- column letters ----------------------------------------------------------------------

    void columnLetters_data() {
        // The rows sit on the edges where the number of letters changes. There are 26 one-letter
        // names and 26 * 26 = 676 two-letter ones, 702 in all, so index 701 is "ZZ" and index 702
        // starts the three-letter names with "AAA".
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("letters");
        QTest::newRow("A") << 0 << "A";
        QTest::newRow("Z") << 25 << "Z";
        QTest::newRow("AA") << 26 << "AA";
        QTest::newRow("ZZ") << 701 << "ZZ";
        QTest::newRow("AAA") << 702 << "AAA";
    }
    void columnLetters() {
        QFETCH(int, index);
        QFETCH(QString, letters);
        QCOMPARE(spreadsheetColumnName(index), letters);
        // Both directions are checked on the same pair, so the two functions must be exact
        // inverses at these edges.
        QCOMPARE(spreadsheetColumnIndex(letters), index);
    }

    // ---- the grid frame ----------------------------------------------------------------------

    // The page's grid pages, sorts and filters the records held; S/n is each record's place in
    // the list, and stays with its row.
    void fetchPages() {
        // One record more than a page of 25 holds, which makes a second page with a single row.
        QJsonArray list = checkLists(26);
        // The answer is built from the list at the moment of the request. Since the lambda holds a
        // reference, assigning to the list later in the test changes what the next getData()
        // brings.
        server().on(
            kApi + "repair/checklist/get/all",
            [&list](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(list)); }, "GET");
        // No getData() call follows: putting the check list controller in the registry is enough
        // to start its first load.
        auto* c = Registry::instance().put<RepairCheckListController>();
        // Both conditions are needed, because the records can be in place while the loading flag
        // is still on.
        QVERIFY(test::waitUntil([&] { return c->checkList.size() == 26 && !c->isLoading(); }));
        const QList<GridColumn>& columns = c->grid.tableColumns;
        QCOMPARE(columns.first().key, QStringLiteral("id"));
        QCOMPARE(columns.at(1).title, QStringLiteral("S/n"));
        QCOMPARE(columns.at(3).title, QStringLiteral("CheckLists"));
        // The list column joins the check lines with a comma and no space.
        QCOMPARE(rowsOf(c->checkList, &RepairCheckListController::rowOf, columns)
                     .at(0)
                     .cells.at(columnIndex(columns, "list"))
                     .toString(),
                 QStringLiteral("a,b"));
        // Declared after the answer's list and the controller pointer, so it is destroyed first
        // and its grid doesn't outlive this test's data.
        CheckListPage shown(c);
        const auto grid = [&shown] { return shown.grid(); };
        QTRY_VERIFY(grid());
        DataGrid* g = grid();
        // Kept to compare at the end: the grid widgets are replaced on each load, but the model
        // under them must stay the same object.
        GridModel* model = g->model();
        QTRY_VERIFY(!g->isFetching());
        QCOMPARE(g->currentPage(), 1);
        QCOMPARE(shownRows(g).size(), 25);
        // A page comes after the wait, under the loading mark; a page asked for meanwhile is ignored.
        g->requestPage(2);
        // Checked with no event loop turn in between, so the fetching state must be set inside
        // requestPage itself and not by a later event.
        QVERIFY(g->isFetching());
        // The first page's 25 rows stay in place during the wait; the switch to page 2 comes at
        // its end.
        QCOMPARE(shownRows(g).size(), 25);
        // The rows wait under a veil with its turning ring.
        auto* veil = g->findChild<QWidget*>(QStringLiteral("gridPageVeil"));
        QVERIFY(veil && !veil->isHidden());
        QVERIFY(veil->findChild<Spinner*>());
        // Asked while page 2 is still being fetched. If this request were queued or took over, the
        // grid would end on page 1 and the check for page 2 below would fail.
        g->requestPage(1);
        QTRY_VERIFY(!g->isFetching());
        QVERIFY(veil->isHidden());
        QCOMPARE(g->currentPage(), 2);
        QCOMPARE(shownRows(g).size(), 1);
        QCOMPARE(g->totalPages(), 2);
        // S/n counts through the whole list and not from the top of the page, so the only row on
        // page 2 has 26, not 1.
        QCOMPARE(cellOf(columns, shownRows(g).first(), "sn"), 26);

        // S/n descending: the last record first, every row keeps its number; the sort shows page 1.
        g->setSort(QStringLiteral("sn"), SortDirection::descending);
        // The grid was on page 2 when the sort was set, so the wait also covers its return to page
        // 1.
        QTRY_VERIFY(!g->isFetching() && g->currentPage() == 1);
        QCOMPARE(cellOf(columns, shownRows(g).first(), "sn"), 26);
        // Compares each name with the number in its own row. After the descending sort the first
        // row is "List 026" with S/n 26; numbers given by place on the screen would pair it with
        // 1.
        for (const GridRow& r : shownRows(g))
            QCOMPARE(r.cells.at(columnIndex(columns, "name")).toString(),
                     QStringLiteral("List %1").arg(cellOf(columns, r, "sn"), 3, 10, QLatin1Char('0')));

        // A filter that matches nothing gives zero pages rather than one empty page.
        g->setFilter(QStringLiteral("name"), QStringLiteral("nothing like it"));
        QTRY_VERIFY(!g->isFetching());
        QCOMPARE(g->totalPages(), 0);
        QVERIFY(shownRows(g).isEmpty());

        // "All" with 60 records: one page of 60. A later load of 70 keeps the page size of 60, so two
        // pages (60, then 10) until another choice.
        list = checkLists(60);
        // The list was reassigned just above, and this load is what carries the 60 records to the
        // controller.
        QVERIFY(test::await(c->getData()));
        test::await(c->grid.choosePageSize("All"));
        QCOMPARE(c->grid.pageSize(), 60);
        // The pointer is fetched again on each poll, since the load builds a new grid. The null
        // check comes first, as there may be no grid for a moment.
        QTRY_VERIFY((g = grid()) && !g->isFetching() && g->shown()->rowCount() == 60);
        QCOMPARE(g->totalPages(), 1);
        list = checkLists(70);
        QVERIFY(test::await(c->getData()));
        QTRY_VERIFY((g = grid()) && !g->isFetching() && g->totalPages() == 2);
        QCOMPARE(c->grid.pageSize(), 60);
        // The label stays "All" although the size behind it is the fixed number 60 and not the 70
        // records now held.
        QCOMPARE(c->grid.pageSizeText(), QStringLiteral("All"));
        QCOMPARE(g->shown()->rowCount(), 60);
        g->requestPage(2);
        QTRY_COMPARE(shownRows(g).size(), 10);
        // Page 1 holds S/n 1 to 60, so the second page starts at 61 and has 70 - 60 = 10 rows.
        QCOMPARE(cellOf(columns, shownRows(g).first(), "sn"), 61);
        QCOMPARE(g->model(), model);

        // "All" over an empty list: no pages, no rows.
        list = QJsonArray{};
        QVERIFY(test::await(c->getData()));
        test::await(c->grid.choosePageSize("All"));
        QTRY_VERIFY((g = grid()) && !g->isFetching() && g->shown()->rowCount() == 0);
        QCOMPARE(g->totalPages(), 0);
    }

    // The masters' loading flag over overlapping runs (a delete and the reload it starts): on from
    // the first start, off only when the last run has ended, and on again for a later run.
    void busyCountOverRunsThatOverlap() {
        // Declared before the counter, which switches this flag, so the flag outlives it.
        Rx<bool> flag{false};
        BusyCount busy{flag};
        busy(true);
        QVERIFY(flag());
        busy(true);
        // Two runs have started and one has ended, so one is still open and the flag must stay on.
        // A plain boolean would already have gone off here.
        busy(false);
        QVERIFY(flag());
        busy(false);
        QVERIFY(!flag());
        // Starting again from zero shows that the count came back to exactly zero: one left too
        // high would keep the flag on after the single end below.
        busy(true);
        QVERIFY(flag());
        busy(false);
        QVERIFY(!flag());
    }

    // Delete: "No" sends nothing; variant A (complaints) shows its message and has the reload done
    // before it returns, loading off; variant B (check lists) shows "Success", starts the reload and
    // clears loading after its 500 ms wait.
    void deletes_data() {
        // Two masters times two replies make four runs. The master's name picks the paths, the
        // records and the expected order of events in deletes().
        QTest::addColumn<QString>("master");
        QTest::addColumn<bool>("yes");
        QTest::newRow("complaints, No") << "complaints" << false;
        QTest::newRow("complaints, Yes") << "complaints" << true;
        QTest::newRow("check lists, No") << "check lists" << false;
        QTest::newRow("check lists, Yes") << "check lists" << true;
    }
    void deletes() {
        QFETCH(QString, master);
        QFETCH(bool, yes);
        const bool complaints = master == QLatin1String("complaints");
        const QString listPath =
            complaints ? QStringLiteral("repair/suggestion/get/all") : QStringLiteral("repair/checklist/get/all");
        // The id in the path is that of the first record, the same one that is taken out of the
        // served list further down.
        const QString deletePath =
            complaints ? QStringLiteral("repair/suggestion/delete/s-1") : QStringLiteral("repair/checklist/delete/c-1");
        QJsonArray list;
        if (complaints)
            for (int i = 1; i <= 3; ++i)
                list.append(QJsonObject{{"_id", QStringLiteral("s-%1").arg(i)},
                                        {"type", "complaints"},
                                        {"title", QStringLiteral("Complaint %1").arg(i)}});
        else
            list = checkLists(3);
        // Served by reference, so the reload after the delete gets the shortened list.
        server().on(
            kApi + listPath, [&list](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(list)); }, "GET");
        server().on(kApi + deletePath, ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        GridMasterController* c = nullptr;
        // The two controllers keep their records in members of different names and types; this
        // hides the difference, and the checks below need only a count.
        std::function<qsizetype()> held;
        if (complaints) {
            auto* m = Registry::instance().put<RepairComplaintsController>();
            // The real hook would open a window. The empty one keeps the test free of any.
            m->openDialog = [](RepairSuggestionsController*, bool) {};  // the dialog: none here
            held = [m] { return m->items.size(); };
            c = m;
            QVERIFY(test::await(c->getData()));
        } else {
            auto* m = Registry::instance().put<RepairCheckListController>();
            held = [m] { return m->checkList.size(); };
            c = m;
        }
        QVERIFY(test::waitUntil([&] { return held() == 3 && !c->isLoading(); }));
        QStringList asked;
        // Stands in for the question box. The message is taken by value so that the coroutine has
        // its own copy, and the captures live as long as the controller keeps the lambda.
        c->confirmDelete = [&asked, yes](QString message) -> QCoro::Task<bool> {
            asked << message;
            co_return yes;
        };
        // The checks below compare with this count and not with a fixed number, so they don't
        // depend on how many loads it took to get here.
        const int loadsBefore = requestCount(listPath, "GET");
        // Has to happen before the handler runs, as the reload is answered from this list. Three
        // records become two, and that is how the test sees that the reload has arrived.
        list.removeAt(0);  // what the server holds after the delete
        // Started after the first load, so only messages from the delete are recorded.
        test::ToastRecorder toasts;
        // The wait before loading is cleared, at its nominal length: long enough to be seen running.
        timing::setScale(1.0);
        const bool deleted = test::await(c->removeHandler(complaints ? QStringLiteral("s-1") : QStringLiteral("c-1")));
        QCOMPARE(asked, QStringList{"Are you sure you want to delete this item?"});
        QCOMPARE(deleted, yes);
        if (!yes) {
            // Lets work that is already queued run before the counts are read; otherwise a request
            // sent a moment late would go unnoticed and "nothing sent" would prove little.
            QVERIFY(test::queuedEventsHandled());
            QCOMPARE(requestCount(deletePath, "DELETE"), 0);
            QCOMPARE(requestCount(listPath, "GET"), loadsBefore);
            QVERIFY(!c->isLoading());
            QCOMPARE(held(), qsizetype(3));
            QVERIFY(toasts.messages().isEmpty());
            return;
        }
        QCOMPARE(requestCount(deletePath, "DELETE"), 1);
        if (complaints) {
            // Variant A: the reload has come back before the handler returns.
            QCOMPARE(toasts.messages(), QStringList{"Complaint Deleted"});
            // Read without waiting, which is the point of this branch: had the handler only
            // started the reload, the request or the two records could still be on their way.
            QCOMPARE(requestCount(listPath, "GET"), loadsBefore + 1);
            QCOMPARE(held(), qsizetype(2));
            QVERIFY(!c->isLoading());
        } else {
            // Variant B: the reload runs on its own; loading stays on until the wait has passed.
            QCOMPARE(toasts.messages(), QStringList{"Success"});
            // Read directly after the await, while the wait is running at its full length. At the
            // scale set in init() it would be about 10 ms and could be over by now.
            QVERIFY(c->isLoading());
            QTRY_COMPARE(held(), qsizetype(2));
            // Exactly one reload: the record count alone would look the same after two.
            QCOMPARE(requestCount(listPath, "GET"), loadsBefore + 1);
            QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading(), 5000);
        }
    }

    // The grid follows the master's records: a renamed record redrawn in its row, an added one
    // numbered next, a removed one gone and the rest numbered again.
    void gridFollowsTheRecords() {
        server().on(kApi + "repair/checklist/get/all", ScriptedAnswer::json(ok(checkLists(3))), "GET");
        auto* c = Registry::instance().put<RepairCheckListController>();
        QVERIFY(test::waitUntil([&] { return c->checkList.size() == 3 && !c->isLoading(); }));
        CheckListPage shown(c);
        DataGrid* g = nullptr;
        QTRY_VERIFY((g = shown.grid()) && g->shown()->rowCount() == 3);
        const QList<GridColumn>& columns = c->grid.tableColumns;
        // Reads the page on each call. The checks below use it right after a change to the list,
        // with no wait, so the grid has to follow changes of the records at once.
        const auto names = [&] {
            QStringList out;
            for (const GridRow& r : shownRows(g)) out << r.cells.at(columnIndex(columns, "name")).toString();
            return out;
        };
        // A copy is changed and put back with replace(), which is what tells the grid about it.
        RepairCheckListModel renamed = c->checkList.at(1);
        renamed.name = QStringLiteral("Screen checks");
        c->checkList.replace(1, renamed);
        QCOMPARE(names(), (QStringList{"List 001", "Screen checks", "List 003"}));
        RepairCheckListModel added;
        added.id = QStringLiteral("cl-new");
        added.name = QStringLiteral("Battery checks");
        c->checkList.insert(0, added);
        QCOMPARE(names().first(), QStringLiteral("Battery checks"));
        // The insert at the front moves the three old records down by one, so "List 003" goes from
        // S/n 3 to 4.
        QCOMPARE(cellOf(columns, shownRows(g).at(3), "sn"), 4);
        // The list is now Battery, List 001, Screen, List 003, so index 2 is "Screen checks".
        // After it has gone, "List 003" is numbered 3 again.
        c->checkList.removeAt(2);
        QCOMPARE(names(), (QStringList{"Battery checks", "List 001", "List 003"}));
        QCOMPARE(cellOf(columns, shownRows(g).at(2), "sn"), 3);
    }

    // The grid's filter, sort and page over 10,000 records stay far below the list's wait.
    void fetchOverTenThousand() {
        server().on(kApi + "repair/checklist/get/all", ScriptedAnswer::json(ok(checkLists(10000))), "GET");
        auto* c = Registry::instance().put<RepairCheckListController>();
        // The longer limit is for loading 10,000 records through the server, which isn't part of
        // the time measured below.
        QVERIFY(test::waitUntil([&] { return c->checkList.size() == 10000; }, 20000));
        const QList<GridColumn>& columns = c->grid.tableColumns;
        // Builds the table model and its proxy directly, without a page, so the measurement has
        // neither widgets nor the frame's wait in it. The columns are captured by reference and
        // belong to the controller, which outlives both models.
        RecordTableModel<RepairCheckListModel> rows(columns, [&columns](const RepairCheckListModel& r, qsizetype i) {
            return RepairCheckListController::rowOf(columns, r, int(i) + 1);
        });
        rows.bind(c->checkList);
        // Declared after its source model, so it is destroyed before it.
        GridProxyModel shown(&rows);
        // The fastest round counts, since a slower one may only show that the machine was busy.
        // The start value is high enough for the first round to replace it.
        double best = 1e9;
        for (int round = 0; round < test::benchRounds(5); ++round) {
            QElapsedTimer t;
            t.start();
            shown.setView({GridFilter{"name", GridFilterType::contains, "List 1"}},
                          GridSort{"name", SortDirection::descending});
            // The first argument is an offset in rows and not a page number: 2 * 25 = 50 skips two
            // pages and shows the third.
            shown.setPage(2 * c->grid.pageSize(), c->grid.pageSize());
            best = qMin(best, t.nsecsElapsed() / 1e6);
            // Outside the timed part. It takes the filter and sort off, so the next round has to
            // do the full work again instead of finding the same view already set.
            shown.setView({}, std::nullopt);
        }
        // The last round ended with the view cleared, so it is set once more for the checks of the
        // result.
        shown.setView({GridFilter{"name", GridFilterType::contains, "List 1"}},
                      GridSort{"name", SortDirection::descending});
        shown.setPage(2 * c->grid.pageSize(), c->grid.pageSize());
        QCOMPARE(shown.shownCount(), 25);
        // The sum is 100 + 1000 + 1. The padding keeps the low numbers out: record 10 is "List
        // 010", which doesn't contain "List 1".
        QCOMPARE(shown.filteredCount(), 1101);  // "List 100"…"List 199", "List 1000"…"List 1999", "List 10000"
        KEMORA_BENCH_ROW("repair master fetch over 10,000 records", best, 50, "ms");
    }

    // ---- complaints and conditions -----------------------------------------------------------

    void complaintEdit() {
        test::ToastRecorder toasts;
        server().on(kApi + "repair/suggestion/get/all",
                    ScriptedAnswer::json(
                        ok(QJsonArray{QJsonObject{{"_id", "s-7"}, {"type", "complaints"}, {"title", "No sound"}}})),
                    "GET");
        server().on(kApi + "repair/suggestion/update/s-7", ScriptedAnswer::json(ok(true)), "PATCH");
        // This answer never comes, which keeps the first save of a new complaint running for as
        // long as the test needs it.
        server().on(kApi + "repair/suggestion/create", ScriptedAnswer::silence(), "POST");
        auto* c = Registry::instance().put<RepairComplaintsController>();
        c->openDialog = [](RepairSuggestionsController*, bool) {};  // the dialog: none here
        QVERIFY(test::await(c->getData()));
        // A snapshot of the rows as values, to compare with after the cancelled edit.
        const QList<GridRow> rowsBefore = rowsOf(c->items, &RepairSuggestionsController::rowOf, c->grid.tableColumns);

        // Cancel after typing: the dialog worked on a copy; the list and rows are as they were.
        c->addItemHandler(true, c->itemOf("s-7"));
        // Changes a copy and sets it as the current item, as typing in the dialog would. The list
        // must not share this object.
        RepairSuggestionModel typed = c->currentItem();
        typed.title = QStringLiteral("typed then cancelled");
        c->currentItem.set(typed);
        QCOMPARE(c->items.at(0).title.value_or(QString()), QStringLiteral("No sound"));
        QCOMPARE(rowsOf(c->items, &RepairSuggestionsController::rowOf, c->grid.tableColumns).at(0).cells,
                 rowsBefore.at(0).cells);

        // An emptied field is refused, nothing sent.
        QVERIFY(!test::await(c->saveHandler(true, QString())));
        QCOMPARE(c->fieldError(), QStringLiteral("This field can't be empty"));
        QCOMPARE(requestsTo("repair/suggestion/update/s-7").size(), 0);

        const int loads = requestCount("repair/suggestion/get/all", "GET");
        QVERIFY(test::await(c->saveHandler(true, QStringLiteral("No sound at all"))));
        const auto sent = requestsTo("repair/suggestion/update/s-7");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PATCH"));
        // The whole body is compared, so an extra key would fail as well. The id and kind come
        // from the record, the title from the argument; the earlier "typed then cancelled" must
        // not appear.
        QCOMPARE(sent.first().json().toObject(),
                 (QJsonObject{{"_id", "s-7"}, {"type", "complaints"}, {"title", "No sound at all"}}));
        // Not waited for: the reload has reached the server by the time saveHandler returns.
        QCOMPARE(requestCount("repair/suggestion/get/all", "GET"), loads + 1);
        QCOMPARE(toasts.messages().last(), QStringLiteral("Complaint Updated"));

        // "Add New" after an edit starts empty, of this kind; a second Save while one runs is ignored.
        c->addItemHandler(false);
        // The edit before left an id in the form. If it stayed, the new complaint would carry the
        // id of s-7.
        QVERIFY(!c->currentItem().id);
        QVERIFY(!c->currentItem().title);
        // The task is kept and not awaited, since its answer never comes; awaiting it would hang
        // the test.
        auto first = c->saveHandler(false, QStringLiteral("Fresh"));
        QVERIFY(test::waitUntil([&] { return requestsTo("repair/suggestion/create").size() == 1; }));
        // Returns false without waiting for the first save. The wait above makes sure that the
        // first request has already been recorded, so a second one would show in the count.
        QVERIFY(!test::await(c->saveHandler(false, QStringLiteral("Fresh"))));
        QCOMPARE(requestsTo("repair/suggestion/create").size(), 1);
        // A new record sends its id as an explicit null instead of leaving the key out.
        QCOMPARE(requestsTo("repair/suggestion/create").first().json().toObject(),
                 (QJsonObject{{"_id", QJsonValue::Null}, {"type", "complaints"}, {"title", "Fresh"}}));
    }

    void conditionsAreTheirOwnKind() {
        server().on(kApi + "repair/suggestion/get/all", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        auto* c = Registry::instance().put<RepairConditionsController>();
        c->openDialog = [](RepairSuggestionsController*, bool) {};  // the dialog: none here
        QVERIFY(test::await(c->getData()));
        // Complaints and conditions share one address, and only this query value tells them apart;
        // without it the page would list the wrong kind.
        QCOMPARE(requestsTo("repair/suggestion/get/all").last().query.queryItemValue("type"),
                 QStringLiteral("conditions"));
        QCOMPARE(c->grid.tableColumns.at(2).title, QStringLiteral("Conditions"));
    }

    // ---- check lists -------------------------------------------------------------------------

    void checkListPanel() {
        test::ToastRecorder toasts;
        server().on(kApi + "repair/checklist/get/all", ScriptedAnswer::json(ok(checkLists(1))), "GET");
        // The answer is held until releaseHeld(), so the saving state can be looked at while the
        // request is open.
        server().on(kApi + "repair/checklist/create", ScriptedAnswer::heldBack(ScriptedAnswer::json(ok(true))), "POST");
        auto* lists = Registry::instance().put<RepairCheckListController>();
        QVERIFY(test::waitUntil([&] { return lists->checkList.size() == 1; }));
        auto* c = new AddRepairCheckListController(lists);
        c->openPanel = [](auto*) {};  // the side panel: none here
        c->addCheckListDialog(false);
        QVERIFY(!c->hasEntries());
        c->checkLineController.setText(QString());
        c->addCheckLine();  // "+" with nothing typed adds an empty line
        // One empty string, not an empty list: the line is kept, and it appears in the request
        // body below.
        QCOMPARE(c->checkList().checkLines, QStringList{QString()});
        for (const char* q : {"one", "two", "three"}) {
            c->qualityCheckLineController.setText(QString::fromLatin1(q));
            c->addQualityCheckLine();
        }
        // Each add takes the text out of the field, ready for the next line.
        QVERIFY(c->qualityCheckLineController.text().isEmpty());
        // Deletes by position: of "one", "two", "three" index 1 is "two".
        c->qualityCheckDeleteHandler(1);
        QCOMPARE(c->checkList().qualityCheckLines, (QStringList{"one", "three"}));
        QVERIFY(c->hasEntries());

        // No name: refused under the field, nothing sent.
        QVERIFY(!test::await(c->addCheckListHandler()));
        QCOMPARE(c->nameError(), QStringLiteral("This field can't be empty"));
        QCOMPARE(requestsTo("repair/checklist/create").size(), 0);

        c->nameController.setText("Tablet intake");
        auto first = c->addCheckListHandler();
        // The task runs up to its first suspension when it is called, so the flag is on before
        // anything has been awaited.
        QVERIFY(c->isSaving());
        QVERIFY(!test::await(c->addCheckListHandler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please Wait While Saving"));
        // Polled, because the request may not have reached the server yet. releaseHeld() gives the
        // number of answers let go, and 0 means that there was none to release.
        QVERIFY(test::waitUntil([&] { return server().releaseHeld() > 0; }));
        // A task can be moved but not copied, hence the std::move.
        QVERIFY(test::await(std::move(first)));
        QCOMPARE(requestsTo("repair/checklist/create").size(), 1);
        QCOMPARE(requestsTo("repair/checklist/create").first().json().toObject(),
                 (QJsonObject{{"_id", QJsonValue::Null},
                              {"name", "Tablet intake"},
                              {"checkLines", QJsonArray{""}},
                              {"qualityCheckLines", QJsonArray{"one", "three"}}}));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Check List Added"));
        // The first load and one reload make two. The reload isn't part of the awaited save, so
        // the test has to wait for it.
        QVERIFY(test::waitUntil([&] { return requestCount("repair/checklist/get/all", "GET") == 2; }));
    }

    // ---- statuses ----------------------------------------------------------------------------

    void statusSave() {
        server().on(kApi + "repair/status/get/all",
                    ScriptedAnswer::json(ok(QJsonArray{
                        QJsonObject{{"_id", "st-1"},
                                    {"name", "Ready"},
                                    {"color", "08d966"},
                                    {"sortOrder", 3},
                                    {"whatsappTemplateApi", QJsonObject{{"name", "ready_v2"}, {"language", "en"}}}}})),
                    "GET");
        server().on(kApi + "repair/status/create", ScriptedAnswer::json(ok(true)), "POST");
        server().on(kApi + "repair/status/update/st-1", ScriptedAnswer::json(ok(true)), "PATCH");
        auto* statuses = Registry::instance().put<RepairStatusController>();
        QVERIFY(test::waitUntil([&] { return statuses->repairStatusList.size() == 1; }));

        auto* c = new AddRepairStatusController(statuses);
        c->openPanel = [](auto*) {};  // the side panel: none here
        c->addItemHandler(false);
        c->nameController.setText("Waiting");
        c->appendPlaceholder("$customerName");
        // The space goes in front of each placeholder even when the field is empty, so the text
        // starts with one.
        QCOMPARE(c->templateController.text(), QStringLiteral(" $customerName"));
        c->appendPlaceholder("$status");
        QCOMPARE(c->templateController.text(), QStringLiteral(" $customerName $status"));
        // Emptied so that the body below shows the plain default "" for the local template.
        c->templateController.clear();
        QVERIFY(test::await(c->addRepairStatusHandler()));
        // Pins what an untouched form sends: unset values go out as null, while the sort order,
        // the completed flag and the local template have defaults of 0, false and "". The keys
        // must match letter for letter, isAutoAssigedOnInvoicing included.
        QCOMPARE(requestsTo("repair/status/create").first().json().toObject(),
                 (QJsonObject{{"_id", QJsonValue::Null},
                              {"name", "Waiting"},
                              {"color", QJsonValue::Null},
                              {"sortOrder", 0},
                              {"type", QJsonValue::Null},
                              {"isCompleted", false},
                              {"whatsappTemplateLocal", ""},
                              {"whatsappTemplateApi", QJsonValue::Null},
                              {"isInvoicable", QJsonValue::Null},
                              {"isAutoAssigedOnInvoicing", QJsonValue::Null}}));

        // An edit sends the server's template part back as an empty object; the name can't be emptied.
        auto* edit = new AddRepairStatusController(statuses);
        edit->openPanel = [](auto*) {};  // the side panel: none here
        edit->addItemHandler(true, statuses->repairStatusList.at(0));
        edit->nameController.clear();
        QVERIFY(!test::await(edit->addRepairStatusHandler()));
        QCOMPARE(edit->nameError(), QStringLiteral("This field can't be empty"));
        QCOMPARE(requestsTo("repair/status/update/st-1").size(), 0);
        edit->nameController.setText("Ready for pickup");
        QVERIFY(test::await(edit->addRepairStatusHandler()));
        const QJsonObject body = requestsTo("repair/status/update/st-1").first().json().toObject();
        // The record came with a name and a language in this object, and neither is sent back.
        QCOMPARE(body.value("whatsappTemplateApi"), QJsonValue(QJsonObject{}));
        QCOMPARE(body.value("name").toString(), QStringLiteral("Ready for pickup"));
        // The form was given no sort order, so the 3 must have come through from the record being
        // edited.
        QCOMPARE(body.value("sortOrder").toInt(), 3);
    }

    // Cancel leaves the session's list (pickers and colours read it) as it was.
    void statusCancelLeavesTheList() {
        server().on(
            kApi + "repair/status/get/all",
            ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "st-1"}, {"name", "New"}, {"color", "ff6464"}}})),
            "GET");
        auto* statuses = Registry::instance().put<RepairStatusController>();
        QVERIFY(test::waitUntil([&] { return statuses->repairStatusList.size() == 1; }));
        auto* c = new AddRepairStatusController(statuses);
        c->openPanel = [](auto*) {};  // the side panel: none here
        c->addItemHandler(true, statuses->repairStatusList.at(0));
        // Changes go to the controller's own status through a copy, the way the panel's fields
        // would make them.
        RepairStatusModel s = c->status();
        s.color = QStringLiteral("0975c1");
        s.isCompleted = true;
        c->status.set(s);
        c->nameController.setText("Renamed");
        QVERIFY(c->hasEntries());
        // Destroying the controller with unsaved entries must not write them back. The list is
        // read only after that, so a write in the destructor would show as well.
        delete c;  // "Cancel"
        QCOMPARE(statuses->repairStatusList.at(0).name.value_or(QString()), QStringLiteral("New"));
        QCOMPARE(statuses->repairStatusList.at(0).color.value_or(QString()), QStringLiteral("ff6464"));
    }

    void statusColours_data() {
        QTest::addColumn<QString>("text");
        // A QString column can't hold "no value", so this flag says whether the text is passed at
        // all. The rows "none" and "empty" have the same text and differ only here.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QColor>("painted");
        QTest::newRow("six digits") << "08d966" << true << QColor(0x08, 0xd9, 0x66);
        QTest::newRow("0x and six digits") << "0x08d966" << true << QColor(0x08, 0xd9, 0x66);
        QTest::newRow("none") << "" << false << QColor(Qt::white);
        QTest::newRow("empty") << "" << true << QColor(Qt::white);
        QTest::newRow("not a colour") << "zz" << true << QColor(Qt::white);
    }
    void statusColours() {
        QFETCH(QString, text);
        QFETCH(bool, present);
        QFETCH(QColor, painted);
        // Texts that aren't a colour, and no text at all, are painted white; a leading "0x" is
        // dropped before the six digits are read.
        QCOMPARE(repair_status::statusPaint(present ? std::optional<QString>(text) : std::nullopt), painted);
    }

    // ---- accessories -------------------------------------------------------------------------

    void accessoryPanel() {
        test::ToastRecorder toasts;
        server().on(kApi + "repair/accessories/get/all", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        server().on(kApi + "repair/accessories/create", ScriptedAnswer::json(ok(true)), "POST");
        auto* list = Registry::instance().put<RepairAccessoriesController>();
        // The answer is an empty list, so its size can't tell whether the load is over. The
        // recorded request and the loading flag are used instead.
        QVERIFY(test::waitUntil(
            [&] { return requestsTo("repair/accessories/get/all").size() == 1 && !list->isLoading(); }));
        auto* c = new AddRepairAccessoriesController(list);
        c->openPanel = [](auto*) {};  // the side panel: none here
        c->showAddRepairAccessoriesDialog(false);
        // Nothing has been chosen yet, so this add is refused with a message.
        c->addDevice();
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please Select Device"));
        RepairDeviceModel phone;
        phone.id = QStringLiteral("rd-1");
        phone.name = QStringLiteral("Smartphone");
        phone.type = QStringLiteral("Mobile");
        phone.description = QStringLiteral("Phones");
        // The first pass adds the phone and the second is turned away as a duplicate. The search
        // text is set each time to show that both outcomes clear it.
        for (int i = 0; i < 2; ++i) {
            c->deviceSearchController.setText("Smart");
            c->chosenDevice.set(phone);
            c->addDevice();
            QVERIFY(c->deviceSearchController.text().isEmpty());
        }
        QCOMPARE(toasts.messages().last(), QStringLiteral("Device Already Added"));
        QCOMPARE(c->accessory().devices.size(), 1);
        c->nameController.setText("Charger");
        // Leaves the form with a name but no device, so the refusal below can only be about the
        // device.
        c->removeDevice(0);
        QVERIFY(!test::await(c->addRepairAccessoriesHandler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please Select At Least One Device"));
        QCOMPARE(requestsTo("repair/accessories/create").size(), 0);
        // A device that was removed can be added again; the duplicate check looks at the current
        // devices only.
        c->chosenDevice.set(phone);
        c->addDevice();
        QVERIFY(test::await(c->addRepairAccessoriesHandler()));
        const QJsonObject body = requestsTo("repair/accessories/create").first().json().toObject();
        QCOMPARE(body.value("isSnRequired"), QJsonValue(false));
        QCOMPARE(body.value("isActive"), QJsonValue(true));
        // The device goes out as an object with its type and description, not as a bare id.
        const QJsonObject device = body.value("devices").toArray().first().toObject();
        QCOMPARE(device.value("_id").toString(), QStringLiteral("rd-1"));
        QCOMPARE(device.value("type").toString(), QStringLiteral("Mobile"));
        QCOMPARE(device.value("description").toString(), QStringLiteral("Phones"));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Accessories List Added"));
        QVERIFY(test::waitUntil([&] { return requestsTo("repair/accessories/get/all").size() == 2; }));
    }

    // ---- quick-add forms ---------------------------------------------------------------------

    void quickAddDevice() {
        test::ToastRecorder toasts;
        // One address serves three methods in this test, each with its own answer: POST saves,
        // PATCH refuses with 400 and GET lists the devices.
        server().on(kApi + "repair/device", ScriptedAnswer::json(ok(QJsonObject{{"_id", "rd-9"}, {"name", "Watch"}})),
                    "POST");
        server().on(kApi + "repair/device",
                    ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Refused"}}, 400), "PATCH");
        // The devices page open behind the form: after the save it shows the new device.
        bool added = false;
        // Reads the flag at the time of the request, so the page's first load gets one device and
        // the reload after the save gets two.
        server().on(
            kApi + "repair/device",
            [&added](const test::RecordedRequest&) {
                QJsonArray devices{QJsonObject{{"_id", "rd-1"}, {"name", "Phone"}}};
                if (added) devices.append(QJsonObject{{"_id", "rd-9"}, {"name", "Watch"}});
                return ScriptedAnswer::json(ok(devices));
            },
            "GET");
        auto* page = Registry::instance().put<RepairDevicesController>();
        QTRY_COMPARE(page->items.size(), 1);
        auto* c = Registry::instance().put<AddDevicesController>();
        QCOMPARE(c->typeController.text(), QStringLiteral("Mobile"));  // a fresh instance only
        c->nameController.setText("Watch");
        // Set before the save, because the reload that the save causes may be answered before
        // deviceAddHandler() returns.
        added = true;
        QVERIFY(test::await(c->deviceAddHandler()));
        QTRY_COMPARE(page->items.size(), 2);
        QCOMPARE(page->items.at(1).name.value_or(QString()), QStringLiteral("Watch"));
        // The page's loads are recorded under the same path, so the POST has to be picked out by
        // its method.
        QJsonObject posted;
        for (const test::RecordedRequest& r : requestsTo("repair/device"))
            if (r.method == "POST") posted = r.json().toObject();
        // This form sends an empty string as the id of a new record, where the complaint and check
        // list forms send null.
        QCOMPARE(posted, (QJsonObject{{"name", "Watch"}, {"description", ""}, {"type", "Mobile"}, {"_id", ""}}));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Successfully added"));
        QVERIFY(c->typeController.text().isEmpty());  // reset: later openings start empty

        // A refused edit keeps what was typed and the edit mode.
        RepairDeviceModel d;
        d.id = QStringLiteral("rd-2");
        d.name = QStringLiteral("Laptop");
        d.type = QStringLiteral("Laptop");
        c->setEditData(d);
        c->nameController.setText("Laptop Pro");
        // Drops the message of the successful add, so what is recorded from here on belongs to the
        // edit.
        toasts.clear();
        QVERIFY(!test::await(c->deviceAddHandler()));
        QVERIFY(c->isEdit());
        QCOMPARE(c->nameController.text(), QStringLiteral("Laptop Pro"));
        QCOMPARE(c->recordId, QStringLiteral("rd-2"));
        QVERIFY(!toasts.messages().contains(QStringLiteral("Successfully Updated")));
    }

    void quickAddModel() {
        test::ToastRecorder toasts;
        // The save's answer can be changed later through the reference in the handler below: it
        // refuses first and accepts after the reassignment.
        QJsonObject answer{{"success", false}, {"response", "Duplicate"}};
        // Registered without a method, so it gets every request on the path and has to tell the
        // reloads from the saves itself.
        server().on(kApi + "repair/model", [&answer](const test::RecordedRequest& r) {
            if (r.method == "GET") return ScriptedAnswer::json(ok(QJsonArray{}));
            return ScriptedAnswer::json(answer);
        });
        auto* c = Registry::instance().put<AddModelController>();
        c->nameController.setText("Galaxy S9");
        QVERIFY(!test::await(c->modelAddHandler()));  // no brand
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please fill the required fields"));
        QCOMPARE(requestCount("repair/model", "POST"), 0);
        BrandModel brand;
        brand.id = QStringLiteral("b-1");
        c->brand.set(brand);
        // {"success":false}: the form and its mode stay, no success toast; the master reloads still.
        QVERIFY(!test::await(c->modelAddHandler()));
        // Of the brand only the id is sent. An unchosen check list goes out as "", an unchosen
        // device as null. The body is read before the wait below, while the POST is still the last
        // request on this path.
        QCOMPARE(requestsTo("repair/model").last().json().toObject(), (QJsonObject{{"name", "Galaxy S9"},
                                                                                   {"description", ""},
                                                                                   {"brand", "b-1"},
                                                                                   {"checkList", ""},
                                                                                   {"device", QJsonValue::Null}}));
        QCOMPARE(c->nameController.text(), QStringLiteral("Galaxy S9"));
        QVERIFY(!toasts.messages().contains(QStringLiteral("Successfully added")));
        QVERIFY(test::waitUntil([&] { return requestCount("repair/model", "GET") == 1; }));

        // From now on the same form, still filled in, is accepted, so nothing has to be typed
        // again.
        answer = ok(true);
        QVERIFY(test::await(c->modelAddHandler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Successfully added"));
        QVERIFY(c->nameController.text().isEmpty());
        // A successful save empties the brand as well as the name; otherwise the next model would
        // silently get the same brand.
        QVERIFY(!c->brand().id);
        QVERIFY(test::waitUntil([&] { return requestCount("repair/model", "GET") == 2; }));
        // By now the last request is the reload's GET, and it goes out with no query.
        QCOMPARE(requestsTo("repair/model").last().rawQuery, QByteArray());
    }

    // ---- device models -----------------------------------------------------------------------

    void modelLoadsAndBatch() {
        test::ToastRecorder toasts;
        QJsonArray models;
        // Only the first model has a check list; the other three carry null, which covers both
        // forms of the grid's column.
        for (int i = 1; i <= 4; ++i)
            models.append(QJsonObject{
                {"_id", QStringLiteral("m-%1").arg(i)},
                {"name", QStringLiteral("Model %1").arg(i)},
                {"brand", QJsonObject{{"_id", "b-1"}, {"name", "Acme"}}},
                {"checkList", i == 1
                                  ? QJsonValue(QJsonObject{
                                        {"_id", "c-1"}, {"name", "L"}, {"checkLines", QJsonArray{"Screen", "Battery"}}})
                                  : QJsonValue(QJsonValue::Null)}});
        server().on(kApi + "repair/model", ScriptedAnswer::json(ok(models)), "GET");
        server().on(kApi + "repair/model/batch", ScriptedAnswer::json(ok(true)), "PATCH");
        auto* c = Registry::instance().put<RepairDeviceModelsController>();
        QVERIFY(test::waitUntil([&] { return c->items.size() == 4 && !c->isLoading(); }));
        QCOMPARE(requestsTo("repair/model").last().rawQuery, QByteArray());  // the page loads when it opens
        const QList<GridColumn>& cols = c->grid.tableColumns;
        const QList<GridRow> modelRows = rowsOf(c->items, &RepairDeviceModelsController::rowOf, cols);
        // The column shows the lines of the check list and not its name "L"; a model without one
        // shows "N/A".
        QCOMPARE(modelRows.at(0).cells.at(columnIndex(cols, "checkList")).toString(), QStringLiteral("Screen,Battery"));
        QCOMPARE(modelRows.at(1).cells.at(columnIndex(cols, "checkList")).toString(), QStringLiteral("N/A"));

        c->filterCheckList.set("c-1");
        QVERIFY(test::await(c->getModelsHandler(true)));
        // Compared byte for byte, so an unset filter must not appear at all, not even with an
        // empty value.
        QCOMPARE(requestsTo("repair/model").last().rawQuery, QByteArray("checkList=c-1"));
        c->filterDevice.set("d-2");
        QVERIFY(test::await(c->getModelsHandler(true)));
        // With both filters set the device comes first, although the check list was set earlier.
        QCOMPARE(requestsTo("repair/model").last().rawQuery, QByteArray("device=d-2&checkList=c-1"));

        c->showBatchUpdateDialogue();
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please Select Models"));
        c->setSelection({"m-3", "m-1", "m-2"});
        // The ids are deliberately out of order: the selection keeps the order it was given, and
        // the request body repeats it.
        QCOMPARE(c->selectedIds.value(), (QList<QString>{"m-3", "m-1", "m-2"}));
        QVERIFY(!test::await(c->batchUpdateHandler()));  // no device
        QCOMPARE(c->batchDeviceError(), QStringLiteral("This field can't be empty"));
        QCOMPARE(requestsTo("repair/model/batch").size(), 0);
        // Fills in the search text and the chosen id, but the body below carries the id alone.
        c->batchDeviceSearch.setText("Phone");
        c->batchDevice.set("d-1");
        QVERIFY(test::await(c->batchUpdateHandler()));
        QCOMPARE(requestsTo("repair/model/batch").first().json().toObject(),
                 (QJsonObject{{"ids", QJsonArray{"m-3", "m-1", "m-2"}}, {"checkList", ""}, {"device", "d-1"}}));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Batch Update Success"));
        // The reload clears the selection: a later batch sends only what is ticked again.
        QVERIFY(
            test::waitUntil([&] { return requestsTo("repair/model").last().rawQuery.isEmpty() && !c->isLoading(); }));
        // The wait above looks for an empty query, so it also shows that the reload after a batch
        // goes out without the two filters set before.
        QVERIFY(c->selectedIds.value().isEmpty());
        // A reload that fails clears it as well; the rows shown stay.
        c->setSelection({"m-2"});
        // Replaces the earlier GET answer for this path, so the next load fails.
        server().on(kApi + "repair/model",
                    ScriptedAnswer::json(QJsonObject{{"success", false}, {"message", "Busy"}}, 500), "GET");
        QVERIFY(!test::await(c->getModelsHandler(false)));
        QVERIFY(c->selectedIds.value().isEmpty());
        // Only the selection is dropped on a failure; the four models from the last good load are
        // kept.
        QCOMPARE(c->items.size(), 4);
    }

    // The header scan, the checks in their order, and what goes out.
    void importModels() {
        test::ToastRecorder toasts;
        server().on(kApi + "repair/model", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        server().on(kApi + "repair/model/import", ScriptedAnswer::json(ok(true)), "POST");
        auto* c = Registry::instance().put<RepairDeviceModelsController>();
        const QString book = m_dir.filePath("models.xlsx");
        // The first sheet has headers in A, B and D with a gap at C, a numeric name, and a second
        // row that ends at B. The second sheet has a header only in E, yet its row has values in A
        // and B.
        QVERIFY(writeWorkbook(book,
                              {Rows{{"Name", "Brand", Cell(), "Notes"}, {42, "Acme", Cell(), "first"}, {"X2", "Acme"}},
                               Rows{{Cell(), Cell(), Cell(), Cell(), "Extra"}, {"Y1", "Zed", Cell(), Cell()}}}));
        // Held by reference in the hook below, so changing this string is like picking another
        // file in the dialog.
        QString picked = book;
        c->pickImportFile = [&picked] { return picked; };

        // The refusals that follow come in a fixed order: file, then columns, then device. Each
        // step of the test fills in just one of them to reach the next message.
        QVERIFY(!test::await(c->importStep3Handler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please select a file"));
        test::await(c->importStep2Handler());
        QCOMPARE(c->importFile()->name, QStringLiteral("models.xlsx"));
        // The letters are collected over both sheets: A, B and D from the first and E from the
        // second. C has no header in either and is left out.
        QCOMPARE(c->columnLetters.value(), (QList<QString>{"A", "B", "D", "E"}));
        QVERIFY(!test::await(c->importStep3Handler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please select all columns"));
        c->nameColumn.set("A");
        c->brandColumn.set("B");
        QVERIFY(!test::await(c->importStep3Handler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please Select Device First"));
        c->importDevice.set("d-1");
        // No description column has been chosen, and the import still goes through: only name and
        // brand are required.
        QVERIFY(test::await(c->importStep3Handler()));
        QJsonObject body = requestsTo("repair/model/import").last().json().toObject();
        QCOMPARE(body.value("device").toString(), QStringLiteral("d-1"));
        QCOMPARE(body.value("checkList").toString(), QString());
        QJsonArray sent = body.value("models").toArray();
        // Two rows from the first sheet and one from the second. The first row of each sheet is
        // taken as its header, even where A and B are empty in it.
        QCOMPARE(sent.size(), 3);  // both sheets, the first one's rows first
        QCOMPARE(sent.at(0).toObject().value("name").toString(), QStringLiteral("42"));
        QCOMPARE(sent.at(0).toObject().value("brand").toObject().value("name").toString(), QStringLiteral("Acme"));
        // Null means that no description column was chosen, unlike the empty string sent further
        // down for an empty cell in a chosen one.
        QCOMPARE(sent.at(0).toObject().value("description"), QJsonValue(QJsonValue::Null));
        QCOMPARE(sent.at(2).toObject().value("name").toString(), QStringLiteral("Y1"));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Imported Successfully"));

        // A chosen description column: an empty cell gives an empty description.
        c->descriptionColumn.set("D");
        QVERIFY(test::await(c->importStep3Handler()));
        sent = requestsTo("repair/model/import").last().json().toObject().value("models").toArray();
        QCOMPARE(sent.at(0).toObject().value("description").toString(), QStringLiteral("first"));
        // The X2 row was written without a cell in D.
        QCOMPARE(sent.at(1).toObject().value("description"), QJsonValue(QString()));

        // A csv goes through the same reader: its header's columns, then its rows.
        const QString csv = m_dir.filePath("models.csv");
        QVERIFY(test::writeFile(csv, "Model,Maker\n\"Note 9, blue\",Acme\n"));
        picked = csv;
        test::await(c->importStep2Handler());
        QCOMPARE(c->columnLetters.value(), (QList<QString>{"A", "B"}));
        QVERIFY(c->nameColumn().isEmpty());  // a new file's columns are chosen again
        c->nameColumn.set("A");
        c->brandColumn.set("B");
        QVERIFY(test::await(c->importStep3Handler()));
        sent = requestsTo("repair/model/import").last().json().toObject().value("models").toArray();
        QCOMPARE(sent.size(), 1);
        // The comma stands inside quotes, so it is part of the name and doesn't start a new
        // column.
        QCOMPARE(sent.at(0).toObject().value("name").toString(), QStringLiteral("Note 9, blue"));
        picked = book;
        // Sets the workbook as the chosen file directly, without going through the second step
        // again.
        c->importFile.set(RepairDeviceModelsController::ImportFile{QStringLiteral("models.xlsx"), book});

        // A missing brand stops the whole import, naming column and row.
        const int imports = requestsTo("repair/model/import").size();
        // Written over the same path, so the file has to be read again by each scan and import.
        // Row numbers count from 1 with the header included: the header is row 1, A1 is row 2, and
        // A2, which has no brand, is row 3.
        QVERIFY(writeWorkbook(book, {Rows{{"Name", "Brand"}, {"A1", "Acme"}, {"A2", Cell()}}}));
        test::await(c->getHeadersFromExcel());
        c->nameColumn.set("A");
        c->brandColumn.set("B");
        QVERIFY(!test::await(c->importStep3Handler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Column B is empty For Brand at Row 3"));
        // Nothing went out at all: the complete row before the faulty one isn't sent either.
        QCOMPARE(requestsTo("repair/model/import").size(), imports);

        // A header with no rows below it counts as an empty file.
        QVERIFY(writeWorkbook(book, {Rows{{"Name", "Brand"}}}));
        c->nameColumn.set("A");
        c->brandColumn.set("B");
        QVERIFY(!test::await(c->importStep3Handler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("No Data Found, Empty File"));

        // A file past the reader's caps (a small zip bomb for the caps set here) sends nothing.
        Rows big{{"Name", "Brand"}};
        // Each name has at least 36 characters, so 4000 of them unpack to more than 144,000. They
        // differ only in the number, which makes them pack very small.
        for (int r = 0; r < 4000; ++r)
            big.append({QStringLiteral("Model number %1 of the same long name").arg(r), "Acme"});
        QVERIFY(writeWorkbook(book, {big}));
        // Shows that the file on disk is small, so the refusal has to come from the unpacked size
        // and not from that of the file.
        QVERIFY(QFileInfo(book).size() < 100000);
        // The cap is 65,536 bytes, well below what the names alone need once unpacked, so a small
        // workbook is enough to reach it.
        c->importLimits.maxPartBytes = 64 * 1024;
        QVERIFY(!test::await(c->importStep3Handler()));
        QVERIFY(!toasts.messages().last().isEmpty());
        QCOMPARE(requestsTo("repair/model/import").size(), imports);
    }
};

KEMORA_TEST_MAIN(TestRepairMasters)
}  // namespace tst_repair_masters
#include "tst_repair_masters.moc"
