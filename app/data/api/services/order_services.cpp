#include "app/data/api/services/order_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<RecordPage<OrderModel>>> OrderServices::getOrders(QueryParams query) {
    co_return co_await services::recordPage<OrderModel>(ApiPath("order").query(query),
                                                        FailText::always("Order Fetch Failed"));
}

QCoro::Task<std::optional<RecordPage<KotModel>>> OrderServices::getAllKot(QueryParams query) {
    co_return co_await services::recordPage<KotModel>(ApiPath("order/kot").query(query),
                                                      FailText::always("KOT Fetch Failed"));
}

QCoro::Task<std::optional<OrderModel>> OrderServices::createOrder(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("order", json.toUtf8());
    co_return modelFromData<OrderModel>(answer, FailText::always("Order Creating Failed"));
}

QCoro::Task<std::optional<OrderModel>> OrderServices::updateOrder(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("order", json.toUtf8());
    co_return modelFromData<OrderModel>(answer, FailText::always("Order Update Failed"));
}

QCoro::Task<bool> OrderServices::orderStatusUpdate(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("order/status", json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("Order Update Failed"));
}

QCoro::Task<bool> OrderServices::kotStatusUpdate(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("order/kot/status", json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("KOT Update Failed"));
}

}  // namespace kemora
