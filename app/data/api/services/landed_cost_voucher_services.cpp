/*
 * Sends landed cost voucher requests and turns the answers into a page, a model or a bool. The
 * list is narrowed to the session's location, while the detail, update and delete calls name their
 * voucher by an id at the end of the path. Those three return early on an empty id, before any
 * request is made. The writes serialise the voucher before they wait for the answer, so the
 * caller's reference is not read after that.
 */
#include "app/data/api/services/landed_cost_voucher_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using services::flagAnswer;
using services::jsonBody;
using services::modelFromData;
using services::pageFromData;
using services::withSessionLocation;

QCoro::Task<std::optional<RecordPage<LandedCostVoucherModel>>> LandedCostVoucherServices::getVouchers(
    QueryParams query) {
    // The caller's query is put on the path first and the session's location is added around the
    // result, so callers need not supply the location themselves.
    co_return co_await services::recordPage<LandedCostVoucherModel>(
        withSessionLocation(ApiPath("landed-cost/get").query(query)));
}

QCoro::Task<std::optional<LandedCostVoucherModel>> LandedCostVoucherServices::getVoucherData(QString voucherId) {
    if (voucherId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("landed-cost/get/detail").segment(voucherId));
    co_return modelFromData<LandedCostVoucherModel>(answer);
}

QCoro::Task<bool> LandedCostVoucherServices::postVoucher(const LandedCostVoucherModel& voucher) {
    const ApiAnswer answer = co_await ApiReq::post("landed-cost/create", jsonBody(voucher));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> LandedCostVoucherServices::patchtVoucher(const LandedCostVoucherModel& voucher, QString voucherId) {
    // An empty id would leave the update path without the voucher it names, so the call ends as
    // false with no request and no message from here.
    if (voucherId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("landed-cost/update").segment(voucherId), jsonBody(voucher));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> LandedCostVoucherServices::deleteVoucher(QString voucherId) {
    if (voucherId.isEmpty()) co_return false;
    // The id is already in the path, so the body is an empty byte array.
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("landed-cost/delete").segment(voucherId), QByteArray());
    co_return flagAnswer(answer, FailText::always("Voucher Delete Failed"));
}

}  // namespace kemora
