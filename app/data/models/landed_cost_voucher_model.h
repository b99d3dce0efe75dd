// Landed cost vouchers: extra charges spread over the items of chosen purchases; expense categories.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/record.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QStringList>

namespace kemora::landed_cost_voucher_model {

// A chosen purchase.
struct VoucherLine {
    std::optional<QString> voucherId;
    std::optional<QString> voucherNo;
    std::optional<QString> voucherType;    // "Purchase Invoice"
    Box<PurchaseModel> purchaseVoucherId;  // the whole purchase, despite the key's name
    std::optional<QString> accountId;
    std::optional<double> amount;
    std::optional<QString> narration;

    KEMORA_RECORD(VoucherLine);
};

// A purchased item with its share of the charges.
struct ItemLine {
    Box<ProductModel> product;
    QStringList variations;  // ids of the purchase line's batches
    std::optional<double> quantity;
    std::optional<double> purchasePriceExc;
    std::optional<double> addCharges;  // per unit
    std::optional<double> landedCost;  // purchasePriceExc + addCharges

    KEMORA_RECORD(ItemLine);
};

struct LandedCostVoucherModel {
    std::optional<QString> id;
    std::optional<QString> location;
    std::optional<QDateTime> date;
    std::optional<QString> voucherNo;
    std::optional<QString> voucherSeries;
    std::optional<QString> narration;
    std::optional<double> finalTotal;
    Box<UserModel> addedBy;
    std::optional<QString> amountDistributionMethod;  // "Quantity", "Amount" or "Manual"
    QList<VoucherLine> voucherLines;
    QList<ItemLine> itemLines;
    QList<TransactionModel> sundryLines;  // the charges
    std::optional<double> totalItems;
    std::optional<double> totalQty;

    KEMORA_RECORD(LandedCostVoucherModel);
};

QList<LandedCostVoucherModel> landedCostVoucherModelFromJson(const QByteArray& text, ReadContext context = {});

// An expense category; only written (the body of the category form).
struct ExpenseCategoryModel {
    QJsonValue id;  // left null by the form
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<bool> isChild;
    Box<AccountModel> parentAccount;
    Box<ExpenseCategoryModel> parentCategory;

    KEMORA_RECORD(ExpenseCategoryModel);
};

QByteArray expenseCategoryModelToJson(const ExpenseCategoryModel& category);

// The record type of the expense list, which nothing fills: whatever comes is kept as it came.
struct ExpenseModel {
    KEMORA_RECORD(ExpenseModel);
};

// ---- computations ---------------------------------------------------------------------------------

// Sets each line's "addCharges" per unit from the total charges: by "Quantity" each line's share is
// in proportion to its units, by "Amount" to its value (quantity × price); "Manual" (or any other
// method) keeps the charges entered. Then "landedCost" = price + charge per unit. The lines' shares
// (charge per unit × quantity) are whole 1/10,000 units that add up to the charges exactly; the
// charge per unit is the share over the quantity, kept unrounded. With nothing to spread over (zero
// quantities or prices) every share is 0.
void distributeCharges(QList<ItemLine>& lines, const QString& method, double totalCharges);
// The charges booked as expense lines, in 1/10,000 units.
qint64 totalExpenseUnits(const QList<TransactionModel>& sundryLines);
// The additional cost given to the items: each line's share (charge per unit × quantity) rounded
// to 1/10,000 units, then summed.
qint64 totalAdditionalCostUnits(const QList<ItemLine>& lines);
// "Oops! The Total Additional Cost is not equal to Total Expenses" when the two totals differ after
// 4-place rounding; empty when they agree.
QString chargesRefusal(const LandedCostVoucherModel& voucher);

}  // namespace kemora::landed_cost_voucher_model

namespace kemora {
using landed_cost_voucher_model::ExpenseCategoryModel;
using landed_cost_voucher_model::expenseCategoryModelToJson;
using landed_cost_voucher_model::ExpenseModel;
using landed_cost_voucher_model::LandedCostVoucherModel;
using landed_cost_voucher_model::landedCostVoucherModelFromJson;
}  // namespace kemora
