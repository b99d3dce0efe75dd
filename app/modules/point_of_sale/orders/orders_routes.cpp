// The restaurant orders screen, a page of its own above the shell (the side menu's "Order").
#include "app/helpers/socket_service.h"
#include "app/modules/point_of_sale/orders/bindings/orders_binding.h"
#include "app/modules/point_of_sale/orders/stream_handlers/collection_change_handler.h"
#include "app/modules/point_of_sale/orders/views/orders_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::orders {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/orders"),
                   {.bind = &OrdersBinding::dependencies, .page = [] { return new OrdersView; }});
    // The live channel's order changes reach the order list and the table grid.
    SocketService::setOrderEventHandler(&CollectionChangeEventHandler::onOrderEvent);
}

}  // namespace kemora::orders
