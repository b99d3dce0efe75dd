// The session's projects page against a real HTTP server: its query (paging, search, status and
// priority), its rows and the deletion.
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "tests/app/modules/projects/kit/project_list_fixture.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace tst_projects_view_queries {

using namespace kemora;
using namespace kemora::test::project_lists;

// Each test puts a ProjectsViewController into the session registry, which starts its first load
// against the fixture's server, and waits for that load before it acts. The steps then go through
// the controller's own handlers, and the checks compare what the server recorded with what the
// controller holds afterwards. Routes that need a special answer are scripted before the
// controller is put, because its first request follows at once. The confirmation dialog is
// replaced by hooks, so a deletion can be followed without any window.
class TestProjectsViewQueries : public test::project_lists::ProjectListTest {
    Q_OBJECT

private Q_SLOTS:
    // The query of each step, from a fresh controller whose first page is loaded.
    void projectQuery_data() {
        // Selects the branch of projectQuery that runs; a step that matches no branch, such as the
        // empty one, checks the first load alone.
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("query");  // as it reached the server, still encoded
        QTest::addColumn<int>("pageNo");     // the controller's page afterwards
        QTest::addColumn<int>("pageSize");
        QTest::newRow("first load") << ""
                                    << "limit=25&pageNo=0" << 0 << 25;
        QTest::newRow("status only") << "status"
                                     << "limit=25&pageNo=0&status=Pending" << 0 << 25;
        // The text "a&b=c" must arrive as a%26b%3Dc. Sent unencoded, the "&" would end the value
        // and the server would read a second parameter b.
        QTest::newRow("search is one value") << "search"
                                             << "limit=25&pageNo=0&search=a%26b%3Dc" << 0 << 25;
        QTest::newRow("filter on page 4") << "filter on page 4"
                                          << "limit=25&pageNo=0&priority=High" << 0 << 25;
        QTest::newRow("reset") << "reset"
                               << "limit=25&pageNo=0" << 0 << 25;
        QTest::newRow("50 per page, kept while echoed") << "pager 50"
                                                        << "limit=50&pageNo=1" << 1 << 50;
        // The first load reports 60 projects, and that total is passed as the page size, hence
        // limit=60 on page 0.
        QTest::newRow("All: the total as limit") << "all"
                                                 << "limit=60&pageNo=0" << 0 << 60;
        QTest::newRow("refresh keeps page and filters") << "refresh"
                                                        << "limit=10&pageNo=2&status=Completed" << 2 << 10;
        // Runs the same steps as the refresh row up to the last call. filterHandler then goes back
        // from page 2 of 10 rows to page 0 of 25 but keeps the status, while getData repeats page
        // and size.
        QTest::newRow("a form closing goes to page 0, 25") << "form closed"
                                                           << "limit=25&pageNo=0&status=Completed" << 0 << 25;
    }
    // Runs one step and compares the last query the server received as raw text, so the order of
    // the parameters counts too: limit and pageNo first, then the filter.
    void projectQuery() {
        QFETCH(QString, step);
        QFETCH(QString, query);
        QFETCH(int, pageNo);
        QFETCH(int, pageSize);
        auto* c = Registry::instance().put<ProjectsViewController>(Scope::Session);
        // The first load has to be finished before the step starts. Otherwise its request could be
        // taken for the step's, and totalRecords would not be filled yet for the "all" step.
        QTRY_COMPARE(server->requestsTo("/project").size(), 1);
        QTRY_VERIFY(!c->loading.value());
        if (step == "status") {
            c->statusFilter.set("Pending");
            test::await(c->filterHandler());
        } else if (step == "search") {
            c->searchText.setText("a&b=c");
            test::await(c->filterHandler());
        } else if (step == "filter on page 4") {
            // Moves to page index 2 with 10 rows first, so that going back to page 0 and 25 rows
            // is a visible change and not just the starting state.
            test::await(c->getDataByPage(2, 10));
            QCOMPARE(c->pageNumber.value(), 2);
            c->priorityFilter.set("High");
            test::await(c->filterHandler());
        } else if (step == "reset") {
            // The three fields are filled and sent with a page load before the reset. The final
            // query shows that they no longer reach the server, the two checks below that the
            // fields themselves are emptied.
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
            test::await(c->getDataByPage(0, c->totalRecords.value()));
            QCOMPARE(c->projects.size(), 60);
        } else if (step == "refresh" || step == "form closed") {
            // Setting the filter sends nothing here; the page load that follows carries it.
            c->statusFilter.set("Completed");
            test::await(c->getDataByPage(2, 10));
            if (step == "refresh")
                test::await(c->getData());
            else
                test::await(c->filterHandler());
        }
        QCOMPARE(QString::fromLatin1(server->requestsTo("/project").last().rawQuery), query);
        QCOMPARE(c->pageNumber.value(), pageNo);
        QCOMPARE(c->pageSize.value(), pageSize);
        QCOMPARE(c->totalRecords.value(), 60);
    }

    // An answer without its figures: page 0, 25 rows, the rest 0.
    void answerFigures() {
        // Scripted before the controller is put. The answer has one project and none of the paging
        // figures.
        server->on("/project",
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true}, {"data", QJsonObject{{"docs", QJsonArray{QJsonObject{{"_id", "p1"}}}}}}}),
                   "GET");
        auto* c = Registry::instance().put<ProjectsViewController>(Scope::Session);
        // The answer cannot have been handled yet, as the event loop has not run since the put.
        // These values must therefore be overwritten by the answer; without them, page 0 and a
        // total of 0 pages could pass on the starting values alone.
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
        // Builds an answer with a single project whose id and name are the same word, so a row
        // tells which answer it came from.
        auto page = [](const char* name) {
            return ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data",
                 QJsonObject{{"docs", QJsonArray{QJsonObject{{"_id", name}, {"name", name}}}}, {"totalDocs", 1}}}});
        };
        // The status filter tells the two requests apart: with it the answer is held back, without
        // it the answer goes out at once. The server can thus finish the second request before the
        // first.
        server->on(
            "/project",
            [page](const test::RecordedRequest& r) {
                return r.query.hasQueryItem("status") ? ScriptedAnswer::heldBack(page("Old")) : page("New");
            },
            "GET");
        auto* c = Registry::instance().put<ProjectsViewController>(Scope::Session);
        QTRY_VERIFY(!c->loading.value());
        c->statusFilter.set("Pending");
        // Kept without awaiting it, since its answer is held. Waiting for the held count makes
        // sure this request reached the server before the newer one is sent.
        auto older = c->getData();
        QTRY_COMPARE(server->heldCount(), 1);
        c->statusFilter.set(QString());
        test::await(c->getData());
        QCOMPARE(c->project("New") != nullptr, true);
        server->releaseHeld();
        // Awaiting the older call to its end means its late answer has been dealt with before the
        // checks. Without that they could pass simply because it had not arrived.
        test::await(std::move(older));
        QCOMPARE(c->projects.size(), 1);
        QVERIFY(c->project("New"));
        QVERIFY(!c->loading.value());
    }

    // Builds rows straight from models. A project without staff shows "N/A" as its team, while a
    // missing customer leaves the client name empty.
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
        // A default QJsonValue is null; deleteProject takes it as the sign to leave the key out of
        // the answer.
        QTest::newRow("success missing") << QJsonValue() << false;
    }
    // Follows a deletion from the question to its outcome. The hooks record the message, keep the
    // "Yes" callback for the test to call, and count how often the dialog is closed.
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
        c->confirm = [&](QString message, std::function<void()> onYes) {
            asked = message;
            yes = std::move(onYes);
        };
        c->closeConfirm = [&] { ++closed; };
        QTRY_COMPARE(c->projects.size(), 25);
        QTRY_VERIFY(!c->loading.value());
        // Counted after the first load, so that one more request means a reload caused by the
        // deletion.
        const qsizetype loads = server->requestsTo("/project").size();
        c->deleteProjectHandler("pr-3", "Project 3");
        QCOMPARE(asked, QStringLiteral("Are you sure you want to remove Project 3"));
        QVERIFY(server->requestsTo("/project/delete/pr-3").isEmpty());  // nothing before "Yes"
        yes();
        // The close comes after the server's answer, so it is waited for; it also marks the point
        // from which the outcome can be judged.
        QTRY_COMPARE(closed, 1);
        QCOMPARE(server->requestsTo("/project/delete/pr-3").size(), 1);
        if (done) {
            // The DELETE goes to its own path and is not counted under "/project", so the one
            // extra request is the reload. It may start after the dialog has closed, hence the
            // wait.
            QTRY_COMPARE(server->requestsTo("/project").size(), loads + 1);
            QVERIFY(toasts.messages().contains("Project Deleted Successfully"));
        } else {
            QVERIFY(!toasts.messages().contains("Project Deleted Successfully"));
            QCOMPARE(server->requestsTo("/project").size(), loads);
            QCOMPARE(c->projects.size(), 25);
        }
    }
};

KEMORA_TEST_MAIN(TestProjectsViewQueries)
}  // namespace tst_projects_view_queries

#include "tst_projects_view_queries.moc"
