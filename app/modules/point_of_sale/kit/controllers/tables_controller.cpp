/*
 * Runs the restaurant floor: loads the tables, attaches running orders to them, groups them and
 * opens the point of sale for a table or an order. The flat table list is the source and
 * tablesByGroup holds copies made from it, so each change to the tables ends in regroup. Orders
 * arrive through the two hooks that newOrdersController sets on the orders controller, and a table
 * load also reads them from that controller; the two find each other through the registry.
 */
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"

#include "app/data/api/services/table_services.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

#include <QTimer>
#include <QVariant>

#include <QPointer>
#include <algorithm>

namespace kemora {

namespace point_of_sale_kit {

OrdersController* newOrdersController() {
    auto* c = new OrdersController;
    c->openRoute = [](const QString& route, const QVariant& arguments) {
        if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(route, arguments));
    };
    // Only a floor already built follows: one built later attaches the orders as it loads its tables.
    c->pageToTables = [](const QList<OrderModel>& page) {
        Registry& r = Registry::instance();
        if (r.isBuilt<TablesController>())
            if (TablesController* tables = r.find<TablesController>()) tables->setTableOrders(page);
    };
    c->liveOrderToTables = [](const OrderModel& order) {
        Registry& r = Registry::instance();
        if (r.isBuilt<TablesController>())
            if (TablesController* tables = r.find<TablesController>()) tables->setTableOrder(order);
    };
    return c;
}

}  // namespace point_of_sale_kit

void TablesController::onInit() {
    getTables();
}

QCoro::Task<> TablesController::getTables() {
    QPointer<TablesController> self(this);
    isLoading.set(true);
    auto loading = TableServices::getTables();
    const auto tables = co_await std::move(loading);
    if (!self) co_return;
    if (tables) {
        // Orders are attached to a copy before it is assigned, so the fresh tables are not shown
        // without them first. With no answer the old floor stays.
        QList<TableModel> fresh = *tables;
        // Fresh tables carry no orders: put back the running ones the order list already holds.
        Registry& r = Registry::instance();
        if (r.isRegistered<OrdersController>())
            if (OrdersController* orders = r.find<OrdersController>())
                order_model::attachOrdersToTables(fresh, orders->orders.value());
        this->tables.assign(fresh);
        regroup();
    }
    isLoading.set(false);
}

QList<TableModel> TablesController::selectedGroupTables() const {
    // regroup leaves the selected index alone, so it can point past the end once there are fewer
    // groups; that gives an empty list.
    const int index = selectedGroupIndex();
    if (index < 0 || index >= tablesByGroup.size()) return {};
    return tablesByGroup.at(index).tables;
}

namespace {
std::optional<QString> groupId(const TableModel& t) {
    return t.parentGroup ? t.parentGroup->id : std::nullopt;
}
}  // namespace

void TablesController::setTableOrder(const OrderModel& order) {
    if (!order.table) return;
    for (const TableModel& wanted : *order.table) {
        if (!wanted.id) continue;
        for (qsizetype i = 0; i < tables.size(); ++i) {
            const TableModel& t = tables.at(i);
            if (t.id != wanted.id) continue;
            // The group rules a table out only when both sides name one and they differ; an order
            // whose table carries no group still matches by table id.
            if (groupId(wanted) && groupId(t) && groupId(wanted) != groupId(t)) continue;
            TableModel changed = t;
            // Dropping the earlier copy first makes a repeated update replace the order instead of
            // adding it twice.
            changed.orders.removeIf([&](const OrderModel& o) { return order.id && o.id == order.id; });
            changed.orders.append(order);
            tables.replace(i, changed);
        }
    }
    regroup();
}

// Groups stand in the order of their first table: tables A in g1, B in g2 and C in g1 give g1 with
// A and C, then g2 with B. A table without a group id is in no group but stays in the flat list.
void TablesController::regroup() {
    QList<TableGroupTables> groups;
    for (const TableModel& t : tables) {
        const std::optional<QString> key = groupId(t);
        if (!key) continue;
        auto found =
            std::find_if(groups.begin(), groups.end(), [&](const TableGroupTables& g) { return g.groupId == *key; });
        if (found == groups.end())
            groups.append({*key, {t}});
        else
            found->tables.append(t);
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

void TablesController::showDialogBox(const QList<OrderModel>& orders, bool small, bool medium) {
    Q_ASSERT(dialogHook);
    if (dialogHook) dialogHook(orders, small, medium);
}

void TablesController::navigate(const QString& route, const QVariant& arguments) {
    Q_ASSERT(openRoute);
    if (openRoute) openRoute(route, arguments);
}

QVariantList TablesController::freeTableArguments(const TableModel& table) {
    OrderModel order;
    // The table travels inside an order with nothing else set, in the same last argument that
    // orderArguments uses for a real one.
    order.table = QList<TableModel>{table};
    return {QStringLiteral("/pos-v2"), false, QVariant(), true, false, QVariant(order.toJson())};
}

QVariantList TablesController::orderArguments(const OrderModel& order) {
    const bool invoice = order.invoiceId && order.invoiceId->id;
    return {QStringLiteral("/pos-v2"), invoice, invoice ? QVariant(order.invoiceId->toJson()) : QVariant(), true, true,
            QVariant(order.toJson())};
}

// The point of sale keeps its cart in its controller: drop it now, open the page a moment later.
// It stands above the floor, so it is named by its registry key rather than by its type.
void TablesController::openPosAfresh(QVariantList arguments) {
    Registry& r = Registry::instance();
    // The text has to match the key the controller is registered under; otherwise the check finds
    // nothing and the old cart stays.
    const QByteArray pointOfSale = Registry::typeKey("kemora::PosV2Controller");
    if (r.isRegistered(pointOfSale)) r.remove(pointOfSale, false);
    Q_ASSERT(openRoute);
    // The timer holds its own copies of the hook and the arguments and does not use this
    // controller, which may be gone when it fires.
    QTimer::singleShot(timing::scaled(200), [open = openRoute, arguments = std::move(arguments)] {
        if (open) open(QStringLiteral("/pos-v2"), arguments);
    });
}

void TablesController::openFreeTable(const TableModel& table) {
    openPosAfresh(freeTableArguments(table));
}

void TablesController::openOrder(const OrderModel& order) {
    if (!OrdersController::mayOpenOrder(order)) {
        snackbarV2(AlertType::error, QStringLiteral("No Permission"));
        return;
    }
    openPosAfresh(orderArguments(order));
}

}  // namespace kemora
