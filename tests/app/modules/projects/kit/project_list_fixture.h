// What the projects' list and form tests share: a loopback server answering the four lists the
// projects area loads (a page of projects echoing the query, three stages, one group, no stage
// groups), and the texts of a grid's column.
#pragma once

#include "app/data/api/base_api.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/projects/project_stage_groups/views/project_stage_groups_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/coro.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/grid_texts.h"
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

namespace kemora::test::project_lists {

using test::ScriptedAnswer;

// Wraps the array in the envelope with "success" and "data" at the top level; an empty brace list
// gives an empty "data" array.
inline ScriptedAnswer listOf(const QJsonArray& list) {
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", list}});
}

// Names are padded to five digits, "Stage 00002" before "Stage 00010", so their text order is also
// their number order.
inline QJsonArray stages(int count) {
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(QJsonObject{{"_id", QStringLiteral("s%1").arg(i)},
                               {"name", QStringLiteral("Stage %1").arg(i, 5, 10, QChar('0'))}});
    return out;
}

// A project page that echoes the page and size asked, over `total` projects.
inline ScriptedAnswer echoPage(const test::RecordedRequest& r, int total) {
    // A missing or non-numeric figure reads as 0, so a request without "limit" gets no projects
    // and the page count below must not divide by it.
    const int limit = r.query.queryItemValue("limit").toInt();
    const int page = r.query.queryItemValue("pageNo").toInt();
    QJsonArray docs;
    // Pages count from 0 and the last one is cut at `total`: page 2 of 25 over 60 projects runs
    // from 50 to 59, ten projects.
    for (int i = page * limit; i < std::min(total, (page + 1) * limit); ++i)
        docs.append(
            QJsonObject{{"_id", QStringLiteral("pr-%1").arg(i)}, {"name", QStringLiteral("Project %1").arg(i)}});
    // Rounds up, so a partly filled page counts: 60 projects at 25 give 84 / 25 = 3 pages.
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

// Finds the column's index by its key, then reads that cell in each row. An unknown key leaves the
// index at -1, which is why the cell is read with value().
inline QStringList column(const QList<GridRow>& rows, const QList<GridColumn>& columns, const QString& key) {
    qsizetype at = -1;
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns.at(i).key == key) at = i;
    QStringList out;
    for (const GridRow& r : rows) out << r.cells.value(at).toString();
    return out;
}

// The stage list's page, as its route builds it, in a window of its own.
struct StagePage {
    // Declared before `host` so that it is destroyed after it: the page, a child of `host`, goes
    // while the routes still exist.
    ScreenRoutes routes;
    QWidget host;
    StagePage() {
        kemora::project_stages::registerRoutes(routes);
        host.resize(1366, 768);
        // The page gets its size by hand because `host` has no layout, and it is adopted before
        // `host` is shown so that both appear together.
        QWidget* page = routes.page(QStringLiteral("/project-stages"))->page();
        page->setParent(&host);
        page->resize(host.size());
        host.show();
    }
    DataGrid* grid() { return test::shownGrid(&host); }
};

class ProjectListTest : public test::EachTestFixture {
protected:
    std::unique_ptr<test::TestServer> server;
    int total = 60;

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        // Qt Test runs the test functions on one object, so a total changed by one test would
        // otherwise carry over to the next.
        total = 60;
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        server->on("/project/group", listOf({QJsonObject{{"_id", "g1"}, {"name", "Interiors"}}}), "GET");
        // The handler reads `total` when a request arrives, so a test may change it after this
        // point and the next load sees the new figure.
        server->on(
            "/project", [this](const test::RecordedRequest& r) { return echoPage(r, total); }, "GET");
        server->on("/project/stage/get/all", listOf(stages(3)), "GET");
        server->on("/project/stage-group/get/all", listOf({}), "GET");
    }
    void tearDown() override {
        // The registry is emptied first, while the API address and the server are still there for
        // whatever its controllers do on their way out.
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }
};

}  // namespace kemora::test::project_lists
