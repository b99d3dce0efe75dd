// Price groups, physical stock vouchers (stock adjustments) and stock journals.
#pragma once

#include "app/data/models/pagination_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/stock_journal_voucher_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

// Declares the calls through which the rest of the program reads and changes price groups, stock
// adjustments and stock journals. Reads resolve to an optional, so a caller has to test for a
// value before using it, and writes resolve to a plain bool. The calls are static coroutines and
// the class keeps no state, so they work without any setup order among them and a result arrives
// when the caller awaits the task.
class InventoryServices {
public:
    InventoryServices() = delete;

    static QCoro::Task<std::optional<QList<PriceGroupModel>>> getAllPriceGroup();
    static QCoro::Task<bool> addPriceGroup(const PriceGroupModel& priceGroup);
    // The id comes first here, while the voucher patches below take the record first and the id
    // last. The model is a reference, which a coroutine does not copy into its frame, so the
    // caller's object must live as long as the task may read it.
    static QCoro::Task<bool> updatePriceGroup(QString priceGroupId, const PriceGroupModel& priceGroup);
    static QCoro::Task<bool> deletePriceGroup(QString priceGroupId);

    // All three arguments are strings in the order size, location, page number, so a swapped pair
    // still compiles. The page number is last, not next to the page size.
    static QCoro::Task<std::optional<RecordPage<PhysicalStockVoucher>>> getStockAdjustmentVouchers(QString pageSize,
                                                                                                   QString locationId,
                                                                                                   QString pageNo);
    static QCoro::Task<std::optional<PhysicalStockVoucher>> getStockAdjustmentVoucherById(QString voucherId);
    static QCoro::Task<bool> postStockAdjustmentVoucher(const PhysicalStockVoucher& voucher);
    static QCoro::Task<bool> patchStockAdjustmentVoucher(const PhysicalStockVoucher& voucher, QString voucherId);
    // Announces "Voucher Has Been Deleted" itself, and only when the server confirms.
    static QCoro::Task<bool> deleteStockAdjustmentVoucher(QString voucherId);

    // Takes size, location and page number in the same order as the stock adjustment list.
    static QCoro::Task<std::optional<RecordPage<StockJournalVoucherModel>>> getStockJournalVouchers(QString pageSize,
                                                                                                    QString locationId,
                                                                                                    QString pageNo);
    static QCoro::Task<std::optional<StockJournalVoucherModel>> getStockJournalVoucherById(QString voucherId);
    static QCoro::Task<bool> postStockJournalVoucher(const StockJournalVoucherModel& journal);
    static QCoro::Task<bool> patchStockJournalVoucher(const StockJournalVoucherModel& journal, QString voucherId);
    static QCoro::Task<bool> deleteStockJournalVoucher(QString voucherId);
};

}  // namespace kemora
