#include "app/modules/orders/controllers/orders_controller.h"

namespace kemora {

void OrdersController::putFirst(const OrderModel& order) {
    if (order.id) {
        const QList<OrderModel>& list = orders.value();
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).id == order.id) {
                orders.removeAt(i);
                break;
            }
        }
    }
    orders.insert(0, order);
}

}  // namespace kemora
