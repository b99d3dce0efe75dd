/*
 * Loads the tables, lays orders onto them and keeps the grouped list in step. `tables` is the
 * source: getTables, setTableOrder and setTableOrders each change it and then call regroup, which
 * builds `tablesByGroup` again from nothing. Code that changes `tables` in another way has to end
 * in the same call, or the grouped list goes stale.
 */
#include "app/modules/tables/controllers/tables_controller.h"

#include "app/data/api/services/table_services.h"

#include <QPointer>
#include <algorithm>

namespace kemora {

void TablesController::onInit() { getTables(); }

QCoro::Task<> TablesController::getTables() {
    QPointer<TablesController> self(this);
    auto loading = TableServices::getTables();
    const auto tables = co_await std::move(loading);
    // The controller may be gone when the answer comes, so `self` is tested before a member is
    // touched.
    if (!self || !tables) co_return;
    this->tables.assign(*tables);
    regroup();
}

namespace {
std::optional<QString> groupId(const TableModel& t) { return t.parentGroup ? t.parentGroup->id : std::nullopt; }
}  // namespace

void TablesController::setTableOrder(const OrderModel& order) {
    if (!order.table) return;
    for (const TableModel& wanted : *order.table) {
        if (!wanted.id) continue;
        for (qsizetype i = 0; i < tables.size(); ++i) {
            const TableModel& t = tables.at(i);
            if (t.id != wanted.id) continue;
            // Groups are compared only when both sides name one: an order for group A skips a
            // table of group B but still takes a table without a group.
            if (groupId(wanted) && groupId(t) && groupId(wanted) != groupId(t)) continue;
            TableModel changed = t;
            // An order without an id removes nothing and is simply appended.
            changed.orders.removeIf([&](const OrderModel& o) { return order.id && o.id == order.id; });
            changed.orders.append(order);
            tables.replace(i, changed);
        }
    }
    regroup();
}

void TablesController::regroup() {
    QList<TableGroupTables> groups;
    for (const TableModel& t : tables) {
        const std::optional<QString> key = groupId(t);
        if (!key) continue;
        auto found = std::find_if(groups.begin(), groups.end(), [&](const TableGroupTables& g) { return g.groupId == *key; });
        if (found == groups.end()) groups.append({*key, {t}});
        else found->tables.append(t);
    }
    tablesByGroup.assign(groups);
}

QStringList TablesController::getTableGroups() const {
    QStringList names;
    for (const TableGroupTables& g : tablesByGroup) {
        if (g.tables.isEmpty()) continue;
        const TableModel& first = g.tables.first();
        if (first.parentGroup && first.parentGroup->name) names << *first.parentGroup->name;
    }
    return names;
}

void TablesController::setTableOrders(const QList<OrderModel>& orders) {
    QList<TableModel> list = tables.value();
    order_model::attachOrdersToTables(list, orders);
    tables.assign(list);
    regroup();
}

}  // namespace kemora
