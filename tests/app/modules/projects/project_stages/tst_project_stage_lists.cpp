// The session's stage list against a real HTTP server: its client paging, filters and sort, the
// page following the controller's stages, and the paging of 10,000 stages.
#include "app/modules/projects/kit/controllers/project_stages_controller.h"
#include "tests/app/modules/projects/kit/project_list_fixture.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace tst_project_stage_lists {

using namespace kemora;
using namespace kemora::test::project_lists;

class TestProjectStageLists : public test::project_lists::ProjectListTest {
    Q_OBJECT

private Q_SLOTS:
    // The stage list pages, filters and sorts on the client; numbers stay those of the answer.
    void stagePaging_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("pageSize");  // the "Show:" choice
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("nameDescending");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("rowsShown");
        QTest::addColumn<QString>("firstSn");
        QTest::newRow("30 at 25: second page") << 30 << "25" << 2 << false << 2 << 5 << "26";
        QTest::newRow("All at 60") << 60 << "All" << 1 << false << 1 << 60 << "1";
        QTest::newRow("name descending, second page") << 30 << "25" << 2 << true << 2 << 5 << "5";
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
        server->on("/project/stage/get/all", listOf(stages(count)), "GET");
        auto* c = Registry::instance().put<ProjectStagesController>(Scope::Session);
        QTRY_VERIFY(!c->grid.tableLoading.value() && !server->requests.isEmpty());
        QCOMPARE(c->stages.size(), count);
        StagePage list;
        test::await(c->grid.choosePageSize(pageSize));
        QVERIFY(c->grid.pageSize.value() >= 1);
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = list.grid()) != nullptr);
        GridModel* model = grid->model();
        if (nameDescending) grid->setSort(QStringLiteral("name"), SortDirection::descending);
        grid->requestPage(page);
        QCOMPARE(grid->totalPages(), pages);
        QCOMPARE(grid->shown()->rowCount(), rowsShown);
        QCOMPARE(test::gridTexts(grid, "sn").value(0), firstSn);
        if (pageSize == "All" && count > 0) {
            // Stages loaded later fall onto a second page: "All" took the count when it was chosen.
            server->on("/project/stage/get/all", listOf(stages(count + 5)), "GET");
            test::await(c->getData());
            QTRY_VERIFY((grid = list.grid()) != nullptr && grid->totalPages() == 2);
            QCOMPARE(grid->shown()->rowCount(), count);
            grid->requestPage(2);
            QCOMPARE(grid->shown()->rowCount(), 5);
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
        ProjectStageModel renamed = c->stages.at(1);
        renamed.name = QStringLiteral("Snagging");
        c->stages.replace(1, renamed);
        QCOMPARE(test::gridTexts(grid, "name").value(1), QStringLiteral("Snagging"));
        ProjectStageModel added;
        added.id = QStringLiteral("st-new");
        added.name = QStringLiteral("Handover");
        c->stages.append(added);
        QCOMPARE(test::gridTexts(grid, "sn"), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(test::gridTexts(grid, "name").value(3), QStringLiteral("Handover"));
        c->stages.removeAt(0);
        QCOMPARE(test::gridTexts(grid, "sn"), (QStringList{"1", "2", "3"}));
        QCOMPARE(test::gridTexts(grid, "name").value(0), QStringLiteral("Snagging"));
        QCOMPARE(list.grid(), grid);
    }

    // 10,000 stages filtered, sorted and sliced on the client.
    void stagePagingSpeed() {
        QList<GridRow> rows;
        const QList<GridColumn> columns = projectStageColumns();
        for (int i = 0; i < 10000; ++i) {
            ProjectStageModel s;
            s.id = QString::number(i);
            s.name = QStringLiteral("Stage %1").arg((i * 7919) % 10000);
            s.description = i % 2 ? QStringLiteral("Site work") : QStringLiteral("Drawings");
            rows.append(projectStageRow(columns, s, i + 1));
        }
        GridPageRequest request;
        request.page = 3;
        request.sort = GridSort{QStringLiteral("name"), SortDirection::descending};
        request.filters = {GridFilter{QStringLiteral("description"), GridFilterType::contains, QStringLiteral("site")}};
        QElapsedTimer clock;
        clock.start();
        const GridPage page = localPage(columns, rows, request, 25);
        const qint64 ms = clock.elapsed();
        qInfo("10,000 stages filtered, sorted and sliced: %lld ms", ms);
        QCOMPARE(page.totalPages, 200);
        QCOMPARE(page.rows.size(), 25);
#ifdef KEMORA_BENCH_BOUNDS
        QVERIFY2(ms < 50, qPrintable(QString::number(ms)));
#endif
    }
};

KEMORA_TEST_MAIN(TestProjectStageLists)
}  // namespace tst_project_stage_lists

#include "tst_project_stage_lists.moc"
