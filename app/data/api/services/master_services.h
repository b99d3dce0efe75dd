// Accounts, account groups, the two ledger views, payment, receipt and journal vouchers,
// bill-by-bill settlements and stock transfers.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/api/services/fail_text.h"
#include "app/data/models/account_group_model.h"
#include "app/data/models/account_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/data/models/voucher_model.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kemora {

class MasterServices {
public:
    MasterServices() = delete;

    // Accounts. `locationIds` is one id or several joined by ","; the page's "docs" are accounts.
    static QCoro::Task<std::optional<RecordPage<AccountModel>>> searchAccounts(QString locationIds, QueryParams query);
    static QCoro::Task<std::optional<QList<AccountModel>>> getAccounts(QueryParams query);
    // `locationId`: the balance asked is the account's at that location (every location when empty).
    static QCoro::Task<std::optional<AccountModel>> getAccountDetails(QString accountId, QString locationId = {});
    // An account as the account form and the counters' quick customers send it: every key of the
    // record as its writer makes it, sorted, with "phone" a number (the record keeps a phone as
    // text): the form's is a double, the counters' an integer, null when there is none.
    struct AccountWrite {
        AccountModel account;
        QJsonValue phone = QJsonValue::Null;
        // The address's "pinCode" over the record's, as the counters read it (an integer, null when
        // empty); undefined: as the record writes it.
        QJsonValue pinCode = QJsonValue::Undefined;
        // The cart's quick customer has always sent its address without a second line ("address2").
        bool withAddress2 = true;
    };
    // `fail`: the screen's own text for a failure the server does not explain.
    static QCoro::Task<std::optional<AccountModel>> createAccount(const AccountWrite& account, FailText fail = {});
    // The record as its own writer makes it, in the writer's key order (the phone as text).
    static QCoro::Task<std::optional<AccountModel>> createAccount(const AccountModel& account, FailText fail = {});
    static QCoro::Task<std::optional<AccountModel>> updateAccount(const AccountWrite& account);
    // Sends {"_id": account id}.
    static QCoro::Task<bool> deleteAccount(const QString& accountId);
    // Toggles the favourite mark on the server.
    static QCoro::Task<bool> favouriteAccount(QString accountId);
    // Moves the accounts to a group and locations: {"_id": [ids], "group": group id, "locations": [ids]}.
    struct AccountBatch {
        QStringList accountIds;
        QStringList locationIds;
        QString groupId;
    };
    static QCoro::Task<bool> accountBatchUpdate(const AccountBatch& batch);
    static QCoro::Task<bool> importAccounts(QString filePath);
    static QCoro::Task<std::optional<QList<AccountGroupModel>>> getAccountGroup();
    // A group as its form sends it, keys in this order (the server has always had them so):
    // {"_id", "name", "description", "isChild", "parant": the parent's id, empty for a child}.
    struct AccountGroupWrite {
        QString id;  // empty for a new group
        QString name;
        QString description;
        bool isChild = true;
        QString parentId;
    };
    // True on an answer, nothing without one.
    static QCoro::Task<std::optional<bool>> createAccountGroup(const AccountGroupWrite& group);
    static QCoro::Task<std::optional<bool>> updateAccountGroup(const AccountGroupWrite& group);

    // Ledgers: `query` holds "from", "to" (and for the ledger map "location" and "expanded").
    static QCoro::Task<std::optional<QJsonValue>> getLedgerData(QString accountId, QueryParams query);
    static QCoro::Task<std::optional<QList<LedgerAioItemModel>>> getLedgerAio(QString accountId, QueryParams query);

    // Vouchers of all three kinds, told apart by the query's "voucherType".
    static QCoro::Task<std::optional<RecordPage<VoucherModel>>> getPaymentVouchersV2(QueryParams query);
    static QCoro::Task<std::optional<VoucherModel>> getVoucherDetails(QString voucherId);
    // A voucher goes as voucherModelToJson writes it.
    static QCoro::Task<bool> postPaymentVoucher(const VoucherModel& voucher);
    static QCoro::Task<bool> patchPaymentVoucher(const VoucherModel& voucher);
    static QCoro::Task<bool> postReceiptVoucher(const VoucherModel& voucher);
    static QCoro::Task<bool> patchReceiptVoucher(const VoucherModel& voucher);
    static QCoro::Task<bool> postJournalVoucher(const VoucherModel& voucher);
    static QCoro::Task<bool> updateJournalVoucher(const VoucherModel& voucher);
    // The deletes ({"_id": voucher id}) tell "Voucher Has Been Deleted" only when "success" is true;
    // payment vouchers are deleted through deleteReceiptVoucher.
    static QCoro::Task<bool> deleteJournalVoucher(const QString& voucherId);
    static QCoro::Task<bool> deleteReceiptVoucher(const QString& voucherId);

    // Bill-by-bill settlement: `kind` is "Sales", "Purchases" or "Expense Purchases".
    static QCoro::Task<std::optional<QList<LedgerAioItemModel>>> getVouchersForBbmSettlement(QString accountId,
                                                                                             QString kind);
    static QCoro::Task<bool> postBbmSettlementVoucher(const BbmSettlementModel& settlement);

    // Stock transfers.
    static QCoro::Task<std::optional<QList<StockTransferModel>>> getStockTransfer();
    // A transfer goes as stockTransferModelToJson writes it; the delete sends {"_id": transfer id}.
    static QCoro::Task<bool> newStockTransfer(const StockTransferModel& transfer);
    static QCoro::Task<bool> updateStockTransfer(const StockTransferModel& transfer);
    static QCoro::Task<bool> deleteStockTransfer(const QString& transferId);
};

}  // namespace kemora
