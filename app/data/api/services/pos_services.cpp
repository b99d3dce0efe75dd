#include "app/data/api/services/pos_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/session_access.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<SaleModel>> PosServices::postSale(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("sale", json.toUtf8());
    co_return modelFromData<SaleModel>(answer);
}

QCoro::Task<std::optional<SaleModel>> PosServices::editSale(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("sale", json.toUtf8());
    co_return modelFromData<SaleModel>(answer);
}

QCoro::Task<std::optional<SaleModel>> PosServices::draftSale(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("draft/sale", json.toUtf8());
    co_return modelFromData<SaleModel>(answer);
}

QCoro::Task<std::optional<RecordPage<SaleModel>>> PosServices::getSales(QString locationId, QueryParams query) {
    co_return co_await recordPage<SaleModel>(ApiPath("sale").query(query).query("location", locationId));
}

QCoro::Task<std::optional<RecordPage<SaleModel>>> PosServices::getSalesDraft(QueryParams query) {
    co_return co_await recordPage<SaleModel>(withSessionLocation(ApiPath("draft/sale").query(query)));
}

QCoro::Task<std::optional<SaleModel>> PosServices::getSaleData(QueryParams query) {
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("sale/detail").query(query));
    co_return modelFromData<SaleModel>(answer);
}

QCoro::Task<bool> PosServices::deleteSale(QString json) {
    // The server remains the authority; this only spares a request that must be refused.
    if (!SessionAccess::permitted({QStringLiteral("Delete Sales")})) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return false;
    }
    const ApiAnswer answer = co_await ApiReq::del("sale", json.toUtf8());
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> PosServices::deleteSaleDraft(QString json) {
    const ApiAnswer answer = co_await ApiReq::del("draft/sale", json.toUtf8());
    co_return flagAnswer(answer);
}

// A refused return tells the server's reason; the caller's form stays as it was.
QCoro::Task<bool> PosServices::postSaleReturn(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("sale/return", json.toUtf8());
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> PosServices::editSaleReturn(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("sale/return", json.toUtf8());
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> PosServices::deleteSaleReturn(QString json) {
    const ApiAnswer answer = co_await ApiReq::del("sale/return", json.toUtf8());
    if (!answer) {
        showFailure(false, FailText::always("Failed"));
        co_return false;
    }
    co_return announceSuccess(answer, QStringLiteral("Success"));
}

QCoro::Task<std::optional<DayRegisterModel>> PosServices::getDayRegister() {
    const ApiAnswer answer = co_await ApiReq::get("dayRegister/get");
    // "data" null: no register is open, which is no failure.
    co_return modelFromData<DayRegisterModel>(answer, FailText::emptyMeansNone(), Condition::dataNotNull);
}

QCoro::Task<std::optional<QList<DayRegisterModel>>> PosServices::getDayRegisters() {
    ApiAnswer answer = co_await ApiReq::getRecords("dayRegister");
    co_return co_await services::listFromDataInBackground<DayRegisterModel>(std::move(answer), FailText::none(),
                                                                            Condition::dataNotNull);
}

QCoro::Task<std::optional<DayRegisterModel>> PosServices::openDayRegister(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("dayRegister/open", json.toUtf8());
    co_return modelFromData<DayRegisterModel>(answer);
}

QCoro::Task<bool> PosServices::closeDayRegister(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("dayRegister/close", json.toUtf8());
    co_return flagAnswer(answer);
}

QCoro::Task<bool> PosServices::updateDayRegister(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("dayRegister", json.toUtf8());
    co_return flagAnswer(answer);
}

}  // namespace kemora
