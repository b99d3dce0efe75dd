// Applies document changes that arrive on the live channel. Today only restaurant orders. It lives
// with the screens (ui/) because it reaches their controllers; SocketService calls it through its hook.
#pragma once

#include "app/data/models/order_model.h"

namespace kemora::orders {

class CollectionChangeEventHandler {
public:
    // "new" and "update": the order goes first in the order list (the orders controller is
    // registered when missing, and starts its first loads) and onto its tables when the table grid
    // is up. Other types: nothing.
    static void onOrderEvent(const QString& type, const OrderModel& order);
};

}  // namespace kemora::orders
