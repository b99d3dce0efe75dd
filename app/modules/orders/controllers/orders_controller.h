// The restaurant order list: the orders of the order screen, newest first. Live order changes are
// merged into it (CollectionChangeEventHandler); the order screen itself comes with its own family.
#pragma once

#include "app/data/models/order_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

namespace kemora {

class OrdersController : public Controller {
    Q_OBJECT
public:
    RxList<OrderModel> orders;

    // Puts `order` first, dropping the one with the same "_id" (an order without an id is only added).
    void putFirst(const OrderModel& order);
};

}  // namespace kemora
