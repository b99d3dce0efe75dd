/*
 * Turns purchase and purchase-return calls into requests and reads their answers into pages, one
 * purchase or a flag. The methods share no state: each builds its path and body, awaits the
 * request and passes the answer to a shared reader. The paged reads add the session's location to
 * the query, while the single read and the writes do not. Failure texts differ by call, so a
 * caller should check which ones already report before adding a message of its own.
 */
#include "app/data/api/services/purchase_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/session_access.h"

namespace kemora {

using services::Condition;
using services::flagAnswer;
using services::flagSuccess;
using services::idBody;
using services::jsonBody;
using services::modelFromData;
using services::pageFromData;
using services::withSessionLocation;

// An empty supplier gives none at once, so the list is never asked without a supplier to narrow
// it. "from" and "to" are given null strings, as this list has no date range of its own.
QCoro::Task<std::optional<RecordPage<PurchaseModel>>> PurchaseServices::getPurchases(QString supplierId) {
    if (supplierId.isEmpty()) co_return std::nullopt;
    ApiPath path("purchase");
    path.query("from", QString()).query("to", QString()).query("type", "Purchase").query("supplier", supplierId);
    path.query("due", "1");
    co_return co_await services::recordPage<PurchaseModel>(withSessionLocation(path));
}

// FailText::none() is passed because the condition is the last argument and needs the failure text
// before it.
QCoro::Task<std::optional<RecordPage<PurchaseModel>>> PurchaseServices::getPurchasesV2(QueryParams query) {
    co_return co_await services::recordPage<PurchaseModel>(withSessionLocation(ApiPath("purchase/search").query(query)),
                                                           FailText::none(), Condition::dataNotNull);
}

// Sends the same request as getPurchasesV2; only the second template argument differs, the type
// each entry is read as. Keep the two paths and conditions alike, or the list and the full read
// would drift apart.
QCoro::Task<std::optional<RecordPage<PurchaseModel>>> PurchaseServices::getPurchaseListPage(QueryParams query) {
    co_return co_await services::recordPage<PurchaseModel, PurchaseListEntry>(
        withSessionLocation(ApiPath("purchase/search").query(query)), FailText::none(), Condition::dataNotNull);
}

// The id is checked inside the query, since the whole query is sent on as it came.
QCoro::Task<std::optional<PurchaseModel>> PurchaseServices::getPurchaseData(QueryParams query) {
    if (query.value("id").isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("purchase/single").query(query));
    co_return modelFromData<PurchaseModel>(answer);
}

QCoro::Task<bool> PurchaseServices::postPurchase(const PurchaseModel& purchase) {
    const ApiAnswer answer = co_await ApiReq::post("purchase", jsonBody(purchase));
    co_return flagAnswer(answer, FailText::always("New Purchase Failed"));
}

QCoro::Task<bool> PurchaseServices::editPurchase(const PurchaseModel& purchase) {
    const ApiAnswer answer = co_await ApiReq::patch("purchase", jsonBody(purchase));
    co_return flagAnswer(answer);
}

// The checks run in order: an empty id returns silently, a missing permission shows "Access
// Denied", and only then is the request sent. The id goes both in the path and in the body as
// "id".
QCoro::Task<bool> PurchaseServices::deletePurchase(QString purchaseId) {
    if (purchaseId.isEmpty()) co_return false;
    if (!SessionAccess::permitted({QStringLiteral("Delete Purchase")})) {
        snackbarV2(AlertType::error, QStringLiteral("Access Denied"));
        co_return false;
    }
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("purchase").segment(purchaseId), jsonBody(QJsonObject{{"id", purchaseId}}));
    co_return flagSuccess(answer, FailText::onNoAnswer("Purchase Delete Failed"));
}

QCoro::Task<bool> PurchaseServices::postPurchaseReturn(const PurchaseModel& purchaseReturn) {
    const ApiAnswer answer = co_await ApiReq::post("purchase/return", jsonBody(purchaseReturn));
    co_return flagAnswer(answer, FailText::always("New Purchase Return Failed"));
}

QCoro::Task<bool> PurchaseServices::editPurchaseReturn(const PurchaseModel& purchaseReturn) {
    const ApiAnswer answer = co_await ApiReq::patch("purchase/return", jsonBody(purchaseReturn));
    co_return flagAnswer(answer, FailText::always("Purchase Return Update Failed"));
}

// Here the id goes in the body alone, under "_id", not in the path as deletePurchase has it.
QCoro::Task<bool> PurchaseServices::deletePurchaseReturn(const QString& returnId) {
    const ApiAnswer answer = co_await ApiReq::del("purchase/return", idBody(returnId));
    co_return flagAnswer(answer, FailText::always("Purchase Return Delete Failed"));
}

}  // namespace kemora
