// Table management and the table form against a real HTTP server: rows and columns of both grids,
// paging on the client (filter, sort, then the page; "All"; one page size for both grids), the tab
// switch's pause, each grid waiting for its own list, the group form's saves, and the table form's
// body, refusal and what follows a save. Then the screen in a window: administrators only, the row
// edit buttons, PNGs of management and the table form.
#include "tests/support/auth_fixture.h"

#include "app/modules/point_of_sale/kit/controllers/add_table_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/table_management/controllers/table_management_controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/registry.h"
#include "app/platform/session_access.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "tests/support/answer_yes.h"
#include "tests/support/coro.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace tst_table_management {

using namespace kemora;
using namespace kemora::test;

namespace {

// An empty array still gives a successful answer, so serve({}, {}) sets up empty grids and not a
// failed load.
QJsonObject listAnswer(const QJsonArray& data) {
    return QJsonObject{{"success", true}, {"data", data}};
}

QJsonObject groupJson(const QString& id, const QString& name) {
    return {{"_id", id}, {"name", name}};
}

// Without a group the "parentGroup" key is left out altogether, not sent as null or {}, so the
// tests of a table without a group run on an absent key. The shape is "Square" for every table,
// which differs from the "Rectangle" a saved body must hold.
QJsonObject tableJson(const QString& id, const QString& name, int chairs, const QJsonObject& group = {}) {
    QJsonObject t{{"_id", id}, {"name", name}, {"shape", "Square"}, {"chairs", chairs}};
    if (!group.isEmpty()) t.insert("parentGroup", group);
    return t;
}

// 120 tables "Table 001" … "Table 120"; every fourth one (30 in all) in the hall, the rest on the patio.
QJsonArray hundredTwentyTables() {
    // The names are padded to three digits so that text order is also number order: unpadded,
    // "Table 20" would sort after "Table 100". Table i is also row i of the load, so its number is
    // its "S/n", and the hall's tables are 4, 8, 12 and so on up to 120.
    QJsonArray tables;
    for (int i = 1; i <= 120; ++i)
        tables.append(tableJson(QStringLiteral("t%1").arg(i),
                                QStringLiteral("Table %1").arg(i, 3, 10, QLatin1Char('0')), 4,
                                i % 4 == 0 ? groupJson("g-hall", "Hall") : groupJson("g-patio", "Patio")));
    return tables;
}

// Finds the cell by the column's key, so a test does not depend on the order of the columns. A row
// without that cell gives an invalid QVariant, which reads as 0 or as empty text.
QVariant cell(const ListGridState& state, const GridRow& row, const char* key) {
    return row.cells.value(columnIndex(state.tableColumns, QString::fromLatin1(key)));
}

}  // namespace

// Each test runs on its own AuthFixture, made in init() and dropped in cleanup(). Controllers are
// made through the Registry and begin loading by themselves, so a test scripts the server's
// answers first and creates the controller after that.
class TestTableManagement : public QObject {
    Q_OBJECT

    std::unique_ptr<AuthFixture> f;

    // A management controller whose two first loads have ended.
    TableManagementController* loaded() {
        // A load that does not end in time gives nullptr. Each caller checks the result with
        // QVERIFY in its own body, because that macro only leaves the function it stands in.
        auto* c = Registry::instance().put<TableManagementController>();
        if (!waitUntil([c] { return !c->isLoading(); })) return nullptr;
        return c;
    }
    // Scripts the GET answers only; a test that saves scripts POST or PATCH on the same paths
    // itself. A second call changes what later loads receive, while a controller keeps its old
    // lists until it loads again.
    void serve(const QJsonArray& tables, const QJsonArray& groups) {
        f->server.on("/api/v1/table", ScriptedAnswer::json(listAnswer(tables)), "GET");
        f->server.on("/api/v1/table/group", ScriptedAnswer::json(listAnswer(groups)), "GET");
    }
    static void save(QWidget* w, const QString& name) {
        test::saveSettled(w, QStringLiteral("table_management_") + name);
    }

private Q_SLOTS:
    void init() {
        // The fixture comes first because the user is set on its state. The user gets the
        // administrator flag and no role, since the flag is what the screen's gate goes by.
        f = std::make_unique<AuthFixture>();
        UserModel admin;
        admin.id = QStringLiteral("u-admin");
        admin.admin = true;
        f->state->user.set(admin);
    }
    void cleanup() {
        // The time scale outlives the fixture, so it is put back here. Qt Test calls cleanup()
        // after a failed test too, which is why the tests set a scale and never restore it
        // themselves.
        f.reset();
        timing::setScale(1.0);
    }

    // A table in a group, then one without: rows 1 and 2, the second with an empty group; the
    // columns of both grids.
    void rowsAndColumns() {
        serve({tableJson("t1", "T1", 4, groupJson("g1", "Hall")), tableJson("t2", "T2", 6)}, {groupJson("g1", "Hall")});
        TableManagementController* c = loaded();
        QVERIFY(c);
        QList<GridRow> rows;
        // The row is made from the table and its position in the whole list; "S/n" is that
        // position plus one, so i = 0 gives 1 and i = 1 gives 2.
        for (qsizetype i = 0; i < c->tables.size(); ++i)
            rows << TableManagementController::tableRowOf(c->tables.at(i), i);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(cell(c->tablesGridManager, rows.at(0), "sn").toInt(), 1);
        QCOMPARE(cell(c->tablesGridManager, rows.at(0), "group").toString(), QStringLiteral("Hall"));
        QCOMPARE(cell(c->tablesGridManager, rows.at(0), "shape").toString(), QStringLiteral("Square"));
        QCOMPARE(cell(c->tablesGridManager, rows.at(1), "sn").toInt(), 2);
        QCOMPARE(cell(c->tablesGridManager, rows.at(1), "chairs").toInt(), 6);
        // Row 0 gave "Hall" under the same key, so the column exists and empty text here means a
        // table without a group.
        QCOMPARE(cell(c->tablesGridManager, rows.at(1), "group").toString(), QString());
        QCOMPARE(c->groups.size(), 1);
        QCOMPARE(
            cell(c->groupsGridManager, TableManagementController::groupRowOf(c->groups.at(0), 0), "name").toString(),
            QStringLiteral("Hall"));
        QStringList titles;
        // The titles are read from the column definitions and not from a view, so the hidden "ID"
        // column is in the list as well.
        for (const GridColumn& column : c->tablesGridManager.tableColumns) titles << column.title;
        QCOMPARE(titles, (QStringList{"ID", "S/n", "Name", "Shape", "No Of Chairs", "Group", "•••"}));
        titles.clear();
        for (const GridColumn& column : c->groupsGridManager.tableColumns) titles << column.title;
        QCOMPARE(titles, (QStringList{"ID", "S/n", "Name", "•••"}));
        // The last column holds the row's buttons and has no value to order or filter by, so
        // sorting, filter and menu must all be off.
        const GridColumn& action = c->tablesGridManager.tableColumns.last();
        QVERIFY(!action.enableSorting && !action.filterItem && !action.columnMenu);
        QVERIFY(c->tablesGridManager.tableColumns.first().hidden);
    }

    // Paging on the client over 120 tables: filter, then sort, then the page; "S/n" stays the load's.
    void clientPaging_data() {
        // Types and names here must match the QFETCH lines in clientPaging(). "pages", "rows",
        // "firstName" and "firstSn" are not fetched there, as QTEST looks them up by name.
        QTest::addColumn<QList<GridFilter>>("filters");
        QTest::addColumn<std::optional<GridSort>>("sort");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("firstSn");
        const QList<GridFilter> hall{{QStringLiteral("group"), GridFilterType::equals, QStringLiteral("Hall")}};
        // A typed empty optional is needed because Qt Test checks each streamed value against its
        // column's type; a bare std::nullopt has another type.
        const std::optional<GridSort> none;
        const std::optional<GridSort> byNameDown = GridSort{QStringLiteral("name"), SortDirection::descending};
        // The page size starts at 25, so 120 rows make five pages: four full ones and a last one
        // of 20, which begins at row 101.
        QTest::newRow("all rows, page 1") << QList<GridFilter>{} << none << 1 << 5 << 25 << "Table 001" << 1;
        QTest::newRow("all rows, last page") << QList<GridFilter>{} << none << 5 << 5 << 20 << "Table 101" << 101;
        // The hall keeps 30 tables, so the count is 2 pages and not 5: the pages are counted after
        // the filter.
        QTest::newRow("30 of 120 kept, page 1") << hall << none << 1 << 2 << 25 << "Table 004" << 4;
        // Page 2 starts at the 26th table kept, 26 * 4 = 104, and holds the remaining 5. Its "S/n"
        // is 104, the place in the load, and not 26, the place among the rows kept.
        QTest::newRow("30 of 120 kept, page 2") << hall << none << 2 << 2 << 5 << "Table 104" << 104;
        // Downwards, page 1 runs from 120 to 96 and page 2 starts at 95. Had the page been cut
        // before the sort, page 2 would hold rows 26 to 50 and start with "Table 050".
        QTest::newRow("sorted before paging, page 2")
            << QList<GridFilter>{} << byNameDown << 2 << 5 << 25 << "Table 095" << 95;
        // The hall downwards is 120, 116, 112 and so on, so the 26th is 120 - 25 * 4 = 20. This
        // row fails if filter, sort or page is left out or the page is cut too early.
        QTest::newRow("filtered and sorted, page 2") << hall << byNameDown << 2 << 2 << 5 << "Table 020" << 20;
    }
    void clientPaging() {
        QFETCH(QList<GridFilter>, filters);
        QFETCH(std::optional<GridSort>, sort);
        QFETCH(int, page);
        timing::setScale(0.01);
        serve(hundredTwentyTables(), {});
        TableManagementController* c = loaded();
        QVERIFY(c);
        const GridPage answer = await(c->fetchTables({.page = page, .sort = sort, .filters = filters}));
        QTEST(answer.totalPages, "pages");
        // The row count is checked before first() is called, since first() must not be called on
        // an empty list and a failed QTEST leaves the function.
        QTEST(int(answer.rows.size()), "rows");
        QTEST(cell(c->tablesGridManager, answer.rows.first(), "name").toString(), "firstName");
        QTEST(cell(c->tablesGridManager, answer.rows.first(), "sn").toInt(), "firstSn");
    }

    // One page size for both grids; "All" is the rows of the grid chosen on, and 1 on an empty grid.
    void pageSizes() {
        timing::setScale(0.01);
        serve(hundredTwentyTables(), {groupJson("g-hall", "Hall"), groupJson("g-patio", "Patio")});
        TableManagementController* c = loaded();
        QVERIFY(c);
        // The first argument is the grid the size was chosen on, numbered like the tabs: 0 for
        // tables, 1 for groups. A size chosen on the tables grid must show up on the groups grid
        // too, as number and as text.
        await(c->choosePageSize(0, QStringLiteral("50")));
        QCOMPARE(c->pageSize(), 50);
        QCOMPARE(c->groupsGridManager.pageSize(), 50);
        QCOMPARE(c->groupsGridManager.pageSizeText(), QStringLiteral("50"));
        QCOMPARE(await(c->fetchTables({.page = 1})).rows.size(), 50);
        // "All" is turned into a number once, from the grid it was chosen on. The two groups make
        // it 2, and the tables grid then pages its 120 rows by 2 as well.
        await(c->choosePageSize(1, QStringLiteral("All")));
        QCOMPARE(c->pageSize(), 2);  // the groups grid's rows
        QCOMPARE(c->tablesGridManager.pageSize(), 2);
        // The same choice on the tables grid gives 120, so one page holds the whole list.
        await(c->choosePageSize(0, QStringLiteral("All")));
        QCOMPARE(c->pageSize(), 120);
        const GridPage all = await(c->fetchTables({.page = 1}));
        QCOMPARE(all.totalPages, 1);
        QCOMPARE(all.rows.size(), 120);

        serve({}, {});
        // Only the tables are loaded again; the controller still holds its two groups. The 1 that
        // "All" gives next therefore comes from the empty tables grid.
        await(c->getTables());
        await(c->choosePageSize(0, QStringLiteral("All")));
        QCOMPARE(c->pageSize(), 1);
        // No rows at page size 1 give 0 pages, so an empty grid answers page 1 with an empty page
        // and a page count of 0.
        const GridPage empty = await(c->fetchTables({.page = 1}));
        QCOMPARE(empty.totalPages, 0);
        QVERIFY(empty.rows.isEmpty());
    }

    // A tab tap shows the loading mark for (the scaled) 500 ms, then builds that grid at page 1.
    void tabSwitchPause() {
        // At this scale the pause is 100 ms. A scale of 0.01 would make it 5 ms, and the 5 ms of
        // slack in the check below would then let a missing pause through.
        timing::setScale(0.2);
        serve({tableJson("t1", "T1", 4)}, {groupJson("g1", "Hall")});
        TableManagementController* c = loaded();
        QVERIFY(c);
        // Made after the load has ended, so the grid is there at once; this is the state the tab
        // switch has to undo and then restore.
        ListGrid groupsGrid(c->groupsGridManager);
        QVERIFY(groupsGrid.grid());
        QElapsedTimer clock;
        clock.start();
        // The task is kept and not awaited yet. The checks up to the await see the state in the
        // middle of the pause: the tab index has already changed, the loading mark is up and the
        // old grid is gone.
        auto switching = c->switchTab(1);
        QCOMPARE(c->tabIndex(), 1);
        QVERIFY(c->isLoading() && c->groupsGridManager.tableLoading());
        QVERIFY(!groupsGrid.grid());
        QVERIFY(!c->tablesGridManager.tableLoading());  // the other grid is not touched
        await(std::move(switching));
        // The 5 ms allow for a timer that fires slightly early and for the clock counting in whole
        // milliseconds.
        QVERIFY(clock.elapsed() >= timing::scaled(500) - 5);
        QVERIFY(!c->isLoading() && !c->groupsGridManager.tableLoading());
        QVERIFY(groupsGrid.grid());
    }

    // The groups arrive long after the tables: their grid is not built before its own list is in.
    void eachGridWaitsForItsOwnList() {
        timing::setScale(0.01);
        f->server.on("/api/v1/table", ScriptedAnswer::json(listAnswer({tableJson("t1", "T1", 4)})), "GET");
        // Read by the handler through a reference on each request, so it decides only for requests
        // that arrive after it changes. A request already held keeps its long delay.
        bool release = false;
        f->server.on(
            "/api/v1/table/group",
            [&release](const RecordedRequest&) {
                ScriptedAnswer a = ScriptedAnswer::json(listAnswer({groupJson("g1", "Hall")}));
                if (!release) a.delayMs = 60000;
                return a;
            },
            "GET");
        // loaded() is no use here: it waits for both lists, and the groups are being held back.
        auto* c = Registry::instance().put<TableManagementController>();
        // Both grids are made while their lists are still on the way, so each has to build itself
        // when its own list arrives.
        ListGrid tablesGrid(c->tablesGridManager);
        ListGrid groupsGrid(c->groupsGridManager);
        QVERIFY(waitUntil([c] { return !c->tablesLoading(); }));
        QVERIFY(tablesGrid.grid());
        // isLoading() stays true while either list is missing, whereas tablesLoading() and
        // groupsLoading() each speak for one list.
        QVERIFY(c->groupsLoading() && c->isLoading());
        QVERIFY(c->groupsGridManager.tableLoading());
        QVERIFY(!groupsGrid.grid());
        release = true;
        // A second request, answered at once. The groups grid is built from it although the first
        // request is still waiting.
        await(c->getTableGroups());
        QVERIFY(groupsGrid.grid());
        QCOMPARE(c->groups.size(), 1);
        AuthFixture::abortRequests();  // the first, held answer
    }

    // The group form's save: POST for a new group, PATCH for a rename; the form closes and says so
    // only on success; the lists are not reloaded.
    void groupSave_data() {
        // An empty id stands for a new group: it decides whether the form is opened by
        // addTableGroup() or editGroup(), and it goes out as the body's "_id".
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("toast");
        QTest::newRow("new") << QString() << true << QByteArray("POST") << "Successfully added";
        QTest::newRow("rename") << "g1" << true << QByteArray("PATCH") << "Successfully updated";
        // A refusal is told, never silent (the generic text: the server gave no reason).
        QTest::newRow("new, refused") << QString() << false << QByteArray("POST") << "Something is wrong";
        QTest::newRow("rename, refused") << "g1" << false << QByteArray("PATCH") << "Something is wrong";
    }
    void groupSave() {
        QFETCH(QString, id);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, method);
        serve({}, {groupJson("g1", "Hall")});
        // The save shares its path with the list's GET, so it is scripted by method and the first
        // load still gets its list. A refusal is an ordinary JSON answer with "success" false and
        // no message.
        f->server.on("/api/v1/table/group", ScriptedAnswer::json(QJsonObject{{"success", accepted}}), method);
        TableManagementController* c = loaded();
        QVERIFY(c);
        QStringList opened;
        int closes = 0;
        // These two hooks take the place of the screen: one records which form was asked for, the
        // other counts how often the form was told to close.
        c->groupFormHook = [&](const QString& formId) { opened << formId; };
        c->closeGroupForm = [&] { ++closes; };
        if (id.isEmpty())
            c->addTableGroup();
        else
            c->editGroup(id);
        // A new group gives a list holding one empty string, which is not an empty list; the form
        // must have been opened exactly once.
        QCOMPARE(opened, QStringList{id});
        QCOMPARE(c->groupNameController.text(), id.isEmpty() ? QString() : QStringLiteral("Hall"));  // the current name
        c->groupNameController.setText(QStringLiteral("Terrace"));
        // Taken after the first load and before the save, so that the save's own request is the
        // only one allowed to be added.
        const int loads = f->server.requestsTo("/api/v1/table/group").size();
        // groupFromForm() takes the name from the text field, so the new name has to be typed
        // before this line.
        const bool saved = await(c->saveTableGroup(c->groupFromForm(id)));
        QCOMPARE(saved, accepted);
        QList<RecordedRequest> sent;
        for (const RecordedRequest& r : f->server.requestsTo("/api/v1/table/group"))
            if (r.method == method) sent << r;
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.first().json().toObject();
        // Compared as JSON values, so an absent key or a null does not pass for the empty string.
        // The table form differs here: it sends null for a new table.
        QCOMPARE(body.value("_id"), QJsonValue(id));  // "" for a new group
        QCOMPARE(body.value("name").toString(), QStringLiteral("Terrace"));
        QCOMPARE(body.value("location").toString(), SessionAccess::currentLocationId());
        QVERIFY(body.contains("business") && body.value("business").isNull());
        // Without any toast value(0) gives empty text, so the comparison fails instead of reading
        // past the end of the list.
        QTEST(f->toasts.messages().value(0), "toast");
        QCOMPARE(closes, saved ? 1 : 0);
        // Success clears the field; a refusal keeps what was typed along with the open form.
        QCOMPARE(c->groupNameController.text(), saved ? QString() : QStringLiteral("Terrace"));
        // Saving reloads nothing: the groups grid shows the old list until refreshed.
        QCOMPARE(f->server.requestsTo("/api/v1/table/group").size(), loads + 1);
        QCOMPARE(c->groups.size(), 1);
    }

    // The table form's body: always "Rectangle", the group by its id only ("" without one), chairs as a
    // number; PATCH when editing. An empty chairs field sends nothing.
    void tableBody_data() {
        // The form's arguments by position: whether it edits, the table to edit, and the callback
        // to run after a save. Shorter lists are allowed, and what is missing counts as not given.
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("chairs");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QJsonValue>("id");
        QTest::newRow("new table without a group") << QVariantList{false, QVariant(), QVariant()} << "4" << QString()
                                                   << QByteArray("POST") << QJsonValue(QJsonValue::Null);
        QTest::newRow("new table in a group") << QVariantList{false} << "2"
                                              << "g1" << QByteArray("POST") << QJsonValue(QJsonValue::Null);
        // In the edit rows the chairs and group columns stay empty, because the form fills itself
        // and the expected values are read from the table in the arguments.
        QTest::newRow("edit keeps 4 chairs and its group")
            << QVariantList{true, QVariant(tableJson("t9", "T9", 4, groupJson("g1", "Hall")))} << QString() << QString()
            << QByteArray("PATCH") << QJsonValue("t9");
        QTest::newRow("edit a table without a group")
            << QVariantList{true, QVariant(tableJson("t8", "T8", 6))} << QString() << QString() << QByteArray("PATCH")
            << QJsonValue("t8");
        // An empty method marks the row that must send nothing; its id is then never looked at.
        QTest::newRow("no chairs") << QVariantList{false} << "" << QString() << QByteArray() << QJsonValue();
    }
    void tableBody() {
        QFETCH(QVariantList, arguments);
        QFETCH(QString, chairs);
        QFETCH(QString, group);
        QFETCH(QByteArray, method);
        f->server.on("/api/v1/table/group", ScriptedAnswer::json(listAnswer({groupJson("g1", "Hall")})), "GET");
        // Scripted without naming a method, so this one answer serves the POST of a new table and
        // the PATCH of an edit.
        f->server.on("/api/v1/table", ScriptedAnswer::json(QJsonObject{{"success", true}}));
        auto* c = Registry::instance().put<AddTableController>();
        c->setArguments(arguments);
        const bool edit = arguments.value(0).toBool();
        QCOMPARE(c->isEdit(), edit);
        if (edit) {
            // These checks run before the wait for the groups, so the form must take its values,
            // the selected group included, from the arguments and not from the loaded list.
            const QJsonObject t = arguments.at(1).toJsonObject();
            // The form opens on the table: its name, chairs as text, its group (none when it has none).
            QCOMPARE(c->nameController.text(), t.value("name").toString());
            QCOMPARE(c->chairsController.text(), QString::number(t.value("chairs").toInt()));
            QCOMPARE(c->selectedGroupId(), t.value("parentGroup").toObject().value("_id").toString());
        } else {
            c->nameController.setText(QStringLiteral("New"));
            c->chairsController.setText(chairs);
            c->selectedGroupId.set(group);
        }
        QVERIFY(waitUntil([c] { return c->tableGroups.size() == 1; }));
        int closes = 0;
        c->close = [&] { ++closes; };
        const bool saved = await(c->saveHandler());
        // The form refuses by itself: one toast names the field, no request leaves and the form
        // stays open. The return is needed because everything below expects a saved table.
        if (method.isEmpty()) {
            QVERIFY(!saved);
            QCOMPARE(f->toasts.messages(), QStringList{QStringLiteral("No Of Chairs Is Required")});
            QVERIFY(f->server.requestsTo("/api/v1/table").isEmpty());
            QCOMPARE(closes, 0);
            return;
        }
        QVERIFY(saved);
        QCOMPARE(closes, 1);
        QCOMPARE(f->toasts.messages(), QStringList{QStringLiteral("Success")});
        const QList<RecordedRequest> sent = f->server.requestsTo("/api/v1/table");
        // The groups' GET went to a longer path and is not counted here. Exactly one request also
        // means that the save does not load the tables again when no floor is registered.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, method);
        const QJsonObject body = sent.first().json().toObject();
        QTEST(body.value("_id"), "id");
        // The tables being edited are "Square", so this shows that an edit does not send the old
        // shape back.
        QCOMPARE(body.value("shape").toString(), QStringLiteral("Rectangle"));
        // The field holds text, and the body must carry a number: "4" is sent as 4.
        QVERIFY(body.value("chairs").isDouble());
        QCOMPARE(body.value("chairs").toInt(),
                 edit ? arguments.at(1).toJsonObject().value("chairs").toInt() : chairs.toInt());
        QCOMPARE(body.value("location").toString(), SessionAccess::currentLocationId());
        QVERIFY(body.contains("business") && body.value("business").isNull());
        const QJsonObject parent = body.value("parentGroup").toObject();
        QCOMPARE(parent.value("_id").toString(),
                 edit ? arguments.at(1).toJsonObject().value("parentGroup").toObject().value("_id").toString() : group);
        // An absent id would also read as empty text in the comparison above, so this makes sure
        // that "" was really sent.
        QVERIFY(parent.value("_id").isString());
        // The form knows the group's name, "Hall", yet the keys other than the id must be present
        // and null. The key is given as the message so that a failure tells which one was wrong.
        for (const char* key : {"business", "name", "location", "createdAt", "updatedAt"})
            QVERIFY2(parent.contains(QLatin1String(key)) && parent.value(QLatin1String(key)).isNull(), key);
        QVERIFY(!body.contains("orders"));
    }

    // After a save the floor reloads its tables (when it is registered) and the opener's callback runs;
    // a refused save does neither and leaves the form open.
    void afterSave_data() {
        QTest::addColumn<bool>("floor");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("floor registered") << true << true;
        QTest::newRow("no floor") << false << true;
        QTest::newRow("refused") << true << false;
    }
    void afterSave() {
        QFETCH(bool, floor);
        QFETCH(bool, accepted);
        f->server.on("/api/v1/table/group", ScriptedAnswer::json(listAnswer({})), "GET");
        // GET and POST are scripted apart, so a refused save leaves the floor's own loading
        // unaffected.
        f->server.on("/api/v1/table",
                     ScriptedAnswer::json(listAnswer({tableJson("t1", "T1", 4, groupJson("g1", "Hall"))})), "GET");
        f->server.on("/api/v1/table", ScriptedAnswer::json(QJsonObject{{"success", accepted}}), "POST");
        TablesController* tables = nullptr;
        if (floor) {
            tables = Registry::instance().put<TablesController>();
            // The floor's first load must be over before the loads are counted, or it could be
            // taken for the reload after the save.
            QVERIFY(waitUntil([tables] { return !tables->isLoading() && tables->tables.size() == 1; }));
        }
        int callbacks = 0;
        auto* c = Registry::instance().put<AddTableController>();
        // The callback travels inside a QVariant, wrapped in TableSaved, as the third argument;
        // the second is invalid because there is no table to edit.
        c->setArguments(QVariantList{false, QVariant(), QVariant::fromValue(TableSaved{[&] { ++callbacks; }})});
        c->chairsController.setText(QStringLiteral("4"));
        int closes = 0;
        c->close = [&] { ++closes; };
        // Saves go to the same path, so only GETs count; the comparison adds 1 for a match and 0
        // otherwise.
        auto tableLoads = [this] {
            int n = 0;
            for (const RecordedRequest& r : f->server.requestsTo("/api/v1/table")) n += r.method == "GET";
            return n;
        };
        const int before = tableLoads();
        QCOMPARE(await(c->saveHandler()), accepted);
        // The callback and the closing are checked as soon as the save has returned. The floor's
        // reload may still be running at that point, so it is waited for further down.
        QCOMPARE(callbacks, accepted ? 1 : 0);
        QCOMPARE(closes, accepted ? 1 : 0);
        // Exactly one more GET is expected, and only with a floor and an accepted save. The
        // pointer to the floor is null in the "no floor" row, so it is read only in this branch.
        if (floor && accepted)
            QVERIFY(waitUntil([&] { return tableLoads() == before + 1 && !tables->isLoading(); }));
        else
            QCOMPARE(tableLoads(), before);
    }

    // Management's own callback: a saved table reloads both of its lists.
    void tableFormCallbackReloads() {
        serve({tableJson("t1", "T1", 4)}, {groupJson("g1", "Hall")});
        TableManagementController* c = loaded();
        QVERIFY(c);
        QList<QVariantList> opened;
        // Takes the place of the navigator and keeps the arguments. A failed QCOMPARE leaves only
        // this lambda, so a wrong route also shows as a missing entry in the count below.
        c->openRoute = [&](const QString& route, const QVariant& arguments) {
            QCOMPARE(route, QStringLiteral("/add-table"));
            opened << arguments.toList();
        };
        c->addTable();
        c->editTable(QStringLiteral("t1"));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0).value(0).toBool(), false);
        // An invalid second argument means that there is no table to edit; editTable() puts the
        // table's JSON there.
        QVERIFY(!opened.at(0).value(1).isValid());
        QCOMPARE(opened.at(1).value(0).toBool(), true);
        QCOMPARE(opened.at(1).value(1).toJsonObject().value("_id").toString(), QStringLiteral("t1"));
        // Both lists grow from one row to two, so their sizes tell the reload from the first load.
        serve({tableJson("t1", "T1", 4), tableJson("t2", "T2", 2)},
              {groupJson("g1", "Hall"), groupJson("g2", "Patio")});
        // Runs the callback by hand, the way the table form does after an accepted save.
        opened.at(1).value(2).value<TableSaved>().run();
        // The loading flag alone could be read before the reload has begun, so the new sizes are
        // part of the condition.
        QVERIFY(waitUntil([c] { return !c->isLoading() && c->tables.size() == 2 && c->groups.size() == 2; }));
        QCOMPARE(TableManagementController::tableRowOf(c->tables.at(1), 1).id, QStringLiteral("t2"));
    }

    // The screen in a window: both grids with an edit button per row, the group form filled from its
    // row, the table form from "Add Table", the small layout's add button; "Access Denied" for a user
    // who is not an administrator, whatever the role holds.
    void screen() {
        timing::setScale(0.01);
        serve({tableJson("t1", "T1", 4, groupJson("g1", "Hall")), tableJson("t2", "T2", 6)},
              {groupJson("g1", "Hall"), groupJson("g2", "Patio")});
        QWidget* window = f->window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The push is started and not waited for; the QTRY checks below wait for the screen to
        // appear.
        fire(f->nav->pushNamed(QStringLiteral("/table-management")));
        // Several grids can carry the same name, one per layout, so only a visible one whose grid
        // is built counts. The result is looked up afresh for each use because a tab switch or
        // another layout replaces the grid, and it is null until one is shown.
        auto shownGrid = [window](const char* name) -> DataGrid* {
            for (auto* list : window->findChildren<ListGrid*>(QString::fromLatin1(name)))
                if (list->isVisible() && list->grid()) return list->grid();
            return nullptr;
        };
        QTRY_VERIFY(shownGrid("DineTablesTable") && shownGrid("DineTablesTable")->shown()->rowCount() == 2);
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("LargeScreenTableManagementView"))->isVisible());
        save(window, QStringLiteral("tables"));
        {
            // The grid pages the controller's tables through its model: a table changed in the list
            // is its row's update, with no new page laid out.
            auto* c = Registry::instance().find<TableManagementController>();
            GridProxyModel* shown = shownGrid("DineTablesTable")->shown();
            const int chairs = columnIndex(shown->columns(), QStringLiteral("chairs"));
            // A page laid out anew would reset the model. The count must stay 0 while the changed
            // cell is readable straight after the replace.
            QSignalSpy resets(shown, &QAbstractItemModel::modelReset);
            // A copy: changing it does nothing to the list until replace() puts it back in, and
            // that is what the grid reacts to.
            TableModel second = c->tables.at(1);
            const auto before = second.chairs;
            second.chairs = 12;
            c->tables.replace(1, second);
            QCOMPARE(shown->shownRow(1).cells[chairs].toInt(), 12);
            QCOMPARE(resets.size(), 0);
            // The old number goes back in, so the rest of the test runs on the served data.
            second.chairs = before;
            c->tables.replace(1, second);
        }

        // "Groups", then the edit button of "Hall": the form holds its name.
        auto* tabs = window->findChild<SegmentedControlWithActions*>(QStringLiteral("tableManagementTabs"));
        // The tabs are areas of one widget, so the click goes to the middle of segment 1,
        // "Groups".
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->segmentRect(1).center());
        QTRY_VERIFY(shownGrid("DineTableGroupsTable") && shownGrid("DineTableGroupsTable")->shown()->rowCount() == 2);
        DataGrid* groups = shownGrid("DineTableGroupsTable");
        QTableView* view = groups->view(DataGrid::middlePane);
        const int action = columnIndex(groups->model()->columns(), QStringLiteral("action"));
        // The rectangle is in the viewport's coordinates, so the click has to go to the viewport
        // and not to the view. Row 0 is "Hall", the first group served.
        const QRect cellRect = view->visualRect(view->model()->index(0, action));
        QVERIFY(cellRect.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellRect.center());
        QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("tableGroupForm")));
        auto* name = window->findChild<CustomInputFormField*>(QStringLiteral("tableGroupName"));
        QVERIFY(name);
        QTRY_VERIFY(name->isVisible());
        QCOMPARE(name->lineEdit()->text(), QStringLiteral("Hall"));
        save(window, QStringLiteral("group_form"));
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("cancelTableGroup")), Qt::LeftButton);
        // The form may go only once events have run, so its absence is waited for.
        QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("tableGroupForm")));

        // "Add Table": the table form with the groups in its drop-down.
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("addTable")), Qt::LeftButton);
        QTRY_COMPARE(f->nav->currentName(), QStringLiteral("/add-table"));
        QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("AddTableLargeScreenView")) &&
                    window->findChild<QWidget*>(QStringLiteral("AddTableLargeScreenView"))->isVisible());
        // The form loads the groups by itself; waiting for both keeps them in the picture.
        QTRY_VERIFY(Registry::instance().find<AddTableController>()->tableGroups.size() == 2);
        save(window, QStringLiteral("table_form"));
        // Narrowing the window swaps the large layout for the small one while the same form stays
        // open.
        window->resize(600, 900);
        QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("AddTableSmallScreenView")) &&
                    window->findChild<QWidget*>(QStringLiteral("AddTableSmallScreenView"))->isVisible());
        save(window, QStringLiteral("table_form"));
        QVERIFY(f->nav->goBack());
        // The form asks before it goes; "Yes" leaves.
        test::answerYes(f->nav.get());
        // A failed check inside the helper ends only the helper, so the test has to stop here by
        // itself.
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(f->nav->currentName(), QStringLiteral("/table-management"));

        // Small: one add button, which follows the tab ("Groups" here: the group form).
        QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("SmallScreenTableManagementView")) &&
                    window->findChild<QWidget*>(QStringLiteral("SmallScreenTableManagementView"))->isVisible());
        // The "Groups" tab is still chosen after the trip to the table form, so the small layout
        // opens on the groups grid.
        QTRY_VERIFY(shownGrid("DineTableGroupsTable"));
        save(window, QStringLiteral("groups"));
        QWidget* add = nullptr;
        // Only the visible button can be clicked, and more than one widget may carry this name.
        for (QWidget* w : window->findChildren<QWidget*>(QStringLiteral("tableManagementAdd")))
            if (w->isVisible()) add = w;
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("tableGroupForm")));
        // The form was last filled with "Hall"; opened for a new group it must be empty again.
        QTRY_VERIFY(
            window->findChild<CustomInputFormField*>(QStringLiteral("tableGroupName"))->lineEdit()->text().isEmpty());
        save(window, QStringLiteral("group_form"));
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("cancelTableGroup")), Qt::LeftButton);
        QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("tableGroupForm")));
        {
            // The small layout was built with the rows already there: its edit buttons answer too.
            DataGrid* small = shownGrid("DineTableGroupsTable");
            // The pointer stays good during this wait because nothing here changes the tab or the
            // layout.
            QTRY_VERIFY(small->shown()->rowCount() == 2);
            QTableView* smallView = small->view(DataGrid::middlePane);
            const QRect edit = smallView->visualRect(
                smallView->model()->index(0, columnIndex(small->model()->columns(), QStringLiteral("action"))));
            QVERIFY(edit.isValid());
            QTest::mouseClick(smallView->viewport(), Qt::LeftButton, {}, edit.center());
            QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("tableGroupForm")));
            QTRY_COMPARE(window->findChild<CustomInputFormField*>(QStringLiteral("tableGroupName"))->lineEdit()->text(),
                         QStringLiteral("Hall"));
            QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("cancelTableGroup")), Qt::LeftButton);
            QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("tableGroupForm")));
        }

        // Not an administrator: the gate's page, however rich the role.
        UserModel staff =
            test::userWith({QStringLiteral("View Tables"), QStringLiteral("View Orders"), QStringLiteral("Edit Sale")});
        staff.id = QStringLiteral("u-staff");
        // Changing the user is enough: the open screen has to go over to the denied page without
        // being opened again.
        f->state->user.set(staff);
        PermissionCheckerView* gate = nullptr;
        // Pages further down may have gates of their own, so the visible one is taken.
        for (auto* g : window->findChildren<PermissionCheckerView*>())
            if (g->isVisible()) gate = g;
        QVERIFY(gate);
        QTRY_VERIFY(!gate->isGranted() && gate->deniedPage()->isVisible());
        window->resize(1366, 768);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the generated .moc has to be included after the class
// definition, here at the very end.
KEMORA_TEST_MAIN(TestTableManagement)
}  // namespace tst_table_management
#include "tst_table_management.moc"
