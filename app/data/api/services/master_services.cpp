/*
 * Carries the requests for accounts, groups, ledgers, vouchers, settlements and stock transfers. A
 * call builds its path or body, awaits the REST client and hands the answer to a shared helper,
 * which gives a model, list, page or bool. Longer lists are moved into a background parser, while
 * single records are read in place. Record bodies come from the models' own writers or from the
 * two local builders, which shape what the account and group forms send. Nothing is kept between
 * calls, so a screen that needs fresh data after a save has to ask again.
 */
#include "app/data/api/services/master_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/json_text.h"

namespace kemora {

using services::announceSuccess;
using services::flagAnswer;
using services::flagSuccess;
using services::kVoucherDeleted;
using services::modelFromData;
using services::pageFromData;
using services::rawData;
using services::withSessionLocation;

namespace {

// Starts from the record's own JSON text and parses it back, so that single keys can be replaced
// without repeating the record's field list. Going through QJsonObject also sorts the keys, which
// is why the result differs in order from the plain accountModelToJson text.
QByteArray accountBody(const MasterServices::AccountWrite& write) {
    QJsonObject body = QJsonDocument::fromJson(accountModelToJson(write.account)).object();
    // Replaces the text phone that the record's writer makes. The default is null, so a write
    // without a phone sends the key with null; an undefined value would remove the key from the
    // object.
    body[QStringLiteral("phone")] = write.phone;
    // The address is touched when there is a pin code to set or a second line to drop. With
    // pinCode undefined and withAddress2 true it stays exactly as the record wrote it, and no
    // empty address is added if there was none.
    if (!write.pinCode.isUndefined() || !write.withAddress2) {
        QJsonObject address = body.value(QStringLiteral("address")).toObject();
        // Null passes this test and is sent as null, while undefined keeps the record's value.
        // Without the test, assigning undefined would delete the key. For example, pinCode 600001
        // with withAddress2 false gives an address holding that number and no "address2".
        if (!write.pinCode.isUndefined()) address[QStringLiteral("pinCode")] = write.pinCode;
        if (!write.withAddress2) address.remove(QStringLiteral("address2"));
        // toObject returned a copy, so the changes reach the body only through this assignment.
        body[QStringLiteral("address")] = address;
    }
    return services::jsonBody(body);
}

// Written as ordered text because a QJsonObject would sort the keys, putting "description" and
// "isChild" ahead of "name". The keys must keep both this order and this spelling, "parant"
// included.
QByteArray groupBody(const MasterServices::AccountGroupWrite& group) {
    return orderedJsonObjectText({{QStringLiteral("_id"), group.id},
                                  {QStringLiteral("name"), group.name},
                                  {QStringLiteral("description"), group.description},
                                  {QStringLiteral("isChild"), group.isChild},
                                  {QStringLiteral("parant"), group.parentId}});
}

}  // namespace

QCoro::Task<std::optional<RecordPage<AccountModel>>> MasterServices::searchAccounts(QString locationIds,
                                                                                    QueryParams query) {
    ApiPath path("accounts/search/v2");
    // Uses the locations the caller names, not the session's, so a search can span several of
    // them, for example "a,b" for two ids. The path is a named local so it can be filled in steps
    // and then moved into the page reader.
    path.query("location", locationIds).query(query);
    co_return co_await services::recordPage<AccountModel>(std::move(path));
}

QCoro::Task<std::optional<QList<AccountModel>>> MasterServices::getAccounts(QueryParams query) {
    // The answer is not const here, unlike in the single-record calls, because it is moved into
    // the background parser; a const answer could not be moved from.
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("accounts").query(query));
    co_return co_await services::listFromDataInBackground<AccountModel>(std::move(answer));
}

QCoro::Task<std::optional<AccountModel>> MasterServices::getAccountDetails(QString accountId, QString locationId) {
    if (accountId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer =
        co_await ApiReq::get(ApiPath("accounts/detail").query("id", accountId).queryIfSet("location", locationId));
    co_return modelFromData<AccountModel>(answer);
}

// Takes the form's shape, with the phone and pin code replaced by accountBody. The fail text is
// held by value, so it is still there when the answer arrives.
QCoro::Task<std::optional<AccountModel>> MasterServices::createAccount(const AccountWrite& account, FailText fail) {
    const ApiAnswer answer = co_await ApiReq::post("accounts", accountBody(account));
    co_return modelFromData<AccountModel>(answer, fail);
}

QCoro::Task<std::optional<AccountModel>> MasterServices::createAccount(const AccountModel& account, FailText fail) {
    // Sends the writer's text untouched, without the parse and rewrite of accountBody, so the
    // phone stays text and the key order stays the writer's. Changing one overload therefore does
    // not change the other.
    const ApiAnswer answer = co_await ApiReq::post("accounts", accountModelToJson(account));
    co_return modelFromData<AccountModel>(answer, fail);
}

QCoro::Task<std::optional<AccountModel>> MasterServices::updateAccount(const AccountWrite& account) {
    // Uses the same body builder as the create call, and no id is passed apart from the record, so
    // the account to change is known from the body alone.
    const ApiAnswer answer = co_await ApiReq::patch("accounts", accountBody(account));
    co_return modelFromData<AccountModel>(answer);
}

QCoro::Task<bool> MasterServices::deleteAccount(const QString& accountId) {
    const ApiAnswer answer = co_await ApiReq::del("accounts", services::idBody(accountId));
    co_return flagSuccess(answer);
}

// The request is a GET, yet it changes data: the mark is flipped, so a second call for the same
// account undoes the first. Do not repeat it as if it were a read.
QCoro::Task<bool> MasterServices::favouriteAccount(QString accountId) {
    if (accountId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("accounts/favourite").segment(accountId));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> MasterServices::accountBatchUpdate(const AccountBatch& batch) {
    // The order written here does not reach the server, as QJsonObject sorts its keys: "_id",
    // "group", "locations". "_id" holds an array even for a single account.
    const QJsonObject body{{QStringLiteral("_id"), QJsonArray::fromStringList(batch.accountIds)},
                           {QStringLiteral("locations"), QJsonArray::fromStringList(batch.locationIds)},
                           {QStringLiteral("group"), batch.groupId}};
    const ApiAnswer answer = co_await ApiReq::patch("accounts/batch/update", services::jsonBody(body));
    co_return flagAnswer(answer, FailText::always("Accounts Batch Update Failed"));
}

QCoro::Task<bool> MasterServices::importAccounts(QString filePath) {
    // "theCsv" is the form field that carries the file. The last argument, which the media upload
    // fills with JSON text, is left empty.
    const ApiAnswer answer = co_await ApiReq::postFormData("accounts/csv", "theCsv", filePath, QString());
    co_return flagSuccess(answer);
}

QCoro::Task<std::optional<QList<AccountGroupModel>>> MasterServices::getAccountGroup() {
    ApiAnswer answer = co_await ApiReq::getRecords("accounts/group");
    co_return co_await services::listFromDataInBackground<AccountGroupModel>(std::move(answer));
}

// The optional never holds false: it is either true or empty. A caller can therefore test just for
// a value, and a refusal and a missing answer look the same to it.
QCoro::Task<std::optional<bool>> MasterServices::createAccountGroup(const AccountGroupWrite& group) {
    const ApiAnswer answer = co_await ApiReq::post("accounts/group", groupBody(group));
    // Nothing unless kept: a refusal is no saved group, told once.
    if (!flagAnswer(answer)) co_return std::nullopt;
    co_return true;
}

QCoro::Task<std::optional<bool>> MasterServices::updateAccountGroup(const AccountGroupWrite& group) {
    const ApiAnswer answer = co_await ApiReq::patch("accounts/group", groupBody(group));
    // Nothing unless kept: a refusal is no saved group, told once.
    if (!flagAnswer(answer)) co_return std::nullopt;
    co_return true;
}

// Hands back the raw JSON value instead of a model, so the caller has to check its shape. An empty
// account id gives nothing without a request.
QCoro::Task<std::optional<QJsonValue>> MasterServices::getLedgerData(QString accountId, QueryParams query) {
    if (accountId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("ledger").segment(accountId).query(query));
    co_return rawData(answer);
}

QCoro::Task<std::optional<QList<LedgerAioItemModel>>> MasterServices::getLedgerAio(QString accountId,
                                                                                   QueryParams query) {
    if (accountId.isEmpty()) co_return std::nullopt;
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("ledger/aio").segment(accountId).query(query));
    // Parsed in the background into the same item type that the settlement list uses, so a change
    // to that model affects both.
    co_return co_await services::listFromDataInBackground<LedgerAioItemModel>(std::move(answer));
}

QCoro::Task<std::optional<RecordPage<VoucherModel>>> MasterServices::getPaymentVouchersV2(QueryParams query) {
    // Adds the session's location to the caller's query, unlike the account search, where the
    // caller names the locations.
    co_return co_await services::recordPage<VoucherModel>(withSessionLocation(ApiPath("payment/search").query(query)));
}

QCoro::Task<std::optional<VoucherModel>> MasterServices::getVoucherDetails(QString voucherId) {
    if (voucherId.isEmpty()) co_return std::nullopt;
    // The session's location is added to the detail request too, as it is for the list.
    const ApiAnswer answer = co_await ApiReq::get(withSessionLocation(ApiPath("payment/detail").segment(voucherId)));
    co_return modelFromData<VoucherModel>(answer);
}

QCoro::Task<bool> MasterServices::postPaymentVoucher(const VoucherModel& voucher) {
    // Payment, receipt and journal saves share one model and one writer and differ in the
    // endpoint, so calling the method of the wrong kind still compiles and sends a well-formed
    // voucher.
    const ApiAnswer answer = co_await ApiReq::post("payment", voucherModelToJson(voucher));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::patchPaymentVoucher(const VoucherModel& voucher) {
    // The patches pass no separate id, so the voucher must carry its own, in contrast to updates
    // that put the id in the path.
    const ApiAnswer answer = co_await ApiReq::patch("payment", voucherModelToJson(voucher));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::postReceiptVoucher(const VoucherModel& voucher) {
    const ApiAnswer answer = co_await ApiReq::post("receipt", voucherModelToJson(voucher));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::patchReceiptVoucher(const VoucherModel& voucher) {
    const ApiAnswer answer = co_await ApiReq::patch("receipt", voucherModelToJson(voucher));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::postJournalVoucher(const VoucherModel& voucher) {
    const ApiAnswer answer = co_await ApiReq::post("journal", voucherModelToJson(voucher));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::updateJournalVoucher(const VoucherModel& voucher) {
    const ApiAnswer answer = co_await ApiReq::patch("journal", voucherModelToJson(voucher));
    co_return flagAnswer(answer);
}

QCoro::Task<bool> MasterServices::deleteJournalVoucher(const QString& voucherId) {
    // The id travels in the body and the path is the bare endpoint. The text is built before the
    // wait, so the caller's id reference is not read afterwards.
    const ApiAnswer answer = co_await ApiReq::del("journal", services::idBody(voucherId));
    co_return announceSuccess(answer, kVoucherDeleted);
}

QCoro::Task<bool> MasterServices::deleteReceiptVoucher(const QString& voucherId) {
    // Serves payment vouchers as well, so a change to this endpoint or its message affects both
    // kinds.
    const ApiAnswer answer = co_await ApiReq::del("receipt", services::idBody(voucherId));
    co_return announceSuccess(answer, kVoucherDeleted);
}

QCoro::Task<std::optional<QList<LedgerAioItemModel>>> MasterServices::getVouchersForBbmSettlement(QString accountId,
                                                                                                  QString kind) {
    if (accountId.isEmpty()) co_return std::nullopt;
    ApiAnswer answer =
        co_await ApiReq::getRecords(ApiPath("accounts/bbm/get-vouchers").segment(accountId).query("type", kind));
    co_return co_await services::listFromDataInBackground<LedgerAioItemModel>(std::move(answer));
}

QCoro::Task<bool> MasterServices::postBbmSettlementVoucher(const BbmSettlementModel& settlement) {
    const ApiAnswer answer = co_await ApiReq::post("accounts/bbm/create-voucher", services::jsonBody(settlement));
    co_return flagSuccess(answer);
}

// Takes no filter or page, so the whole list comes back as one answer, which is parsed in the
// background.
QCoro::Task<std::optional<QList<StockTransferModel>>> MasterServices::getStockTransfer() {
    ApiAnswer answer = co_await ApiReq::getRecords("stockTransfer?");
    co_return co_await services::listFromDataInBackground<StockTransferModel>(std::move(answer));
}

QCoro::Task<bool> MasterServices::newStockTransfer(const StockTransferModel& transfer) {
    // Uses the transfer's own writer, as the update does, so a new field in that writer reaches
    // both requests.
    const ApiAnswer answer = co_await ApiReq::post("stockTransfer", stockTransferModelToJson(transfer));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> MasterServices::updateStockTransfer(const StockTransferModel& transfer) {
    const ApiAnswer answer = co_await ApiReq::patch("stockTransfer", stockTransferModelToJson(transfer));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> MasterServices::deleteStockTransfer(const QString& transferId) {
    const ApiAnswer answer = co_await ApiReq::del("stockTransfer", services::idBody(transferId));
    // The delete announces its own success with the shared voucher text, whereas creating and
    // updating a transfer pass no success text.
    co_return announceSuccess(answer, kVoucherDeleted);
}

}  // namespace kemora
