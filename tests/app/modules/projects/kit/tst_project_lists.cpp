// The session's project lists against a real HTTP server: the four loads at the start of the
// projects area and their removal with the session, the projects page query (paging, search, status
// and priority), its rows, the deletion, and the client paging of the stage and stage-group lists.
#include "app/data/api/base_api.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/projects/add_new_project_group/controllers/add_new_project_group_controller.h"
#include "app/modules/projects/add_project_stage/controllers/add_project_stage_controller.h"
#include "app/modules/projects/kit/controllers/project_groups_controller.h"
#include "app/modules/projects/kit/controllers/project_stage_groups_controller.h"
#include "app/modules/projects/kit/controllers/project_stages_controller.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/modules/projects/project_landing/bindings/project_landing_binding.h"
#include "app/modules/projects/project_stage_groups/views/project_stage_groups_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/coro.h"
#include "tests/support/grid_texts.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace kemora::project_stages {
void registerRoutes(ScreenRoutes& routes);
}

namespace tst_project_lists {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// The envelope the list loads expect, with the array directly under "data"; the projects page
// differs, holding its rows in "docs" beside its figures.
ScriptedAnswer listOf(const QJsonArray& list) {
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", list}});
}

// Ids and names count from 0 while the grid's numbers count from 1, so the row numbered 5 is
// "Stage 00004". The padding to five digits makes text order agree with number order, which the
// descending row of stagePaging relies on.
QJsonArray stages(int count) {
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(QJsonObject{{"_id", QStringLiteral("s%1").arg(i)},
                               {"name", QStringLiteral("Stage %1").arg(i, 5, 10, QChar('0'))}});
    return out;
}

// A project page that echoes the page and size asked, over `total` projects.
ScriptedAnswer echoPage(const test::RecordedRequest& r, int total) {
    // toInt gives 0 for a missing or malformed figure, so such a request is answered as page 0 or
    // with no rows instead of failing.
    const int limit = r.query.queryItemValue("limit").toInt();
    const int page = r.query.queryItemValue("pageNo").toInt();
    QJsonArray docs;
    // The page number is zero-based and the end is capped by `total`. With limit 10 and page 2
    // this yields pr-20 to pr-29; with limit 25 and page 2 over 60 projects it stops at pr-59.
    for (int i = page * limit; i < std::min(total, (page + 1) * limit); ++i)
        docs.append(
            QJsonObject{{"_id", QStringLiteral("pr-%1").arg(i)}, {"name", QStringLiteral("Project %1").arg(i)}});
    // Integer division rounded up, guarded against a limit of 0. For 60 projects, limit 25 gives 3
    // pages and limit 60 gives (60 + 59) / 60 = 1.
    const int pages = limit > 0 ? (total + limit - 1) / limit : 0;
    return ScriptedAnswer::json(QJsonObject{{"success", true},
                                            {"data", QJsonObject{{"docs", docs},
                                                                 {"totalDocs", total},
                                                                 {"limit", limit},
                                                                 {"pageNo", page},
                                                                 {"totalPages", pages},
                                                                 {"from", page * limit + 1},
                                                                 {"to", page * limit + int(docs.size())}}}});
}

// Looks the column up by key so that the row tests don't depend on the order of the columns. If no
// column has the key, the index stays -1 and value() is asked for a cell outside the row.
QStringList column(const QList<GridRow>& rows, const QList<GridColumn>& columns, const QString& key) {
    qsizetype at = -1;
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns.at(i).key == key) at = i;
    QStringList out;
    for (const GridRow& r : rows) out << r.cells.value(at).toString();
    return out;
}

// The stage list's page, as its route builds it, in a window of its own.
struct StagePage {
    // Members are destroyed in reverse order, so `host` and the page it owns go before the routes
    // that built the page.
    ScreenRoutes routes;
    QWidget host;
    StagePage() {
        kemora::project_stages::registerRoutes(routes);
        host.resize(1366, 768);
        // Going through the route checks its registration as well as the view. The page becomes a
        // child of `host`, which then deletes it; without a layout it has to be given the window's
        // size explicitly.
        QWidget* page = routes.page(QStringLiteral("/project-stages"))->page();
        page->setParent(&host);
        page->resize(host.size());
        host.show();
    }
    // Looks the grid up anew on each call, and may give null until the page shows one; tests
    // therefore wrap it in QTRY_VERIFY and call it again after a reload.
    DataGrid* grid() { return test::shownGrid(&host); }
};

}  // namespace

// Each test sets the server's answers first, then puts a controller into the registry, which
// starts its load, and waits with the QTRY macros for the answer to arrive through the event loop.
// After that it drives the controller's handlers with test::await and checks both sides: the
// requests the server recorded and the values the controller or its grid now holds. Order matters,
// since an answer registered after the controller is put may come too late for its first load.
class TestProjectLists : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Read by the "/project" handler at each request, not copied when the handler is registered.
    int total = 60;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no recorded
    // request or registered answer leaks from one row to the next. The answers set here are
    // defaults: a test that calls on() again for the same path and method gets its own answer
    // instead.
    void init() {
        total = 60;
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        server->on("/project/group", listOf({QJsonObject{{"_id", "g1"}, {"name", "Interiors"}}}), "GET");
        server->on(
            "/project", [this](const test::RecordedRequest& r) { return echoPage(r, total); }, "GET");
        server->on("/project/stage/get/all", listOf(stages(3)), "GET");
        server->on("/project/stage-group/get/all", listOf({}), "GET");
    }
    // Undoes init in reverse: the controllers in the registry go first, then the API address, and
    // the server last, so that nothing is left pointing at a server that has been destroyed.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // The area's start loads the four lists in order; they live for the session, and a business
    // switch (the session's end) removes all five, so the next sign-in loads fresh ones.
    void sessionLoads() {
        Registry& registry = Registry::instance();
        // The four start one after another without waiting for each other's answer, each on a
        // connection of its own: the order they start in is the client's, the order they arrive
        // in is the network's. So the starts are read where the client hands them to the network.
        QStringList started;
        // The observer is set through a static call and captures a local by reference, so it must
        // not outlive this function. A failing QCOMPARE returns early, which is why a scope guard
        // removes it and not a plain call at the end.
        ApiReq::setStartObserver([&started](const QByteArray&, const QUrl& url) { started << url.path(); });
        const auto unwatch = qScopeGuard([] { ApiReq::setStartObserver({}); });
        {
            // Registered while a page of the area is bound, as a route's binding would.
            Registry::BindingScope page(7);
            registry.putPermanent<ProjectLandingController>(&ProjectLandingBinding::build, Scope::Session);
        }
        const QStringList inOrder{"/project/group", "/project", "/project/stage/get/all",
                                  "/project/stage-group/get/all"};
        // Compared without waiting: the four requests must have been started by the time
        // putPermanent returns.
        QCOMPARE(started, inOrder);
        // Here a wait is needed, as the requests still have to travel. They are then compared as a
        // set, because their order of arrival is not fixed.
        QTRY_COMPARE(server->requests.size(), 4);
        QSet<QString> received;
        for (const auto& r : server->requests) received << r.path;
        QCOMPARE(received, QSet<QString>(inOrder.begin(), inOrder.end()));
        auto* stagesList = registry.find<ProjectStagesController>();
        // The three stages are those of the default answer set in init.
        QTRY_COMPARE(stagesList->stages.size(), 3);
        // Closing the area's route leaves them: they are kept for the session.
        registry.releaseOwner(7);
        QCOMPARE(registry.find<ProjectStagesController>(), stagesList);
        // The landing controller and the four lists it brought along. The names are sorted so that
        // the order of removal doesn't matter; the sort is by byte, so capitals come first and
        // "ProjectStageGroups…" precedes "ProjectStages…", with "ProjectsView…" last.
        QList<QByteArray> removed = registry.removeSessionScoped();
        std::sort(removed.begin(), removed.end());
        QCOMPARE(removed, QList<QByteArray>({"ProjectGroupsController", "ProjectLandingController",
                                             "ProjectStageGroupsController", "ProjectStagesController",
                                             "ProjectsViewController"}));
        // Building again after the removal must send four more requests, 4 + 4 = 8. Had one list
        // survived the session's end, the count would stay below that.
        registry.putPermanent<ProjectLandingController>(&ProjectLandingBinding::build, Scope::Session);
        QTRY_COMPARE(server->requests.size(), 8);
        QVERIFY(registry.find<ProjectStagesController>() != nullptr);
    }

    // The query of each step, from a fresh controller whose first page is loaded.
    void projectQuery_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("query");  // as it reached the server, still encoded
        QTest::addColumn<int>("pageNo");     // the controller's page afterwards
        QTest::addColumn<int>("pageSize");
        QTest::newRow("first load") << ""
                                    << "limit=25&pageNo=0" << 0 << 25;
        QTest::newRow("status only") << "status"
                                     << "limit=25&pageNo=0&status=Pending" << 0 << 25;
        // The text typed is "a&b=c". Its "&" and "=" must arrive encoded, or the server would read
        // a second parameter named "b".
        QTest::newRow("search is one value") << "search"
                                             << "limit=25&pageNo=0&search=a%26b%3Dc" << 0 << 25;
        QTest::newRow("filter on page 4") << "filter on page 4"
                                          << "limit=25&pageNo=0&priority=High" << 0 << 25;
        QTest::newRow("reset") << "reset"
                               << "limit=25&pageNo=0" << 0 << 25;
        // The controller takes its page and size from the answer, and the server echoes what was
        // asked, so 50 and page 1 remain in place afterwards; answerFigures shows what happens
        // when they are not echoed.
        QTest::newRow("50 per page, kept while echoed") << "pager 50"
                                                        << "limit=50&pageNo=1" << 1 << 50;
        QTest::newRow("All: the total as limit") << "all"
                                                 << "limit=60&pageNo=0" << 0 << 60;
        // This row and the next start from the same state, page 2 of 10 with status Completed, and
        // differ only in the handler called: getData repeats that page, filterHandler returns to
        // page 0 of 25 and keeps the status.
        QTest::newRow("refresh keeps page and filters") << "refresh"
                                                        << "limit=10&pageNo=2&status=Completed" << 2 << 10;
        QTest::newRow("a form closing goes to page 0, 25") << "form closed"
                                                           << "limit=25&pageNo=0&status=Completed" << 0 << 25;
    }
    void projectQuery() {
        QFETCH(QString, step);
        QFETCH(QString, query);
        QFETCH(int, pageNo);
        QFETCH(int, pageSize);
        auto* c = Registry::instance().put<ProjectsViewController>(Scope::Session);
        // The controller's own first load must be over before the step begins; otherwise its late
        // answer could overwrite the page and size the step sets, or its request could be mistaken
        // for the step's.
        QTRY_COMPARE(server->requestsTo("/project").size(), 1);
        QTRY_VERIFY(!c->loading.value());
        if (step == "status") {
            c->statusFilter.set("Pending");
            test::await(c->filterHandler());
        } else if (step == "search") {
            c->searchText.setText("a&b=c");
            test::await(c->filterHandler());
        } else if (step == "filter on page 4") {
            // Moves away from both defaults, page 0 and size 25, so that their return after the
            // filter is a visible change.
            test::await(c->getDataByPage(2, 10));
            QCOMPARE(c->pageNumber.value(), 2);
            c->priorityFilter.set("High");
            test::await(c->filterHandler());
        } else if (step == "reset") {
            // All three criteria and the paging are changed first, so the reset has something to
            // undo in each of them. The checks cover the controller's fields; the query compared
            // at the end shows that the request dropped them too.
            c->statusFilter.set("Pending");
            c->priorityFilter.set("Low");
            c->searchText.setText("x");
            test::await(c->getDataByPage(1, 10));
            test::await(c->resetFilterHandler());
            QVERIFY(c->searchText.text().isEmpty());
            QVERIFY(c->statusFilter.value().isEmpty() && c->priorityFilter.value().isEmpty());
        } else if (step == "pager 50") {
            test::await(c->getDataByPage(1, 50));
        } else if (step == "all") {
            // "All" has no special value in the query: the known total is passed as the size, so
            // it needs a finished load to know the 60.
            test::await(c->getDataByPage(0, c->totalRecords.value()));
            QCOMPARE(c->projects.size(), 60);
        } else if (step == "refresh" || step == "form closed") {
            c->statusFilter.set("Completed");
            test::await(c->getDataByPage(2, 10));
            if (step == "refresh")
                test::await(c->getData());
            else
                test::await(c->filterHandler());
        }
        // The raw query is compared as text, so the order of the parameters and their percent
        // encoding are checked as well, and an empty filter must be left out entirely. For "first
        // load" no step ran and the last request is the initial one.
        QCOMPARE(QString::fromLatin1(server->requestsTo("/project").last().rawQuery), query);
        QCOMPARE(c->pageNumber.value(), pageNo);
        QCOMPARE(c->pageSize.value(), pageSize);
        // Stays 60 for filtered queries too, because echoPage ignores the filters and reports the
        // full total.
        QCOMPARE(c->totalRecords.value(), 60);
    }

    // An answer without its figures: page 0, 25 rows, the rest 0.
    void answerFigures() {
        server->on("/project",
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true}, {"data", QJsonObject{{"docs", QJsonArray{QJsonObject{{"_id", "p1"}}}}}}}),
                   "GET");
        auto* c = Registry::instance().put<ProjectsViewController>(Scope::Session);
        // Set to values the answer doesn't carry, before the event loop can deliver it. Otherwise
        // a controller that left missing figures untouched would pass, its fields simply keeping
        // their initial values.
        c->pageNumber.set(3);
        c->totalPages.set(9);
        QTRY_COMPARE(c->projects.size(), 1);
        QTRY_VERIFY(!c->loading.value());
        QCOMPARE(c->pageNumber.value(), 0);
        QCOMPARE(c->pageSize.value(), 25);
        for (const Rx<qint64>* figure : {&c->firstRecord, &c->lastRecord, &c->totalRecords, &c->totalPages})
            QCOMPARE(figure->value(), 0);
    }

    // An answer overtaken by a newer request is not applied when it comes late.
    void newestAnswerApplies() {
        // One project whose id and name are the same word, so a test can tell from the id which
        // answer was applied.
        auto page = [](const char* name) {
            return ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data",
                 QJsonObject{{"docs", QJsonArray{QJsonObject{{"_id", name}, {"name", name}}}}, {"totalDocs", 1}}}});
        };
        server->on(
            "/project",
            [page](const test::RecordedRequest& r) {
                // Only a request with a status is held back. That makes the filtered request the
                // slow one and lets the unfiltered request sent after it overtake it.
                return r.query.hasQueryItem("status") ? ScriptedAnswer::heldBack(page("Old")) : page("New");
            },
            "GET");
        auto* c = Registry::instance().put<ProjectsViewController>(Scope::Session);
        QTRY_VERIFY(!c->loading.value());
        c->statusFilter.set("Pending");
        // The task is kept and not awaited here, since it can't finish until its answer is
        // released. Waiting for the held count proves that this request reached the server before
        // the newer one is sent.
        auto older = c->getData();
        QTRY_COMPARE(server->heldCount(), 1);
        c->statusFilter.set(QString());
        test::await(c->getData());
        QCOMPARE(c->project("New") != nullptr, true);
        // By now the newer answer is in place. The late one is let through and its task awaited to
        // the end, so the checks below run after the controller has had its chance to apply "Old";
        // `loading` must also be off once both are done.
        server->releaseHeld();
        test::await(std::move(older));
        QCOMPARE(c->projects.size(), 1);
        QVERIFY(c->project("New"));
        QVERIFY(!c->loading.value());
    }

    // A project without staff shows "N/A" as its team, while one without a customer leaves the
    // client's name empty; the two gaps are deliberately checked as different texts.
    void projectRows() {
        const ProjectModel bare = ProjectModel::fromJson(QJsonObject{{"_id", "p1"}, {"name", "Fit-out"}});
        const ProjectModel staffed =
            ProjectModel::fromJson(QJsonObject{{"_id", "p2"},
                                               {"name", "Shop"},
                                               {"customer", QJsonObject{{"_id", "c"}, {"name", "Anand"}}},
                                               {"assignedStaff", QJsonObject{{"_id", "u"}, {"name", "Arjun"}}}});
        const QList<GridColumn> columns = projectColumns();
        const QList<GridRow> rows{projectRow(columns, bare), projectRow(columns, staffed)};
        QCOMPARE(column(rows, columns, "team"), QStringList({"N/A", "Arjun"}));
        QCOMPARE(column(rows, columns, "clientName"), QStringList({"", "Anand"}));
        QCOMPARE(column(rows, columns, "id"), QStringList({"p1", "p2"}));
    }

    // A deletion asks by name; only a "success" true is told and reloads; the dialog closes either way.
    void deleteProject_data() {
        QTest::addColumn<QJsonValue>("success");
        QTest::addColumn<bool>("done");
        QTest::newRow("done") << QJsonValue(true) << true;
        QTest::newRow("refused") << QJsonValue(false) << false;
        // QJsonValue() is null, which the test takes as a sign to leave the key out of the answer
        // altogether.
        QTest::newRow("success missing") << QJsonValue() << false;
    }
    void deleteProject() {
        QFETCH(QJsonValue, success);
        QFETCH(bool, done);
        QJsonObject answer{{"response", "x"}};
        if (!success.isUndefined() && !success.isNull()) answer["success"] = success;
        server->on("/project/delete/pr-3", ScriptedAnswer::json(answer), "DELETE");
        test::ToastRecorder toasts;
        QString asked;
        std::function<void()> yes;
        int closed = 0;
        auto* c = Registry::instance().put<ProjectsViewController>(Scope::Session);
        // Stands in for the dialog: it records the question and keeps the "Yes" callback without
        // running it, so the test can check that asking alone sends nothing.
        c->confirm = [&](QString message, std::function<void()> onYes) {
            asked = message;
            yes = std::move(onYes);
        };
        c->closeConfirm = [&] { ++closed; };
        QTRY_COMPARE(c->projects.size(), 25);
        QTRY_VERIFY(!c->loading.value());
        // Counted after the first load has settled, so that a later increase can only come from a
        // reload after the deletion.
        const qsizetype loads = server->requestsTo("/project").size();
        c->deleteProjectHandler("pr-3", "Project 3");
        QCOMPARE(asked, QStringLiteral("Are you sure you want to remove Project 3"));
        QVERIFY(server->requestsTo("/project/delete/pr-3").isEmpty());  // nothing before "Yes"
        yes();
        // Closing is awaited first, as it happens for all three answers. The reload after a
        // success may still be on its way then, hence the second wait in that branch; after a
        // refusal the count must be unchanged.
        QTRY_COMPARE(closed, 1);
        QCOMPARE(server->requestsTo("/project/delete/pr-3").size(), 1);
        if (done) {
            QTRY_COMPARE(server->requestsTo("/project").size(), loads + 1);
            QVERIFY(toasts.messages().contains("Project Deleted Successfully"));
        } else {
            QVERIFY(!toasts.messages().contains("Project Deleted Successfully"));
            QCOMPARE(server->requestsTo("/project").size(), loads);
            QCOMPARE(c->projects.size(), 25);
        }
    }

    // The stage list pages, filters and sorts on the client; numbers stay those of the answer.
    void stagePaging_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("pageSize");  // the "Show:" choice
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("nameDescending");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("rowsShown");
        QTest::addColumn<QString>("firstSn");
        // 30 stages at 25 make two pages; the second holds 30 - 25 = 5 rows and its first number
        // is 26.
        QTest::newRow("30 at 25: second page") << 30 << "25" << 2 << false << 2 << 5 << "26";
        QTest::newRow("All at 60") << 60 << "All" << 1 << false << 1 << 60 << "1";
        // The number belongs to the stage's place in the answer, not to its place on screen.
        // Descending, the first page shows 30 down to 6, so the second begins with 5.
        QTest::newRow("name descending, second page") << 30 << "25" << 2 << true << 2 << 5 << "5";
        // With no stages there are zero pages and no first row, so the number read is an empty
        // string.
        QTest::newRow("All at 0") << 0 << "All" << 1 << false << 0 << 0 << "";
    }
    void stagePaging() {
        QFETCH(int, count);
        QFETCH(QString, pageSize);
        QFETCH(int, page);
        QFETCH(bool, nameDescending);
        QFETCH(int, pages);
        QFETCH(int, rowsShown);
        QFETCH(QString, firstSn);
        // Replaces the three default stages, and must come before the controller is put, as that
        // starts the load.
        server->on("/project/stage/get/all", listOf(stages(count)), "GET");
        auto* c = Registry::instance().put<ProjectStagesController>(Scope::Session);
        // Loading being off is not enough on its own, since it may also be off before the load has
        // begun; a recorded request shows that it did begin.
        QTRY_VERIFY(!c->grid.tableLoading.value() && !server->requests.isEmpty());
        QCOMPARE(c->stages.size(), count);
        StagePage list;
        test::await(c->grid.choosePageSize(pageSize));
        // Holds for "All" over an empty list too: the size must not become 0, although the count
        // it is taken from is.
        QVERIFY(c->grid.pageSize.value() >= 1);
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = list.grid()) != nullptr);
        GridModel* model = grid->model();
        if (nameDescending) grid->setSort(QStringLiteral("name"), SortDirection::descending);
        // Grid pages count from 1, unlike the page number in the projects query, which counts from
        // 0.
        grid->requestPage(page);
        QCOMPARE(grid->totalPages(), pages);
        QCOMPARE(grid->shown()->rowCount(), rowsShown);
        QCOMPARE(test::gridTexts(grid, "sn").value(0), firstSn);
        if (pageSize == "All" && count > 0) {
            // Stages loaded later fall onto a second page: "All" took the count when it was chosen.
            server->on("/project/stage/get/all", listOf(stages(count + 5)), "GET");
            // The list grows to 65 while the size stays 60, so there are two pages, of 60 and 5
            // rows.
            test::await(c->getData());
            QTRY_VERIFY((grid = list.grid()) != nullptr && grid->totalPages() == 2);
            QCOMPARE(grid->shown()->rowCount(), count);
            grid->requestPage(2);
            QCOMPARE(grid->shown()->rowCount(), 5);
            // The reload must leave the grid with the model it had at the start.
            QCOMPARE(grid->model(), model);
        }
    }

    // The stage list follows the controller's stages: a renamed stage redrawn in its row, an
    // added one at the end with the next number, a removed one gone and the rest numbered again.
    void stageListFollowsTheStages() {
        server->on("/project/stage/get/all", listOf(stages(3)), "GET");
        auto* c = Registry::instance().put<ProjectStagesController>(Scope::Session);
        QTRY_VERIFY(!c->grid.tableLoading.value() && c->stages.size() == 3);
        StagePage list;
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = list.grid()) != nullptr && grid->shown()->rowCount() == 3);
        // A changed copy is put back with replace(), so the change passes through the list itself,
        // which is what the grid follows.
        ProjectStageModel renamed = c->stages.at(1);
        renamed.name = QStringLiteral("Snagging");
        c->stages.replace(1, renamed);
        // Read without a retry: the new name has to be in the grid as soon as its texts are asked
        // for. The same holds for the additions and removals below.
        QCOMPARE(test::gridTexts(grid, "name").value(1), QStringLiteral("Snagging"));
        ProjectStageModel added;
        added.id = QStringLiteral("st-new");
        added.name = QStringLiteral("Handover");
        c->stages.append(added);
        QCOMPARE(test::gridTexts(grid, "sn"), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(test::gridTexts(grid, "name").value(3), QStringLiteral("Handover"));
        // The renamed stage moves up to the first row with its new name, and the numbers close up
        // to 1, 2, 3 without a gap.
        c->stages.removeAt(0);
        QCOMPARE(test::gridTexts(grid, "sn"), (QStringList{"1", "2", "3"}));
        QCOMPARE(test::gridTexts(grid, "name").value(0), QStringLiteral("Snagging"));
        // The same grid widget took all three changes; the page did not build a new one.
        QCOMPARE(list.grid(), grid);
    }

    // The stage-group list follows the controller's groups the same way: renamed, added, removed.
    void stageGroupListFollowsTheGroups() {
        server->on("/project/stage-group/get/all",
                   listOf({QJsonObject{{"_id", "sg1"}, {"name", "Standard"}},
                           QJsonObject{{"_id", "sg2"}, {"name", "Fit-out"}}}),
                   "GET");
        auto* c = Registry::instance().put<ProjectStageGroupsController>(Scope::Session);
        QTRY_COMPARE(c->stageGroups.size(), 2);
        QWidget host;
        host.resize(1366, 768);
        // Built by calling the view directly, with no route involved. `host` becomes its owner and
        // deletes it at the end of the test.
        QWidget* page = project_stage_groups::projectStageGroupsView();
        page->setParent(&host);
        page->resize(host.size());
        host.show();
        DataGrid* grid = nullptr;
        // Waits for three things in order: a grid exists, it is visible, and both groups are in
        // its rows. The order also protects the later calls from a null grid.
        QTRY_VERIFY((grid = host.findChild<DataGrid*>()) && grid->isVisible() && grid->shown()->rowCount() == 2);
        ProjectStageGroupModel renamed = c->stageGroups.at(1);
        renamed.name = QStringLiteral("Kiosk fit-out");
        c->stageGroups.replace(1, renamed);
        QCOMPARE(test::gridTexts(grid, "name"), (QStringList{"Standard", "Kiosk fit-out"}));
        ProjectStageGroupModel added;
        added.id = QStringLiteral("sg3");
        added.name = QStringLiteral("Repairs");
        // Inserted in front, not appended, so the numbers of the existing groups have to shift:
        // "Standard" goes from 1 to 2. Removing index 1 afterwards takes out "Standard".
        c->stageGroups.insert(0, added);
        QCOMPARE(test::gridTexts(grid, "sn"), (QStringList{"1", "2", "3"}));
        QCOMPARE(test::gridTexts(grid, "name").first(), QStringLiteral("Repairs"));
        c->stageGroups.removeAt(1);
        QCOMPARE(test::gridTexts(grid, "name"), (QStringList{"Repairs", "Kiosk fit-out"}));
        QCOMPARE(test::gridTexts(grid, "sn"), (QStringList{"1", "2"}));
    }

    // The cell for "stageLines" joins the names of the stages with a comma and a space and leaves
    // out their percentages; a group without lines gives an empty text.
    void stageGroupRows() {
        auto line = [](const char* name) {
            return QJsonObject{{"stage", QJsonObject{{"_id", name}, {"name", name}}}, {"percentage", 40}};
        };
        server->on("/project/stage-group/get/all",
                   listOf({QJsonObject{{"_id", "sg1"},
                                       {"name", "Standard"},
                                       {"stageLines", QJsonArray{line("Design"), line("Build"), line("Handover")}}},
                           QJsonObject{{"_id", "sg2"}, {"name", "Empty"}}}),
                   "GET");
        auto* c = Registry::instance().put<ProjectStageGroupsController>(Scope::Session);
        QTRY_COMPARE(c->stageGroups.size(), 2);
        QList<GridRow> rows;
        // The row function is told its number, so the caller turns the zero-based index into a
        // number from 1.
        for (qsizetype i = 0; i < c->stageGroups.size(); ++i)
            rows << projectStageGroupRow(c->grid.tableColumns, c->stageGroups.at(i), int(i) + 1);
        QCOMPARE(column(rows, c->grid.tableColumns, "stageLines"), QStringList({"Design, Build, Handover", ""}));
        QCOMPARE(column(rows, c->grid.tableColumns, "sn"), QStringList({"1", "2"}));
    }

    // The group form's body, by what it was opened with and what was typed.
    void groupSave_data() {
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("method");  // empty: nothing sent
        QTest::addColumn<QByteArray>("body");
        const QJsonObject parent{{"_id", "g-parent"}, {"name", "Interiors"}};
        // The parent arrives as a whole object under "parant", but the expected body sends back
        // only its id under the same key.
        const ProjectGroupModel child = ProjectGroupModel::fromJson(QJsonObject{
            {"_id", "g-7"}, {"name", "Retail"}, {"description", "Shops"}, {"isChild", true}, {"parant", parent}});
        const ProjectGroupModel bare = ProjectGroupModel::fromJson(QJsonObject{{"_id", "g-8"}, {"name", "Digital"}});
        // The only row with an empty method, which groupSave takes to mean that the save must stop
        // before sending. The next row shows that the check is for an empty name only: two spaces
        // pass and are not trimmed.
        QTest::newRow("empty name: nothing sent") << QVariantList{} << "" << QByteArray() << QByteArray();
        QTest::newRow("spaces sent as typed")
            << QVariantList{} << "  " << QByteArray("POST")
            << QByteArray(R"({"_id":null,"name":"  ","description":"","isChild":true,"parant":""})");
        QTest::newRow("new group")
            << QVariantList{false, QVariant(), QVariant()} << "Kiosks" << QByteArray("POST")
            << QByteArray(R"({"_id":null,"name":"Kiosks","description":"","isChild":true,"parant":""})");
        QTest::newRow("child keeps its parent")
            << QVariantList{true, QVariant::fromValue(child)} << "" << QByteArray("PATCH")
            << QByteArray(R"({"_id":"g-7","name":"Retail","description":"Shops","isChild":true,"parant":"g-parent"})");
        // The group was read without "isChild", and the body still carries true for it and an
        // empty string for the missing parent.
        QTest::newRow("no isChild: true")
            << QVariantList{true, QVariant::fromValue(bare)} << "" << QByteArray("PATCH")
            << QByteArray(R"({"_id":"g-8","name":"Digital","description":"","isChild":true,"parant":""})");
    }
    void groupSave() {
        QFETCH(QVariantList, arguments);
        QFETCH(QString, typed);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, body);
        // Answers with the body it received, so the "data" of a success resembles a saved group.
        // For the row that must send nothing, POST is registered merely to have a valid method
        // here.
        server->on(
            "/project/group",
            [](const test::RecordedRequest& r) {
                return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", r.json().toObject()}});
            },
            method.isEmpty() ? QByteArray("POST") : method);
        test::ToastRecorder toasts;
        int closed = 0;
        auto* c = Registry::instance().put<AddNewProjectGroupController>();
        c->closeForm = [&] { ++closed; };
        c->setArguments(arguments);
        // Nothing typed into a form opened with arguments leaves the name that came from them,
        // such as "Retail". Without arguments the text is set even when empty, which is the case
        // of the empty name.
        if (!typed.isEmpty() || arguments.isEmpty()) c->name.setText(typed);
        const qsizetype before = server->requests.size();
        test::await(c->saveHandler());
        if (method.isEmpty()) {
            QCOMPARE(server->requests.size(), before);
            QVERIFY(toasts.messages().contains("Please enter the name"));
            QCOMPARE(closed, 0);
            return;
        }
        const test::RecordedRequest sent = server->requests.last();
        QCOMPARE(sent.method, method);
        // The bytes are compared, so the order of the keys counts: "name" stands before
        // "description", an order QJsonObject would not give, as it sorts its keys.
        QCOMPARE(sent.body, body);
        QCOMPARE(closed, 1);
        QVERIFY(toasts.messages().contains(method == "POST" ? "Project Group Created successfully"
                                                            : "Project Group Updated successfully"));
    }

    // A save answered without "success" true says so and keeps the form; a second save while one
    // runs is refused; the form's closing runs the list's reload, saved or not.
    void groupSaveRefusedAndOnce() {
        // Held back so that the first save is still unanswered when the second is tried; the
        // refusal inside it is then used for the rest of the test.
        server->on("/project/group",
                   ScriptedAnswer::heldBack(
                       ScriptedAnswer::json(QJsonObject{{"success", false}, {"data", QJsonObject{{"_id", "x"}}}})),
                   "POST");
        test::ToastRecorder toasts;
        int closed = 0, reloads = 0;
        auto* c = Registry::instance().put<AddNewProjectGroupController>();
        c->closeForm = [&] { ++closed; };
        // The third argument is the callback to run when the form goes away; here it only counts.
        c->setArguments(QVariantList{false, QVariant(), QVariant::fromValue(RouteCallback([&] { ++reloads; }))});
        c->name.setText("Kiosks");
        auto first = c->saveHandler();
        // Once the request is held at the server, the first save is certainly under way and cannot
        // finish by itself.
        QTRY_COMPARE(server->heldCount(), 1);
        // Awaiting this would never end if it waited for the held answer, so its return shows that
        // it gave up at once; the request count stays at 1.
        test::await(c->saveHandler());  // refused at once: one is on its way
        QCOMPARE(server->requestsTo("/project/group").size(), 1);
        server->releaseHeld();
        test::await(std::move(first));
        QCOMPARE(closed, 0);
        QVERIFY(toasts.messages().contains("Project Groups Adding Failed"));
        QCOMPARE(c->name.text(), QStringLiteral("Kiosks"));
        // The failed save keeps the typed name as an unsaved entry, so a further attempt or a
        // warning on leaving is still possible.
        QVERIFY(c->hasUnsavedEntries());
        QCOMPARE(reloads, 0);
        // Removing the controller is what runs the callback: it had not run after the failed save,
        // and runs exactly once here.
        QVERIFY(Registry::instance().remove("AddNewProjectGroupController", true));  // the route closes (Cancel)
        QCOMPARE(reloads, 1);
    }

    // The stage form: its own route's arguments fill it; another route's give an empty add form whose
    // closing reloads nothing; "success" not true keeps the form with a message.
    void stageForm_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("success");
        QTest::addColumn<bool>("saved");
        QTest::newRow("edit, saved") << "/add-project-stage" << QJsonValue(true) << true;
        QTest::newRow("edit, success false") << "/add-project-stage" << QJsonValue(false) << false;
        // The arguments still carry the edit flag, a stage and a callback, but the first one names
        // a different route, so all of them must be ignored.
        QTest::newRow("another route's arguments") << "/add-project" << QJsonValue(true) << true;
    }
    void stageForm() {
        QFETCH(QString, route);
        QFETCH(QJsonValue, success);
        QFETCH(bool, saved);
        // Both the update and the create are answered, so a form in the wrong mode gets a reply
        // and is caught by the path check below.
        server->on("/project/stage/update/ps-1", ScriptedAnswer::json(QJsonObject{{"success", success}}), "PATCH");
        server->on("/project/stage/create", ScriptedAnswer::json(QJsonObject{{"success", success}}), "POST");
        test::ToastRecorder toasts;
        int closed = 0, reloads = 0;
        const ProjectStageModel stage =
            ProjectStageModel::fromJson(QJsonObject{{"_id", "ps-1"}, {"name", "Design"}, {"description", "Drawings"}});
        auto* c = Registry::instance().put<AddProjectStageController>();
        c->closeForm = [&] { ++closed; };
        c->setArguments(QVariantList{route, true, QVariant::fromValue(stage),
                                     QVariant::fromValue(RouteCallback([&] { ++reloads; }))});
        const bool own = route == "/add-project-stage";
        QCOMPARE(c->isEditMode.value(), own);
        QCOMPARE(c->name.text(), own ? QStringLiteral("Design") : QString());
        c->name.setText("Design Review");
        test::await(c->saveHandler());
        const test::RecordedRequest sent = server->requests.last();
        QCOMPARE(sent.path,
                 own ? QStringLiteral("/project/stage/update/ps-1") : QStringLiteral("/project/stage/create"));
        // When editing, the stage's id travels in the path and not in the body. The description
        // was not touched, so it shows whether the arguments were taken: "Drawings" for the form's
        // own route, empty otherwise.
        QCOMPARE(sent.body, own ? QByteArray(R"({"name":"Design Review","description":"Drawings"})")
                                : QByteArray(R"({"name":"Design Review","description":""})"));
        QCOMPARE(closed, saved ? 1 : 0);
        if (!saved) QVERIFY(toasts.messages().contains("Update Project Stage Failed"));
        QVERIFY(Registry::instance().remove("AddProjectStageController", true));
        // The reload depends only on whose arguments were given: the edit that was refused still
        // causes one when its controller is removed.
        QCOMPARE(reloads, own ? 1 : 0);
    }

    // 10,000 stages filtered, sorted and sliced on the client.
    void stagePagingSpeed() {
        QList<GridRow> rows;
        const QList<GridColumn> columns = projectStageColumns();
        for (int i = 0; i < 10000; ++i) {
            ProjectStageModel s;
            s.id = QString::number(i);
            // 7919 shares no factor with 10,000, so the remainders visit each number from 0 to
            // 9999 once in scattered order: 0, 7919, 5838 and so on. The sort therefore gets
            // shuffled names with no duplicates.
            s.name = QStringLiteral("Stage %1").arg((i * 7919) % 10000);
            s.description = i % 2 ? QStringLiteral("Site work") : QStringLiteral("Drawings");
            rows.append(projectStageRow(columns, s, i + 1));
        }
        GridPageRequest request;
        request.page = 3;
        request.sort = GridSort{QStringLiteral("name"), SortDirection::descending};
        // The lower-case "site" has to match "Site work", so the filter ignores case. It keeps the
        // odd half, 5,000 rows, which at 25 a page gives the 200 pages expected below.
        request.filters = {GridFilter{QStringLiteral("description"), GridFilterType::contains, QStringLiteral("site")}};
        QElapsedTimer clock;
        clock.start();
        // Only this call is timed; building the rows happens before the clock starts.
        const GridPage page = localPage(columns, rows, request, 25);
        const qint64 ms = clock.elapsed();
        qInfo("10,000 stages filtered, sorted and sliced: %lld ms", ms);
        QCOMPARE(page.totalPages, 200);
        QCOMPARE(page.rows.size(), 25);
#ifdef KEMORA_BENCH_BOUNDS
        // The time is a pass condition only where the macro is defined; elsewhere it is just
        // logged, so a slow or busy machine doesn't fail the test.
        QVERIFY2(ms < 50, qPrintable(QString::number(ms)));
#endif
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc file has to be included
// after it, at the end.
KEMORA_TEST_MAIN(TestProjectLists)
}  // namespace tst_project_lists
#include "tst_project_lists.moc"
