// Table management: the restaurant's tables and table groups in two read-only grids paged on the
// client, and the group form that adds or renames a group. Administrators only (the screen's gate).
// Each grid waits for its own list: a grid is built, and asks for its page 1, only once the list it
// shows has arrived, whatever the other list does.
#pragma once

#include "app/data/models/order_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>

namespace kemora {

class TableManagementController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<int> tabIndex{0};  // 0 "Tables", 1 "Groups"
    const QStringList tabLabels{QStringLiteral("Tables"), QStringLiteral("Groups")};
    Rx<bool> isLoading{true};       // a list loads, or a tab switch shows its pause
    Rx<bool> tablesLoading{true};   // the tables' own load
    Rx<bool> groupsLoading{true};   // the groups' own load
    Rx<bool> isSavingGroup{false};  // a group save is on its way: another is refused, Save is off
    RxList<TableModel> tables;
    RxList<TableGroupModel> groups;
    // The two grids' states: columns (`tableColumns`) and page size each; their rows are `tables` and
    // `groups`, a row each by tableRowOf and groupRowOf (numbered from 1), through the screen's
    // models. Their `tableLoading` is up while the grid must not be built: its list loads or a pause runs.
    ListGridState tablesGridManager;
    ListGridState groupsGridManager;
    Rx<int> pageSize{25};  // rows per page, shared by both grids
    TextController groupNameController;

    void onInit() override;
    // Reload one list and rebuild its rows; on failure the list and rows stay as they were.
    QCoro::Task<> getTables();
    QCoro::Task<> getTableGroups();
    static QList<GridColumn> getTableHeadTables();
    static QList<GridColumn> getTableHeadTGroups();
    static GridRow tableRowOf(const TableModel& table, qsizetype index);
    static GridRow groupRowOf(const TableGroupModel& group, qsizetype index);
    // One page as the screen's grids page them: filter, sort, then a page of `pageSize` rows.
    QCoro::Task<GridPage> fetchTables(GridPageRequest request);
    QCoro::Task<GridPage> fetchTableGroups(GridPageRequest request);

    // A tab tap: the loading mark for 500 ms, then the chosen grid anew at page 1.
    QCoro::Task<> switchTab(int index);
    // A page-size choice on either grid ("All": that grid's rows, at least 1); both grids take it.
    QCoro::Task<> choosePageSize(int grid, QString choice);

    // The group form, for a new group (no id) or to rename the given one.
    void addTableGroup(const QString& id = {}, const QString& name = {});
    // "Save" of the form: POST "table/group" for a group without an id, else PATCH. On success the
    // name field is cleared, the form closes and "Successfully added" / "Successfully updated" shows;
    // otherwise the form stays. The lists are not reloaded (the refresh button does).
    QCoro::Task<bool> saveTableGroup(TableGroupModel group);
    // The group the form sends: the field's name, the current location, the given id.
    TableGroupModel groupFromForm(const QString& id) const;

    // The table form on a new table, or on the table of a row; either reloads both lists after a save.
    void addTable();
    void editTable(const QString& id);
    void editGroup(const QString& id);
    void reload();

    // Set by the binding that makes this controller: the group form (opened for `id`), its close, and
    // the navigator's opening of a named route (tests record the routes here).
    std::function<void(const QString& id)> groupFormHook;
    std::function<void()> closeGroupForm;
    std::function<void(const QString& route, const QVariant& arguments)> openRoute;

private:
    void openTableForm(const QVariantList& arguments);
    ListGridState& gridOf(int index) { return index == 0 ? tablesGridManager : groupsGridManager; }
    void settleLoading();
    int m_pauses[2] = {0, 0};  // tab-switch pauses running per grid
};

}  // namespace kemora
