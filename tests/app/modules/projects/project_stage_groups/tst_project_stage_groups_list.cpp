// The session's stage-group list against a real HTTP server: the page following the controller's
// groups, and the rows with their stage lines.
#include "app/modules/projects/kit/controllers/project_stage_groups_controller.h"
#include "tests/app/modules/projects/kit/project_list_fixture.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace tst_project_stage_groups_list {

using namespace kemora;
using namespace kemora::test::project_lists;

// Serves a canned stage-group answer over HTTP, lets the session's controller load it, and checks
// what becomes of the groups. One test shows the page and edits the controller's list directly,
// expecting the grid's names and numbers to follow without another load. The other skips the page
// and turns the loaded groups into rows itself, checking the stage text and numbering. In both,
// the answer is registered before the controller is put, and the list is read only once it holds
// two groups.
class TestProjectStageGroupsList : public test::project_lists::ProjectListTest {
    Q_OBJECT

private Q_SLOTS:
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
        QWidget* page = project_stage_groups::projectStageGroupsView();
        // The host on the stack owns the page from here and deletes it when the test ends.
        page->setParent(&host);
        page->resize(host.size());
        host.show();
        DataGrid* grid = nullptr;
        // The lookup is repeated on every try, and the null test comes first so that a grid not
        // yet built is never dereferenced.
        QTRY_VERIFY((grid = host.findChild<DataGrid*>()) && grid->isVisible() && grid->shown()->rowCount() == 2);
        ProjectStageGroupModel renamed = c->stageGroups.at(1);
        renamed.name = QStringLiteral("Kiosk fit-out");
        // The edited group is a copy, so the list changes only here. The plain compare that
        // follows does not wait: the grid must already show the new name.
        c->stageGroups.replace(1, renamed);
        QCOMPARE(test::gridTexts(grid, "name"), (QStringList{"Standard", "Kiosk fit-out"}));
        ProjectStageGroupModel added;
        added.id = QStringLiteral("sg3");
        added.name = QStringLiteral("Repairs");
        c->stageGroups.insert(0, added);
        QCOMPARE(test::gridTexts(grid, "sn"), (QStringList{"1", "2", "3"}));
        QCOMPARE(test::gridTexts(grid, "name").first(), QStringLiteral("Repairs"));
        // The insert at 0 moved Standard to index 1, so this removes Standard and the remaining
        // two are numbered 1 and 2.
        c->stageGroups.removeAt(1);
        QCOMPARE(test::gridTexts(grid, "name"), (QStringList{"Repairs", "Kiosk fit-out"}));
        QCOMPARE(test::gridTexts(grid, "sn"), (QStringList{"1", "2"}));
    }

    void stageGroupRows() {
        auto line = [](const char* name) {
            return QJsonObject{{"stage", QJsonObject{{"_id", name}, {"name", name}}}, {"percentage", 40}};
        };
        // The second group has no stageLines at all, which must give an empty cell.
        server->on("/project/stage-group/get/all",
                   listOf({QJsonObject{{"_id", "sg1"},
                                       {"name", "Standard"},
                                       {"stageLines", QJsonArray{line("Design"), line("Build"), line("Handover")}}},
                           QJsonObject{{"_id", "sg2"}, {"name", "Empty"}}}),
                   "GET");
        auto* c = Registry::instance().put<ProjectStageGroupsController>(Scope::Session);
        QTRY_COMPARE(c->stageGroups.size(), 2);
        QList<GridRow> rows;
        for (qsizetype i = 0; i < c->stageGroups.size(); ++i)
            rows << projectStageGroupRow(c->grid.tableColumns, c->stageGroups.at(i), int(i) + 1);
        QCOMPARE(column(rows, c->grid.tableColumns, "stageLines"), QStringList({"Design, Build, Handover", ""}));
        QCOMPARE(column(rows, c->grid.tableColumns, "sn"), QStringList({"1", "2"}));
    }
};

KEMORA_TEST_MAIN(TestProjectStageGroupsList)
}  // namespace tst_project_stage_groups_list

#include "tst_project_stage_groups_list.moc"
