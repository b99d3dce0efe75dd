// Restaurant orders and kitchen order tickets.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/order_model.h"
#include "app/data/models/pagination_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

// An order marked done or cancelled; sent as {"isCancelled", "isCompleted", "_id"}, in that order
// (QJsonObject would sort the keys; the server's documented bodies list "_id" last).
struct OrderStatusChange {
    QString orderId;
    bool isCancelled = false;
    bool isCompleted = true;
};

// A kitchen ticket marked done or cancelled; sent as {"isCancelled", "isCompleted", "kotNo", "_id"}.
struct KotStatusChange {
    QString orderId;
    QString kotNo;
    bool isCancelled = false;
    bool isCompleted = false;
};

class OrderServices {
public:
    OrderServices() = delete;

    static QCoro::Task<std::optional<RecordPage<OrderModel>>> getOrders(QueryParams query);
    static QCoro::Task<std::optional<RecordPage<KotModel>>> getAllKot(QueryParams query);
    static QCoro::Task<std::optional<OrderModel>> createOrder(const OrderModel& order);
    static QCoro::Task<std::optional<OrderModel>> updateOrder(const OrderModel& order);
    static QCoro::Task<bool> orderStatusUpdate(const OrderStatusChange& change);
    static QCoro::Task<bool> kotStatusUpdate(const KotStatusChange& change);
};

}  // namespace kemora
