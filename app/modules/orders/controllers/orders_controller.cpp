/*
 * Loads the ongoing orders through a scheduled reload and lets a single order be put at the head
 * without a request.
 */
#include "app/modules/orders/controllers/orders_controller.h"

#include "app/data/api/services/order_services.h"
#include "app/session/session_state.h"

namespace kemora {

OrdersController::OrdersController(QObject* parent)
    : Controller(parent), kotList(new ListReload([] {
          // The location is read inside the loader, so each load uses the one selected then;
          // without a session it is sent empty.
          const SessionState* session = SessionState::current();
          const QString location = session ? session->selectedLocation.value().id.value_or(QString()) : QString();
          return OrderServices::getAllKot(QueryParams()
                                              .add(QStringLiteral("type"), QStringLiteral("onGoing"))
                                              .add(QStringLiteral("location"), location)
                                              .add(QStringLiteral("pageNo"), 1)
                                              .add(QStringLiteral("limit"), 25));
      }, 500, this)) {}

void OrdersController::getKots() { kotList->schedule(); }

// An order with a known id moves: B into [A, B, C] gives [B, A, C]. Without an id it is simply
// added.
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
