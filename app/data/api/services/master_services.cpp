#include "app/data/api/services/master_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using services::announceSuccess;
using services::flagAnswer;
using services::flagSuccess;
using services::kVoucherDeleted;
using services::modelFromData;
using services::pageFromData;
using services::rawData;
using services::withSessionLocation;

QCoro::Task<std::optional<RecordPage<AccountModel>>> MasterServices::searchAccounts(QString locationIds,
                                                                                    QueryParams query) {
    ApiPath path("accounts/search/v2");
    path.query("location", locationIds).query(query);
    co_return co_await services::recordPage<AccountModel>(std::move(path));
}

QCoro::Task<std::optional<QList<AccountModel>>> MasterServices::getAccounts(QueryParams query) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("accounts").query(query));
    co_return co_await services::listFromDataInBackground<AccountModel>(std::move(answer));
}

QCoro::Task<std::optional<AccountModel>> MasterServices::getAccountDetails(QString accountId, QString locationId) {
    if (accountId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("accounts/detail").query("id", accountId).queryIfSet("location", locationId));
    co_return modelFromData<AccountModel>(answer);
}

QCoro::Task<std::optional<AccountModel>> MasterServices::createAccount(QString json, FailText fail) {
    const ApiAnswer answer = co_await ApiReq::post("accounts", json.toUtf8());
    co_return modelFromData<AccountModel>(answer, fail);
}

QCoro::Task<std::optional<AccountModel>> MasterServices::updateAccount(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("accounts", json.toUtf8());
    co_return modelFromData<AccountModel>(answer);
}

QCoro::Task<bool> MasterServices::deleteAccount(QString json) {
    const ApiAnswer answer = co_await ApiReq::del("accounts", json.toUtf8());
    co_return flagSuccess(answer);
}

QCoro::Task<bool> MasterServices::favouriteAccount(QString accountId) {
    if (accountId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("accounts/favourite").segment(accountId));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> MasterServices::accountBatchUpdate(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("accounts/batch/update", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Accounts Batch Update Failed"));
}

QCoro::Task<bool> MasterServices::importAccounts(QString filePath) {
    const ApiAnswer answer = co_await ApiReq::postFormData("accounts/csv", "theCsv", filePath, QString());
    co_return flagSuccess(answer);
}

QCoro::Task<std::optional<QList<AccountGroupModel>>> MasterServices::getAccountGroup() {
    ApiAnswer answer = co_await ApiReq::getRecords("accounts/group");
    co_return co_await services::listFromDataInBackground<AccountGroupModel>(std::move(answer));
}

QCoro::Task<std::optional<bool>> MasterServices::createAccountGroup(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("accounts/group", json.toUtf8());
    // Nothing unless kept: a refusal is no saved group, told once.
    if (!flagAnswer(answer)) co_return std::nullopt;
    co_return true;
}

QCoro::Task<std::optional<bool>> MasterServices::updateAccountGroup(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("accounts/group", json.toUtf8());
    // Nothing unless kept: a refusal is no saved group, told once.
    if (!flagAnswer(answer)) co_return std::nullopt;
    co_return true;
}

QCoro::Task<std::optional<QJsonValue>> MasterServices::getLedgerData(QString accountId, QueryParams query) {
    if (accountId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("ledger").segment(accountId).query(query));
    co_return rawData(answer);
}

QCoro::Task<std::optional<QList<LedgerAioItemModel>>> MasterServices::getLedgerAio(QString accountId,
                                                                                    QueryParams query) {
    if (accountId.isEmpty()) co_return std::nullopt;
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("ledger/aio").segment(accountId).query(query));
    co_return co_await services::listFromDataInBackground<LedgerAioItemModel>(std::move(answer));
}

QCoro::Task<std::optional<RecordPage<VoucherModel>>> MasterServices::getPaymentVouchersV2(QueryParams query) {
    co_return co_await services::recordPage<VoucherModel>(withSessionLocation(ApiPath("payment/search").query(query)));
}

QCoro::Task<std::optional<VoucherModel>> MasterServices::getVoucherDetails(QString voucherId) {
    if (voucherId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(withSessionLocation(ApiPath("payment/detail").segment(voucherId)));
    co_return modelFromData<VoucherModel>(answer);
}

QCoro::Task<bool> MasterServices::postPaymentVoucher(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("payment", json.toUtf8());
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::patchPaymentVoucher(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("payment", json.toUtf8());
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::postReceiptVoucher(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("receipt", json.toUtf8());
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::patchReceiptVoucher(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("receipt", json.toUtf8());
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::postJournalVoucher(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("journal", json.toUtf8());
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::updateJournalVoucher(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("journal", json.toUtf8());
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::deleteJournalVoucher(QString json) {
    const ApiAnswer answer = co_await ApiReq::del("journal", json.toUtf8());
    co_return announceSuccess(answer, kVoucherDeleted);
}

QCoro::Task<bool> MasterServices::deleteReceiptVoucher(QString json) {
    const ApiAnswer answer = co_await ApiReq::del("receipt", json.toUtf8());
    co_return announceSuccess(answer, kVoucherDeleted);
}

QCoro::Task<std::optional<QList<LedgerAioItemModel>>> MasterServices::getVouchersForBbmSettlement(QString accountId,
                                                                                                  QString kind) {
    if (accountId.isEmpty()) co_return std::nullopt;
    ApiAnswer answer =
        co_await ApiReq::getRecords(ApiPath("accounts/bbm/get-vouchers").segment(accountId).query("type", kind));
    co_return co_await services::listFromDataInBackground<LedgerAioItemModel>(std::move(answer));
}

QCoro::Task<bool> MasterServices::postBbmSettlementVoucher(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("accounts/bbm/create-voucher", json.toUtf8());
    co_return flagSuccess(answer);
}

QCoro::Task<std::optional<QList<StockTransferModel>>> MasterServices::getStockTransfer() {
    ApiAnswer answer = co_await ApiReq::getRecords("stockTransfer?");
    co_return co_await services::listFromDataInBackground<StockTransferModel>(std::move(answer));
}

QCoro::Task<bool> MasterServices::newStockTransfer(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("stockTransfer", json.toUtf8());
    co_return flagSuccess(answer);
}

QCoro::Task<bool> MasterServices::updateStockTransfer(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("stockTransfer", json.toUtf8());
    co_return flagSuccess(answer);
}

QCoro::Task<bool> MasterServices::deleteStockTransfer(QString json) {
    const ApiAnswer answer = co_await ApiReq::del("stockTransfer", json.toUtf8());
    co_return announceSuccess(answer, kVoucherDeleted);
}

}  // namespace kemora
