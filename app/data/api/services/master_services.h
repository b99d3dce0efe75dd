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
    // `fail`: the screen's own text for a failure the server does not explain.
    static QCoro::Task<std::optional<AccountModel>> createAccount(QString json, FailText fail = {});
    static QCoro::Task<std::optional<AccountModel>> updateAccount(QString json);
    // `json` is {"_id": account id}.
    static QCoro::Task<bool> deleteAccount(QString json);
    // Toggles the favourite mark on the server.
    static QCoro::Task<bool> favouriteAccount(QString accountId);
    static QCoro::Task<bool> accountBatchUpdate(QString json);
    static QCoro::Task<bool> importAccounts(QString filePath);
    static QCoro::Task<std::optional<QList<AccountGroupModel>>> getAccountGroup();
    // True on an answer, nothing without one.
    static QCoro::Task<std::optional<bool>> createAccountGroup(QString json);
    static QCoro::Task<std::optional<bool>> updateAccountGroup(QString json);

    // Ledgers: `query` holds "from", "to" (and for the ledger map "location" and "expanded").
    static QCoro::Task<std::optional<QJsonValue>> getLedgerData(QString accountId, QueryParams query);
    static QCoro::Task<std::optional<QList<LedgerAioItemModel>>> getLedgerAio(QString accountId, QueryParams query);

    // Vouchers of all three kinds, told apart by the query's "voucherType".
    static QCoro::Task<std::optional<RecordPage<VoucherModel>>> getPaymentVouchersV2(QueryParams query);
    static QCoro::Task<std::optional<VoucherModel>> getVoucherDetails(QString voucherId);
    static QCoro::Task<bool> postPaymentVoucher(QString json);
    static QCoro::Task<bool> patchPaymentVoucher(QString json);
    static QCoro::Task<bool> postReceiptVoucher(QString json);
    static QCoro::Task<bool> patchReceiptVoucher(QString json);
    static QCoro::Task<bool> postJournalVoucher(QString json);
    static QCoro::Task<bool> updateJournalVoucher(QString json);
    // The deletes ({"_id": voucher id}) tell "Voucher Has Been Deleted" only when "success" is true;
    // payment vouchers are deleted through deleteReceiptVoucher.
    static QCoro::Task<bool> deleteJournalVoucher(QString json);
    static QCoro::Task<bool> deleteReceiptVoucher(QString json);

    // Bill-by-bill settlement: `kind` is "Sales", "Purchases" or "Expense Purchases".
    static QCoro::Task<std::optional<QList<LedgerAioItemModel>>> getVouchersForBbmSettlement(QString accountId,
                                                                                             QString kind);
    static QCoro::Task<bool> postBbmSettlementVoucher(QString json);

    // Stock transfers.
    static QCoro::Task<std::optional<QList<StockTransferModel>>> getStockTransfer();
    static QCoro::Task<bool> newStockTransfer(QString json);
    static QCoro::Task<bool> updateStockTransfer(QString json);
    static QCoro::Task<bool> deleteStockTransfer(QString json);
};

}  // namespace kemora
