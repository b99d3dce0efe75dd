// Whether an entry is a debit or a credit for one account, or neither. The account ledgers, the
// all-in-one ledger, the voucher screens and both template engines ask here.
#pragma once

#include <QString>
#include <optional>

namespace kemora {

namespace transaction_model {
struct TransactionModel;
}
namespace ledger_aio_item_model {
struct LedgerAioItemModel;
}

namespace ledger_helpers {

// true: credit, false: debit, nothing: neither side. Kind words and ids are compared exactly; an
// empty account id names no account.
//
// A voucher or ledger line, by its "type". A "payment" or "receipt" whose two sides are both the
// account moves nothing for it: neither side.
std::optional<bool> getTransactionTypeWithTransaction(const transaction_model::TransactionModel& line,
                                                      const QString& accountId);
// An all-in-one ledger entry, by its "refType" (its "type" is not read). A "payment" or "receipt"
// naming the account on both sides counts from its "to" side: a debit.
std::optional<bool> getTransactionTypeWithAio(const ledger_aio_item_model::LedgerAioItemModel& entry,
                                              const QString& accountId);

}  // namespace ledger_helpers

}  // namespace kemora
