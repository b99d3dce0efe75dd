// The payment lines of the purchase and the expense purchase forms: the lines each form builds for an
// account chosen, an amount paid from the multi-pay page or a quick cash or bank save, their sum, and
// the removal that keeps a voucher's own payments.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/transaction_model.h"
#include "app/platform/rx.h"

#include <QString>

namespace kemora::purchase_payments {

// The cash and bank accounts of the session (none while the accounts are not loaded).
const RxList<AccountModel>& sessionPaymentAccounts();

// A line of `type` from the chosen account to the supplier, its amount still to be typed.
TransactionModel chosenAccountLine(const AccountModel& account, const QString& type, const AccountModel& supplier);

// A line of the multi-pay page: "Advance Balance" is paid from the supplier's own account.
TransactionModel multiPayLine(const QString& accountId, const QString& accountName, double amount,
                              const AccountModel& supplier);

// The one line of a quick save from the default cash or bank account.
TransactionModel quickSaveLine(bool cash, const QString& accountId, double amount, const AccountModel& supplier);

// Whether a supplier is chosen; false after the toast "Please select a supplier first".
bool supplierChosen(const AccountModel& supplier);

// Whether a typed line names the account that pays and carries an amount above zero; false after
// the toast "Select Payment Account and Enter Amount First".
bool lineReady(const TransactionModel& line);

// What a quick save checks before it adds its line: a supplier chosen ("Please select a supplier
// first") and, for a cash or bank save, no payment lines yet and its default account set up
// (`defaultAccount`). False after a toast naming what failed.
bool quickSaveAllowed(bool cash, bool bank, const AccountModel& supplier, const RxList<TransactionModel>& lines,
                      const QString& defaultAccount);

// Whether `paid` goes beyond `total` rounded up to the next whole number, both in `decimals` places:
// a purchase may be paid that much, no further.
bool overpaid(double paid, double total, int decimals);

// A purchase the server kept: its payments moved the balances the payment pickers show, and the
// user is told it was added or (`editing`) updated.
void tellPurchaseKept(bool editing);

// `start` and the amounts of every line, added in that order.
double sumOfAmounts(const RxList<TransactionModel>& lines, double start = 0.0);

// Removes line `index`; a voucher's own payment stays (a toast says so). False when nothing went.
bool removeLine(RxList<TransactionModel>& lines, int index);

}  // namespace kemora::purchase_payments
