/*
 * Loads the tables and table groups, turns their records into grid rows, and runs the add and edit
 * actions behind them. onInit prepares both grid states, links their page sizes and starts two
 * independent loads. Each load raises its own flag, replaces its list and lowers the flag;
 * settleLoading combines the flags with the running tab pauses into the marks the grids wait on.
 * Forms and routes are reached through hooks that must be set before an add or edit is called.
 * Coroutines that touch members after a wait hold a QPointer, because the controller may be gone
 * by then.
 */
#include "app/modules/point_of_sale/table_management/controllers/table_management_controller.h"

#include "app/data/api/services/table_services.h"
#include "app/modules/point_of_sale/kit/controllers/add_table_controller.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/session_access.h"
#include "app/platform/timed_pause.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

namespace {

GridColumn managementColumn(const char* key, const char* title, double width) {
    return GridColumn{.key = QString::fromLatin1(key),
                      .title = QString::fromUtf8(title),
                      .width = {width, true},
                      .minWidth = {width, true}};
}

// "id" hidden and "sn" frozen at the start, as both grids have them.
QList<GridColumn> tableLeadingColumns() {
    GridColumn id = managementColumn("id", "ID", 15);
    // Hidden but still needed: an edit tap reads the record's id from this column, so without it
    // the tap could not name its record.
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = managementColumn("sn", "S/n", 10);
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = Qt::AlignCenter;
    return {id, sn};
}

// The edit button's column: nothing to sort, filter, edit or pick from a menu.
GridColumn tableActionColumn() {
    GridColumn action = managementColumn("action", "•••", 25);
    action.kind = GridColumnKind::number;
    action.format = QStringLiteral("#,###.##");
    action.alignment = Qt::AlignCenter;
    action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    return action;
}

}  // namespace

void TableManagementController::onInit() {
    tablesGridManager.tableColumns = getTableHeadTables();
    groupsGridManager.tableColumns = getTableHeadTGroups();
    // Callbacks rather than numbers, since both lists are still empty here and may change size
    // with each load.
    tablesGridManager.heldRowCount = [this] { return tables.size(); };
    groupsGridManager.heldRowCount = [this] { return groups.size(); };
    settleLoading();
    // One page size for both grids: a choice on either is the other's too.
    for (ListGridState* from : {&tablesGridManager, &groupsGridManager}) {
        ListGridState* other = from == &tablesGridManager ? &groupsGridManager : &tablesGridManager;
        from->pageSize.subscribe(this, [this, from, other] {
            // The text first: the other grid's own notice copies its text back.
            other->pageSizeText.set(from->pageSizeText());
            other->pageSize.set(from->pageSize());
            pageSize.set(from->pageSize());
        });
    }
    // A size set on the controller itself reaches both grids here. After a choice of 50 on one
    // grid, this notice only writes 50 to both again.
    pageSize.subscribe(this, [this] {
        tablesGridManager.pageSize.set(pageSize());
        groupsGridManager.pageSize.set(pageSize());
    });
    fire(getTables());
    fire(getTableGroups());
}

// Must run after each change of a load flag or pause count, as the marks are computed here and do
// not follow their sources. With only the groups still loading, the tables' mark is down while the
// groups' mark and isLoading are up.
void TableManagementController::settleLoading() {
    tablesGridManager.tableLoading.set(tablesLoading() || m_pauses[0] > 0);
    groupsGridManager.tableLoading.set(groupsLoading() || m_pauses[1] > 0);
    isLoading.set(tablesLoading() || groupsLoading() || m_pauses[0] > 0 || m_pauses[1] > 0);
}

QCoro::Task<> TableManagementController::getTables() {
    QPointer<TableManagementController> self(this);
    tablesLoading.set(true);
    settleLoading();
    auto loading = TableServices::getTables();
    const auto list = co_await std::move(loading);
    if (!self) co_return;
    if (list) {
        tables.assign(*list);
    }
    // Lowered after a failed load too, or the grid would stay marked as loading; and only after
    // the assign, so a grid built when the mark falls finds the new rows.
    tablesLoading.set(false);
    settleLoading();
}

QCoro::Task<> TableManagementController::getTableGroups() {
    QPointer<TableManagementController> self(this);
    groupsLoading.set(true);
    settleLoading();
    auto loading = TableServices::getTableGroups();
    const auto list = co_await std::move(loading);
    if (!self) co_return;
    if (list) {
        groups.assign(*list);
    }
    groupsLoading.set(false);
    settleLoading();
}

QList<GridColumn> TableManagementController::getTableHeadTables() {
    QList<GridColumn> columns = tableLeadingColumns();
    GridColumn name = managementColumn("name", "Name", 35);
    name.alignment = Qt::AlignCenter;
    GridColumn chairs = managementColumn("chairs", "No Of Chairs", 25);
    chairs.kind = GridColumnKind::number;
    chairs.format = QStringLiteral("#,###");
    chairs.titleAlignment = Qt::AlignCenter;
    GridColumn group = managementColumn("group", "Group", 20);
    group.titleAlignment = Qt::AlignCenter;
    columns << name << managementColumn("shape", "Shape", 20) << chairs << group << tableActionColumn();
    // The visible widths add up to 10 + 35 + 20 + 25 + 20 + 25 = 135, hence the fitting; the
    // groups' columns come to 70 and go without it.
    fitPercentWidths(columns);
    return columns;
}

QList<GridColumn> TableManagementController::getTableHeadTGroups() {
    QList<GridColumn> columns = tableLeadingColumns();
    GridColumn name = managementColumn("name", "Name", 35);
    name.alignment = Qt::AlignCenter;
    columns << name << tableActionColumn();
    return columns;
}

// The columns are built on the first call and reused for later rows. Index 0 shows as S/n 1, and
// an unset chair count stays an empty QVariant instead of becoming 0.
GridRow TableManagementController::tableRowOf(const TableModel& t, qsizetype index) {
    static const QList<GridColumn> columns = getTableHeadTables();
    const QString id = t.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), int(index) + 1},
                    {QStringLiteral("name"), t.name.value_or(QString())},
                    {QStringLiteral("shape"), t.shape.value_or(QString())},
                    {QStringLiteral("chairs"), t.chairs ? QVariant(*t.chairs) : QVariant()},
                    {QStringLiteral("group"), t.parentGroup ? t.parentGroup->name.value_or(QString()) : QString()},
                    {QStringLiteral("action"), QString()}});
}

GridRow TableManagementController::groupRowOf(const TableGroupModel& g, qsizetype index) {
    static const QList<GridColumn> columns = getTableHeadTGroups();
    const QString id = g.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), int(index) + 1},
                    {QStringLiteral("name"), g.name.value_or(QString())},
                    {QStringLiteral("action"), QString()}});
}

QCoro::Task<GridPage> TableManagementController::fetchTables(GridPageRequest request) {
    QList<GridRow> rows;
    // Numbered by place in the full list before localPage sees the rows, so the third table keeps
    // S/n 3 whatever the sort order.
    for (qsizetype i = 0; i < tables.size(); ++i) rows << tableRowOf(tables.at(i), i);
    co_return localPage(tablesGridManager.tableColumns, rows, request, tablesGridManager.pageSize());
}

QCoro::Task<GridPage> TableManagementController::fetchTableGroups(GridPageRequest request) {
    QList<GridRow> rows;
    for (qsizetype i = 0; i < groups.size(); ++i) rows << groupRowOf(groups.at(i), i);
    co_return localPage(groupsGridManager.tableColumns, rows, request, groupsGridManager.pageSize());
}

QCoro::Task<> TableManagementController::switchTab(int index) {
    if (index < 0 || index > 1) co_return;
    QPointer<TableManagementController> self(this);
    tabIndex.set(index);
    // A count, not a flag: two quick taps on one tab take it to 2, the first pause to end leaves
    // 1, and the mark falls only with the second. The index check above also keeps this within the
    // two entries.
    ++m_pauses[index];
    settleLoading();
    co_await timing::pause(500);
    if (!self) co_return;
    --m_pauses[index];
    settleLoading();
}

QCoro::Task<> TableManagementController::choosePageSize(int grid, QString choice) {
    if (grid < 0 || grid > 1) co_return;
    co_await gridOf(grid).choosePageSize(std::move(choice));
}

void TableManagementController::addTableGroup(const QString& id, const QString& name) {
    // Set before the form opens on this text. For a new group the empty default also wipes a name
    // left by a cancelled form.
    groupNameController.setText(name);
    Q_ASSERT(groupFormHook);
    if (groupFormHook) groupFormHook(id);
}

TableGroupModel TableManagementController::groupFromForm(const QString& id) const {
    TableGroupModel g;
    g.id = id;
    g.name = groupNameController.text();
    g.location = SessionAccess::currentLocationId();
    return g;
}

QCoro::Task<bool> TableManagementController::saveTableGroup(TableGroupModel group) {
    // Held until the coroutine ends, so a second call during the request returns false without
    // sending anything.
    const SaveInFlight saving(this, isSavingGroup);
    if (!saving) co_return false;
    QPointer<TableManagementController> self(this);
    // Decided before a missing id is filled in. Unset and empty both mean create, since
    // groupFromForm sets an id even for a new group, only an empty one.
    const bool update = group.id && !group.id->isEmpty();
    if (!group.id) group.id = QString();
    const bool saved =
        update ? co_await TableServices::updateTableGroup(group) : co_await TableServices::createTableGroup(group);
    if (!self || !saved) co_return false;
    groupNameController.clear();
    Q_ASSERT(closeGroupForm);
    if (closeGroupForm) closeGroupForm();
    snackbarV2(AlertType::success,
               update ? QStringLiteral("Successfully updated") : QStringLiteral("Successfully added"));
    co_return true;
}

void TableManagementController::reload() {
    fire(getTables());
    fire(getTableGroups());
}

void TableManagementController::openTableForm(const QVariantList& arguments) {
    Q_ASSERT(openRoute);
    if (openRoute) openRoute(QStringLiteral("/add-table"), arguments);
}

void TableManagementController::addTable() {
    QPointer<TableManagementController> self(this);
    // The callback goes along with the form and may run after this controller is gone, so it
    // captures a weak pointer.
    openTableForm({false, QVariant(), QVariant::fromValue(TableSaved{[self] {
                       if (self) self->reload();
                   }})});
}

void TableManagementController::editTable(const QString& id) {
    for (const TableModel& t : tables) {
        // Uses the same fallback as tableRowOf, so row ids and record ids compare alike; an id no
        // longer in the list opens nothing.
        if (t.id.value_or(QString()) != id) continue;
        QPointer<TableManagementController> self(this);
        openTableForm({true, QVariant(t.toJson()), QVariant::fromValue(TableSaved{[self] {
                           if (self) self->reload();
                       }})});
        return;
    }
}

void TableManagementController::editGroup(const QString& id) {
    for (const TableGroupModel& g : groups) {
        if (g.id.value_or(QString()) != id) continue;
        addTableGroup(g.id.value_or(QString()), g.name.value_or(QString()));
        return;
    }
}

}  // namespace kemora
