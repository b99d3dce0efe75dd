#include "app/helpers/ledger_helper.h"

#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/transaction_model.h"

namespace kemora::ledger_helpers {

namespace {

// The fixed kinds and the two-sided "payment"/"receipt" rule are the records' own (entrySide);
// only the answer's form and the both-sides case of a transaction line differ here.
template <class Side>
std::optional<bool> answerOf(Side side, Side debit, Side credit) {
    if (side == debit) return false;
    if (side == credit) return true;
    return std::nullopt;
}

bool isPaymentOrReceipt(const QString& kind) {
    return kind == QLatin1String("payment") || kind == QLatin1String("receipt");
}

}  // namespace

std::optional<bool> getTransactionTypeWithTransaction(const transaction_model::TransactionModel& line,
                                                      const QString& accountId) {
    using transaction_model::EntrySide;
    const QString kind = line.type.value_or(QString());
    if (isPaymentOrReceipt(kind) && !accountId.isEmpty() && line.to && line.to->id == accountId && line.from &&
        line.from->id == accountId) {
        return std::nullopt;
    }
    return answerOf(transaction_model::entrySide(line, accountId), EntrySide::Debit, EntrySide::Credit);
}

std::optional<bool> getTransactionTypeWithAio(const ledger_aio_item_model::LedgerAioItemModel& entry,
                                              const QString& accountId) {
    using ledger_aio_item_model::EntrySide;
    return answerOf(ledger_aio_item_model::entrySide(entry, accountId), EntrySide::Debit, EntrySide::Credit);
}

}  // namespace kemora::ledger_helpers
