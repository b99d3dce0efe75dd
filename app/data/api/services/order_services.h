// Restaurant orders and kitchen order tickets.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/order_model.h"
#include "app/data/models/pagination_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class OrderServices {
public:
    OrderServices() = delete;

    static QCoro::Task<std::optional<RecordPage<OrderModel>>> getOrders(QueryParams query);
    static QCoro::Task<std::optional<RecordPage<KotModel>>> getAllKot(QueryParams query);
    static QCoro::Task<std::optional<OrderModel>> createOrder(QString json);
    static QCoro::Task<std::optional<OrderModel>> updateOrder(QString json);
    // {"isCancelled", "isCompleted", "_id"}
    static QCoro::Task<bool> orderStatusUpdate(QString json);
    // {"isCancelled", "isCompleted", "kotNo", "_id"}
    static QCoro::Task<bool> kotStatusUpdate(QString json);
};

}  // namespace kemora
