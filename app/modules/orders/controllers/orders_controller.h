// The restaurant order list: the orders of the order screen, newest first. Live order changes are
// merged into it (CollectionChangeEventHandler); the order screen itself comes with its own family.
#pragma once

#include "app/data/models/order_model.h"
#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

namespace kemora {

class OrdersController : public Controller {
    Q_OBJECT
public:
    explicit OrdersController(QObject* parent = nullptr);

    RxList<OrderModel> orders;
    // The first page (25) of the ongoing kitchen order tickets, loaded 500 ms after the last call.
    // The live channel registers this controller for its order events, so nothing loads by itself.
    void getKots();
    ListReload* kotList;

    // Puts `order` first, dropping the one with the same "_id" (an order without an id is only added).
    void putFirst(const OrderModel& order);
};

}  // namespace kemora
