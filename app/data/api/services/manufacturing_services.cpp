/*
 * Reads and writes bills of materials and production vouchers over REST. Both lists are fetched
 * through the shared page reader, and the saves and the delete pass their answer to one success
 * check that yields the bool. Updates and the delete put the id in the path and stop early when it
 * is empty; creates have no id to check.
 */
#include "app/data/api/services/manufacturing_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using services::announceSuccess;
using services::pageFromData;

QCoro::Task<std::optional<RecordPage<BillOfMaterialModel>>> ManufacturingServices::getBoms() {
    // The path is fixed and the method takes no arguments, so a caller cannot choose a page or a
    // filter here.
    co_return co_await services::recordPage<BillOfMaterialModel>(ApiPath("manufacturing/bom/get/all?"));
}

QCoro::Task<bool> ManufacturingServices::createBom(const BillOfMaterialModel& bill) {
    const ApiAnswer answer = co_await ApiReq::post("manufacturing/bom/create", services::jsonBody(bill));
    // The success text is passed as an empty string, unlike the voucher deletes in the master
    // services, which pass one to announce.
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> ManufacturingServices::updateBom(const BillOfMaterialModel& bill, QString billId) {
    if (billId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("manufacturing/bom/update").segment(billId), services::jsonBody(bill));
    co_return announceSuccess(answer, QString());
}

QCoro::Task<std::optional<RecordPage<ProductionVoucherModel>>> ManufacturingServices::getVouchers() {
    co_return co_await services::recordPage<ProductionVoucherModel>(ApiPath("manufacturing/voucher/get/all?"));
}

QCoro::Task<bool> ManufacturingServices::createVoucher(const ProductionVoucherModel& voucher) {
    const ApiAnswer answer = co_await ApiReq::post("manufacturing/voucher/create", services::jsonBody(voucher));
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> ManufacturingServices::updateVoucher(const ProductionVoucherModel& voucher, QString voucherId) {
    // Returns false before the voucher is serialised or sent, so a false result does not by itself
    // mean that the server refused the save.
    if (voucherId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("manufacturing/voucher/update").segment(voucherId), services::jsonBody(voucher));
    co_return announceSuccess(answer, QString());
}

QCoro::Task<bool> ManufacturingServices::deleteVoucher(QString voucherId) {
    if (voucherId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("manufacturing/voucher/delete").segment(voucherId), QByteArray());
    // False covers both a refusal and a request without an answer; the caller gets no reason in
    // the result, since the user has been told by then.
    co_return announceSuccess(answer, QString());
}

}  // namespace kemora
