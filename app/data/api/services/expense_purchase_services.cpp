/*
 * Lists, reads, creates, edits and deletes expense purchases and their returns over
 * "expense-purchase". The reads give nullopt when no record can be made of the answer. The writes
 * await the answer and pass it to flagAnswer, so one without "success" counts as done.
 * deletePurchase checks the user's permission before it sends.
 */
#include "app/data/api/services/expense_purchase_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/session_access.h"

namespace kemora {

using services::Condition;
using services::flagAnswer;
using services::idBody;
using services::jsonBody;
using services::modelFromData;
using services::pageFromData;
using services::withSessionLocation;

// The caller's filters go on the path first, then the session's location. dataNotNull is the
// condition the answer must meet to be read as a page.
QCoro::Task<std::optional<RecordPage<PurchaseModel>>> ExpensePurchaseServices::getPurchasesV2(QueryParams query) {
    co_return co_await services::recordPage<PurchaseModel>(
        withSessionLocation(ApiPath("expense-purchase/search").query(query)), FailText::none(), Condition::dataNotNull);
}

QCoro::Task<std::optional<PurchaseModel>> ExpensePurchaseServices::getPurchaseData(QueryParams query) {
    // The id is looked up in the caller's query, which is then sent whole; without one no request
    // is made.
    if (query.value("id").isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("expense-purchase/single").query(query));
    co_return modelFromData<PurchaseModel>(answer);
}

QCoro::Task<bool> ExpensePurchaseServices::postPurchase(const PurchaseModel& purchase) {
    // The body is complete before the wait begins, so `purchase` is not read after the coroutine
    // suspends.
    const ApiAnswer answer = co_await ApiReq::post("expense-purchase", jsonBody(purchase));
    co_return flagAnswer(answer, FailText::always("New Purchase Failed"));
}

QCoro::Task<bool> ExpensePurchaseServices::editPurchase(const PurchaseModel& purchase) {
    const ApiAnswer answer = co_await ApiReq::patch("expense-purchase", jsonBody(purchase));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> ExpensePurchaseServices::deletePurchase(QString purchaseId, bool isReturn) {
    if (purchaseId.isEmpty()) co_return false;
    // The same guard as the stock purchase's delete, by the document's kind; the server stays the authority.
    if (!SessionAccess::permitted({isReturn ? QStringLiteral("Delete Expense Purchase Return")
                                            : QStringLiteral("Delete Expense Purchase")})) {
        // Refused here before any request: the user sees this message and the caller gets false.
        snackbarV2(AlertType::error, QStringLiteral("Access Denied"));
        co_return false;
    }
    // Purchases and returns share this path; `isReturn` chose only the permission and is not sent.
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("expense-purchase").segment(purchaseId), QByteArray());
    co_return flagAnswer(answer);
}

QCoro::Task<bool> ExpensePurchaseServices::postPurchaseReturn(const PurchaseModel& purchaseReturn) {
    const ApiAnswer answer = co_await ApiReq::post("expense-purchase/return", jsonBody(purchaseReturn));
    co_return flagAnswer(answer, FailText::always("New Purchase Return Failed"));
}

QCoro::Task<bool> ExpensePurchaseServices::editPurchaseReturn(const PurchaseModel& purchaseReturn) {
    const ApiAnswer answer = co_await ApiReq::patch("expense-purchase/return", jsonBody(purchaseReturn));
    co_return flagAnswer(answer, FailText::always("Purchase Return Update Failed"));
}

QCoro::Task<bool> ExpensePurchaseServices::deletePurchaseReturn(const QString& returnId) {
    // Here the id travels in the body of the "return" route, where deletePurchase puts it in the
    // path.
    const ApiAnswer answer = co_await ApiReq::del("expense-purchase/return", idBody(returnId));
    co_return flagAnswer(answer, FailText::always("Purchase Return Delete Failed"));
}

}  // namespace kemora
