/*
 * Builds, checks, sums and removes the payment lines of the purchase forms. The functions keep no
 * lines themselves: the list belongs to the caller and is passed in. Checks stop at the first
 * failure, show one toast and return false, so a caller only has to give up. The builders fill in
 * who pays (from) and who is paid (to) without checking either.
 */
#include "app/modules/purchases/kit/controllers/purchase_payment_lines.h"

#include "app/data/models/money.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"

#include <cmath>

namespace kemora::purchase_payments {

const RxList<AccountModel>& sessionPaymentAccounts() {
    // Returned by reference, so the empty list must outlive the call; being static, it does.
    // Otherwise the caller gets the controller's own live list, not a copy.
    static const RxList<AccountModel> none;
    Registry& r = Registry::instance();
    return r.isRegistered<AccountsController>() ? r.find<AccountsController>()->paymentAccounts : none;
}

TransactionModel chosenAccountLine(const AccountModel& account, const QString& type, const AccountModel& supplier) {
    TransactionModel line;
    line.name = account.name;
    line.type = type;
    // Zero is a placeholder that lineReady() refuses until an amount is typed.
    line.amount = 0.0;
    line.from = account;
    line.to = supplier;
    return line;
}

TransactionModel multiPayLine(const QString& accountId, const QString& accountName, double amount,
                              const AccountModel& supplier) {
    TransactionModel line;
    line.name = accountName;
    line.type = QStringLiteral("expensePurchase");
    line.amount = amount;
    AccountModel from;
    // The account's name decides, by exact match. For an advance the passed accountId is ignored,
    // and from and to both carry the supplier's id.
    from.id = accountName == "Advance Balance" ? supplier.id : std::optional<QString>(accountId);
    line.from = from;
    line.to = supplier;
    return line;
}

TransactionModel quickSaveLine(bool cash, const QString& accountId, double amount, const AccountModel& supplier) {
    TransactionModel line;
    line.name = cash ? QStringLiteral("Cash Purchase") : QStringLiteral("Bank Purchase");
    line.type = QStringLiteral("expensePurchase");
    line.amount = amount;
    AccountModel from;
    from.id = accountId;
    line.from = from;
    line.to = supplier;
    return line;
}

bool supplierChosen(const AccountModel& supplier) {
    if (supplier.id && !supplier.id->isEmpty()) return true;
    snackbarV2(AlertType::error, QStringLiteral("Please select a supplier first"));
    return false;
}

bool lineReady(const TransactionModel& line) {
    const bool hasAccount = line.from && line.from->id && !line.from->id->isEmpty();
    // An unset, zero or negative amount fails, as does a missing or empty account id.
    if (hasAccount && line.amount && *line.amount > 0) return true;
    snackbarV2(AlertType::error, QStringLiteral("Select Payment Account and Enter Amount First"));
    return false;
}

bool quickSaveAllowed(bool cash, bool bank, const AccountModel& supplier, const RxList<TransactionModel>& lines,
                      const QString& defaultAccount) {
    if (!supplierChosen(supplier)) return false;
    // A save that is neither cash nor bank adds no line, so existing lines and a missing default
    // account do not matter; the supplier is required in every case.
    if (!cash && !bank) return true;
    if (!lines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Payment Lines Should Be Empty To Continue"));
        return false;
    }
    if (defaultAccount.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Defaults are not configured yet"));
        return false;
    }
    return true;
}

bool overpaid(double paid, double total, int decimals) {
    // With two decimals, a total of 99.40 rounds up to 100: paying 100.00 passes, 100.01 is too
    // much. Rounding before ceil() keeps floating-point noise such as 100.0000001 from raising the
    // limit to 101, and comparing units avoids the same noise in the result.
    return money::toUnits(paid, decimals) > money::toUnits(std::ceil(money::rounded(total, decimals)), decimals);
}

void tellPurchaseKept(bool editing) {
    AccountsController::reloadPaymentAccounts();
    snackbarV2(AlertType::success, editing ? QStringLiteral("Purchase Updated successfully")
                                           : QStringLiteral("Purchase added successfully"));
}

double sumOfAmounts(const RxList<TransactionModel>& lines, double start) {
    double sum = start;
    // A line without an amount adds 0: a start of 50 with 20, unset and 30 gives 100.
    for (const TransactionModel& t : lines) sum += t.amount.value_or(0.0);
    return sum;
}

bool removeLine(RxList<TransactionModel>& lines, int index) {
    // An index outside the list is refused without a toast; only a voucher's own payment is
    // explained to the user.
    if (index < 0 || index >= lines.size()) return false;
    if (lines.at(index).isChild.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("Removing BBM Voucher Payments are not allowed"));
        return false;
    }
    lines.removeAt(index);
    return true;
}

}  // namespace kemora::purchase_payments
