/*
 * Passes an order change from the live channel to the orders controller: it first makes sure the
 * controller is registered, lets only "new" and "update" through, then puts the order first in the
 * list and calls the liveOrderToTables hook if one is set.
 */
#include "app/modules/point_of_sale/orders/stream_handlers/collection_change_handler.h"

#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/platform/registry.h"

namespace kemora::orders {

void CollectionChangeEventHandler::onOrderEvent(const QString& type, const OrderModel& order) {
    Registry& registry = Registry::instance();
    registry.lazyPutIfMissing<OrdersController>(&point_of_sale_kit::newOrdersController, Scope::Session);
    OrdersController* orders = registry.find<OrdersController>();
    if (type != QLatin1String("update") && type != QLatin1String("new")) return;
    if (orders) orders->putFirst(order);
    if (orders && orders->liveOrderToTables) orders->liveOrderToTables(order);
}

}  // namespace kemora::orders
