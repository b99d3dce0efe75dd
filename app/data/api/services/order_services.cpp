#include "app/data/api/services/order_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<PaginationModel>> OrderServices::getOrders(QueryParams query) {
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("order").query(query));
    co_return pageFromData<PaginationModel>(answer, FailText::always("Order Fetch Failed"));
}

QCoro::Task<std::optional<PaginationModel>> OrderServices::getAllKot(QueryParams query) {
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("order/kot").query(query));
    co_return pageFromData<PaginationModel>(answer, FailText::always("KOT Fetch Failed"));
}

QCoro::Task<std::optional<OrderModel>> OrderServices::createOrder(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("order", json);
    co_return modelFromData<OrderModel>(answer, FailText::always("Order Creating Failed"));
}

QCoro::Task<std::optional<OrderModel>> OrderServices::updateOrder(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("order", json);
    co_return modelFromData<OrderModel>(answer, FailText::always("Order Update Failed"));
}

QCoro::Task<bool> OrderServices::orderStatusUpdate(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("order/status", json);
    co_return flagSuccess(answer, FailText::onNoAnswer("Order Update Failed"));
}

QCoro::Task<bool> OrderServices::kotStatusUpdate(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("order/kot/status", json);
    co_return flagSuccess(answer, FailText::onNoAnswer("KOT Update Failed"));
}

}  // namespace kemora
