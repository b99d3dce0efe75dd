/*
 * Manages price groups and two kinds of voucher, physical stock and stock journal, over the
 * "inventory" routes. The voucher kinds run in parallel: a page by location, a record by id,
 * create, update and delete, with the route and the model differing. Ids go in the path, and a
 * method given an empty one ends before any request. Creates and updates end in flagAnswer, where
 * an answer without "success" counts as done; voucher deletes end in announceSuccess, which tells
 * the user.
 */
#include "app/data/api/services/inventory_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

namespace {

// The three values are all QStrings, so a swapped pair still compiles: the order is page size,
// location, page number. "20", "L1", "2" becomes pageNo 2, limit 20, location L1.
ApiPath voucherPage(ApiPath path, const QString& pageSize, const QString& locationId, const QString& pageNo) {
    path.query("pageNo", pageNo).query("limit", pageSize).query("location", locationId);
    return path;
}

}  // namespace

QCoro::Task<std::optional<QList<PriceGroupModel>>> InventoryServices::getAllPriceGroup() {
    // The background list reader takes the answer over by move, so nothing may read it after the
    // next line.
    ApiAnswer answer = co_await ApiReq::getRecords("inventory/price-groups/get/all");
    co_return co_await services::listFromDataInBackground<PriceGroupModel>(std::move(answer));
}

QCoro::Task<bool> InventoryServices::addPriceGroup(const PriceGroupModel& priceGroup) {
    const ApiAnswer answer = co_await ApiReq::post("inventory/price-groups/create", jsonBody(priceGroup));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> InventoryServices::updatePriceGroup(QString priceGroupId, const PriceGroupModel& priceGroup) {
    // An empty id gives false without a request or a message.
    if (priceGroupId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("inventory/price-groups/update").segment(priceGroupId), jsonBody(priceGroup));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> InventoryServices::deletePriceGroup(QString priceGroupId) {
    if (priceGroupId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("inventory/price-groups/delete").segment(priceGroupId), QByteArray());
    // The other price group writes pass no text; this one shows its own on every failure.
    co_return flagAnswer(answer, FailText::always("Price Group Delete Failed"));
}

QCoro::Task<std::optional<RecordPage<PhysicalStockVoucher>>> InventoryServices::getStockAdjustmentVouchers(
    QString pageSize, QString locationId, QString pageNo) {
    // The location is the caller's choice; the session's is not added here.
    co_return co_await services::recordPage<PhysicalStockVoucher>(
        ApiPath(voucherPage("inventory/physical-stock-voucher/get/all", pageSize, locationId, pageNo)));
}

QCoro::Task<std::optional<PhysicalStockVoucher>> InventoryServices::getStockAdjustmentVoucherById(QString voucherId) {
    // An empty id yields the same nullopt as a failed read, so the caller cannot tell the two
    // apart.
    if (voucherId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("inventory/physical-stock-voucher/get").segment(voucherId));
    co_return modelFromData<PhysicalStockVoucher>(answer);
}

QCoro::Task<bool> InventoryServices::postStockAdjustmentVoucher(const PhysicalStockVoucher& voucher) {
    // The voucher is turned into JSON before the wait, so the reference is not needed once the
    // request is under way.
    const ApiAnswer answer = co_await ApiReq::post("inventory/physical-stock-voucher/create", jsonBody(voucher));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> InventoryServices::patchStockAdjustmentVoucher(const PhysicalStockVoucher& voucher,
                                                                 QString voucherId) {
    if (voucherId.isEmpty()) co_return false;
    // The id argument picks the voucher to update; the body is the record as jsonBody writes it,
    // just as at creation.
    const ApiAnswer answer = co_await ApiReq::patch(
        ApiPath("inventory/physical-stock-voucher/update").segment(voucherId), jsonBody(voucher));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> InventoryServices::deleteStockAdjustmentVoucher(QString voucherId) {
    if (voucherId.isEmpty()) co_return false;
    // The id in the path is all that is sent; the body is empty.
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("inventory/physical-stock-voucher/delete").segment(voucherId), QByteArray());
    co_return announceSuccess(answer, kVoucherDeleted);
}

QCoro::Task<std::optional<RecordPage<StockJournalVoucherModel>>> InventoryServices::getStockJournalVouchers(
    QString pageSize, QString locationId, QString pageNo) {
    // Paged in the same way as the physical stock vouchers, on its own route.
    co_return co_await services::recordPage<StockJournalVoucherModel>(
        ApiPath(voucherPage("inventory/stock-journal/get/all", pageSize, locationId, pageNo)));
}

QCoro::Task<std::optional<StockJournalVoucherModel>> InventoryServices::getStockJournalVoucherById(QString voucherId) {
    if (voucherId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("inventory/stock-journal/get").segment(voucherId));
    co_return modelFromData<StockJournalVoucherModel>(answer);
}

QCoro::Task<bool> InventoryServices::postStockJournalVoucher(const StockJournalVoucherModel& journal) {
    const ApiAnswer answer = co_await ApiReq::post("inventory/stock-journal/create", jsonBody(journal));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> InventoryServices::patchStockJournalVoucher(const StockJournalVoucherModel& journal,
                                                              QString voucherId) {
    if (voucherId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("inventory/stock-journal/update").segment(voucherId), jsonBody(journal));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> InventoryServices::deleteStockJournalVoucher(QString voucherId) {
    if (voucherId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("inventory/stock-journal/delete").segment(voucherId), QByteArray());
    // The same message as for a deleted physical stock voucher; it appears only when "success" is
    // true.
    co_return announceSuccess(answer, kVoucherDeleted);
}

}  // namespace kemora
