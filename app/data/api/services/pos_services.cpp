/*
 * Turns calls about sales and the cash register into server requests, and the awaited answers into
 * a model, a page, a list or a yes/no. Nothing is kept between calls, so ids, filters and bodies
 * come from the caller, apart from the location and permissions read from the session. Single
 * records are decoded in the coroutine itself, while pages and the register list are read on a
 * worker thread. Which reader judges the answer settles what counts as success.
 */
#include "app/data/api/services/pos_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/session_access.h"

namespace kemora {

using namespace services;

// `sale` is a reference, but it is read only to build the body, before the coroutine first
// suspends. Code added after the co_await must not touch it unless the caller keeps the sale alive
// that long.
QCoro::Task<std::optional<SaleModel>> PosServices::postSale(const SaleModel& sale) {
    const ApiAnswer answer = co_await ApiReq::post("sale", jsonBody(sale));
    co_return modelFromData<SaleModel>(answer);
}

// The path names no sale, so the one being edited can be told only from the body.
QCoro::Task<std::optional<SaleModel>> PosServices::editSale(const SaleModel& sale) {
    const ApiAnswer answer = co_await ApiReq::patch("sale", jsonBody(sale));
    co_return modelFromData<SaleModel>(answer);
}

// Sends the body postSale would send; the path alone makes it a draft.
QCoro::Task<std::optional<SaleModel>> PosServices::draftSale(const SaleModel& sale) {
    const ApiAnswer answer = co_await ApiReq::post("draft/sale", jsonBody(sale));
    co_return modelFromData<SaleModel>(answer);
}

// The caller picks the location here, whereas getSalesDraft takes the session's.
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

QCoro::Task<bool> PosServices::deleteSale(const QString& saleId) {
    // The server remains the authority; this only spares a request that must be refused.
    if (!SessionAccess::permitted({QStringLiteral("Delete Sales")})) {
        // With no request made, no answer reader will speak, so the message is shown here. The
        // caller gets false, as for a delete that failed.
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return false;
    }
    const ApiAnswer answer = co_await ApiReq::del("sale", idBody(saleId));
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> PosServices::deleteSaleDraft(const QString& draftId) {
    const ApiAnswer answer = co_await ApiReq::del("draft/sale", idBody(draftId));
    co_return flagAnswer(answer);
}

// A refused return tells the server's reason; the caller's form stays as it was.
QCoro::Task<bool> PosServices::postSaleReturn(const SaleModel& saleReturn) {
    const ApiAnswer answer = co_await ApiReq::post("sale/return", jsonBody(saleReturn));
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> PosServices::editSaleReturn(const SaleModel& saleReturn) {
    const ApiAnswer answer = co_await ApiReq::patch("sale/return", jsonBody(saleReturn));
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> PosServices::deleteSaleReturn(const QString& returnId) {
    const ApiAnswer answer = co_await ApiReq::del("sale/return", idBody(returnId));
    // No answer at all is told and ended here, so announceSuccess below only judges an answer that
    // came.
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
    // Not const, unlike the answers above, because it is moved to the worker; it must not be read
    // after that.
    ApiAnswer answer = co_await ApiReq::getRecords("dayRegister");
    co_return co_await services::listFromDataInBackground<DayRegisterModel>(std::move(answer), FailText::none(),
                                                                            Condition::dataNotNull);
}

QCoro::Task<std::optional<DayRegisterModel>> PosServices::openDayRegister(const QJsonObject& body) {
    const ApiAnswer answer = co_await ApiReq::post("dayRegister/open", jsonBody(body));
    co_return modelFromData<DayRegisterModel>(answer);
}

// Only a yes or no comes back, while openDayRegister returns the register itself.
QCoro::Task<bool> PosServices::closeDayRegister(const QJsonObject& body) {
    const ApiAnswer answer = co_await ApiReq::post("dayRegister/close", jsonBody(body));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> PosServices::updateDayRegister(const QJsonObject& body) {
    const ApiAnswer answer = co_await ApiReq::patch("dayRegister", jsonBody(body));
    co_return flagAnswer(answer);
}

}  // namespace kemora
