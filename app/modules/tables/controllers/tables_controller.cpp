#include "app/modules/tables/controllers/tables_controller.h"

#include "app/data/api/services/table_services.h"

#include <QPointer>

namespace kemora {

void TablesController::onInit() { getTables(); }

QCoro::Task<> TablesController::getTables() {
    QPointer<TablesController> self(this);
    auto loading = TableServices::getTables();
    const auto tables = co_await std::move(loading);
    if (!self || !tables) co_return;
    this->tables.assign(*tables);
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
            if (groupId(wanted) && groupId(t) && groupId(wanted) != groupId(t)) continue;
            TableModel changed = t;
            changed.orders.removeIf([&](const OrderModel& o) { return order.id && o.id == order.id; });
            changed.orders.append(order);
            tables.replace(i, changed);
        }
    }
}

void TablesController::setTableOrders(const QList<OrderModel>& orders) {
    QList<TableModel> list = tables.value();
    order_model::attachOrdersToTables(list, orders);
    tables.assign(list);
}

}  // namespace kemora
