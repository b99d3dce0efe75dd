#include "app/data/api/services/purchase_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/session_access.h"

namespace kemora {

using services::Condition;
using services::flagAnswer;
using services::flagSuccess;
using services::modelFromData;
using services::pageFromData;
using services::withSessionLocation;

QCoro::Task<std::optional<RecordPage<PurchaseModel>>> PurchaseServices::getPurchases(QString supplierId) {
    if (supplierId.isEmpty()) co_return std::nullopt;
    ApiPath path("purchase");
    path.query("from", QString()).query("to", QString()).query("type", "Purchase").query("supplier", supplierId);
    path.query("due", "1");
    co_return co_await services::recordPage<PurchaseModel>(withSessionLocation(path));
}

QCoro::Task<std::optional<RecordPage<PurchaseModel>>> PurchaseServices::getPurchasesV2(QueryParams query) {
    co_return co_await services::recordPage<PurchaseModel>(withSessionLocation(ApiPath("purchase/search").query(query)),
                                                           FailText::none(), Condition::dataNotNull);
}

QCoro::Task<std::optional<PurchaseModel>> PurchaseServices::getPurchaseData(QueryParams query) {
    if (query.value("id").isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("purchase/single").query(query));
    co_return modelFromData<PurchaseModel>(answer);
}

QCoro::Task<bool> PurchaseServices::postPurchase(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("purchase", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("New Purchase Failed"));
}

QCoro::Task<bool> PurchaseServices::editPurchase(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("purchase", json.toUtf8());
    co_return flagAnswer(answer);
}

QCoro::Task<bool> PurchaseServices::deletePurchase(QString purchaseId) {
    if (purchaseId.isEmpty()) co_return false;
    if (!SessionAccess::permitted({QStringLiteral("Delete Purchase")})) {
        snackbarV2(AlertType::error, QStringLiteral("Access Denied"));
        co_return false;
    }
    const QString body =
        QString::fromUtf8(QJsonDocument(QJsonObject{{"id", purchaseId}}).toJson(QJsonDocument::Compact));
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("purchase").segment(purchaseId), body.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("Purchase Delete Failed"));
}

QCoro::Task<bool> PurchaseServices::postPurchaseReturn(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("purchase/return", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("New Purchase Return Failed"));
}

QCoro::Task<bool> PurchaseServices::editPurchaseReturn(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("purchase/return", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Purchase Return Update Failed"));
}

QCoro::Task<bool> PurchaseServices::deletePurchaseReturn(QString json) {
    const ApiAnswer answer = co_await ApiReq::del("purchase/return", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Purchase Return Delete Failed"));
}

}  // namespace kemora
