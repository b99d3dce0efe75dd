/*
 * Fetches pages of orders and KOTs, saves orders and changes the status of either. Saves send the
 * full record and return the one read from the answer, so a caller can go on with the server's
 * copy. Status changes send a few flags with the order's id and return a bool.
 */
#include "app/data/api/services/order_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/json_text.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<RecordPage<OrderModel>>> OrderServices::getOrders(QueryParams query) {
    // The failure text is handed to the page reader along with the path, as the reader both sends
    // the request and reads the answer.
    co_return co_await services::recordPage<OrderModel>(ApiPath("order").query(query),
                                                        FailText::always("Order Fetch Failed"));
}

QCoro::Task<std::optional<RecordPage<KotModel>>> OrderServices::getAllKot(QueryParams query) {
    co_return co_await services::recordPage<KotModel>(ApiPath("order/kot").query(query),
                                                      FailText::always("KOT Fetch Failed"));
}

QCoro::Task<std::optional<OrderModel>> OrderServices::createOrder(const OrderModel& order) {
    const ApiAnswer answer = co_await ApiReq::post("order", jsonBody(order));
    co_return modelFromData<OrderModel>(answer, FailText::always("Order Creating Failed"));
}

// The result may be empty, in which case the caller's own order is unchanged, because it is taken
// as const and merely serialised.
QCoro::Task<std::optional<OrderModel>> OrderServices::updateOrder(const OrderModel& order) {
    const ApiAnswer answer = co_await ApiReq::patch("order", jsonBody(order));
    co_return modelFromData<OrderModel>(answer, FailText::always("Order Update Failed"));
}

QCoro::Task<bool> OrderServices::orderStatusUpdate(const OrderStatusChange& change) {
    const ApiAnswer answer = co_await ApiReq::patch(
        "order/status", orderedJsonObjectText({{QStringLiteral("isCancelled"), change.isCancelled},
                                               {QStringLiteral("isCompleted"), change.isCompleted},
                                               {QStringLiteral("_id"), change.orderId}}));
    // Passes its text through onNoAnswer, where the saves above use always.
    co_return flagSuccess(answer, FailText::onNoAnswer("Order Update Failed"));
}

QCoro::Task<bool> OrderServices::kotStatusUpdate(const KotStatusChange& change) {
    // This is a POST, while the order's own status goes as a PATCH. The KOT is named by its number
    // together with the order's id, so both must be filled in.
    const ApiAnswer answer = co_await ApiReq::post(
        "order/kot/status", orderedJsonObjectText({{QStringLiteral("isCancelled"), change.isCancelled},
                                                   {QStringLiteral("isCompleted"), change.isCompleted},
                                                   {QStringLiteral("kotNo"), change.kotNo},
                                                   {QStringLiteral("_id"), change.orderId}}));
    co_return flagSuccess(answer, FailText::onNoAnswer("KOT Update Failed"));
}

}  // namespace kemora
