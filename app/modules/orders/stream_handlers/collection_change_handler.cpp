/*
 * Passes one live order event on to the order list and, where a tables controller is registered,
 * to the tables as well.
 */
#include "app/modules/orders/stream_handlers/collection_change_handler.h"

#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "app/platform/registry.h"

namespace kemora::orders {

void CollectionChangeEventHandler::onOrderEvent(const QString& type, const OrderModel& order) {
    Registry& registry = Registry::instance();
    // Runs before the type is checked, so an event of another type still leaves the order list's
    // controller registered.
    if (!registry.isRegistered<OrdersController>()) registry.lazyPut<OrdersController>(Scope::Session);
    OrdersController* orders = registry.find<OrdersController>();
    if (type != QLatin1String("update") && type != QLatin1String("new")) return;
    if (orders) orders->putFirst(order);
    if (registry.isRegistered<TablesController>()) {
        if (TablesController* tables = registry.find<TablesController>()) tables->setTableOrder(order);
    }
}

}  // namespace kemora::orders
