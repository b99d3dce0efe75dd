/*
 * Holds a journal's lines in two parallel stores, the typed texts in `dependencyInputs` and the
 * accounts with their details in `lines`, where one index means the same line in both. Adding,
 * removing or finishing an edit recomputes the two side totals from the texts and bumps
 * `lineRefresh`. Building the voucher recomputes them once more, refuses an unbalanced one, and
 * merges the texts' sides into the body that is sent.
 */
#include "app/modules/vouchers/add_journal/controllers/add_journal_controller.h"

#include "app/platform/toasts.h"

namespace kemora {

namespace {}  // namespace

AddJournalController::AddJournalController(QObject* parent)
    : VoucherForm(QStringLiteral("journal"),
                  {voucherLineKey(VoucherLineText::type), voucherLineKey(VoucherLineText::account),
                   voucherLineKey(VoucherLineText::amount), voucherLineKey(VoucherLineText::narration)},
                  {QStringLiteral("typeDropDownFocusNode"), QStringLiteral("dropdownInputFocusNode"),
                   QStringLiteral("amountInputFocusNode"), QStringLiteral("narrationInputFocusNode")},
                  parent) {
    // The entry row starts as a debit, so a line can be added without touching the side list.
    voucherText(staticInputs, VoucherLineText::type).setText(kDebit);
}

QStringList AddJournalController::getPermissions(bool editing) const {
    return editing ? QStringList{QStringLiteral("Edit All Vouchers"), QStringLiteral("Edit Journals")}
                   : QStringList{QStringLiteral("Add All Vouchers"), QStringLiteral("Add Journals")};
}

QString AddJournalController::savedMessage(bool edit) const {
    return edit ? QStringLiteral("Journal Voucher has been updated") : QStringLiteral("Journal Voucher has been saved");
}

// Expects empty stores, as it appends without clearing. The texts go in before the line, so a
// listener on `lines` finds them in place when it reads the same index.
void AddJournalController::loadLines(const VoucherModel& stored) {
    for (const TransactionModel& s : stored.transactionLines.value_or(QList<TransactionModel>{})) {
        // The stored amount as it is: only what the screens show is rounded.
        dependencyInputs.append(
            {{voucherLineKey(VoucherLineText::type), s.type.value_or(kDebit)},
             {voucherLineKey(VoucherLineText::account), s.to ? s.to->name.value_or(QString()) : QString()},
             {voucherLineKey(VoucherLineText::amount), shortestText(s.amount.value_or(0.0))},
             {voucherLineKey(VoucherLineText::narration), s.narration.value_or(QString())}});
        // Carries over just what the texts cannot hold. Name, side and `from` are filled in again
        // when the voucher is built.
        TransactionModel line;
        line.to = s.to;
        line.isBbbmEnabled = s.isBbbmEnabled;
        line.bbbmLines = s.bbbmLines;
        line.costCentreLines = s.costCentreLines;
        lines.append(line);
    }
    getTotalAmountsHandler();
}

void AddJournalController::addNewLinetHandler() {
    // A refused entry adds nothing, so the totals stay as they are.
    if (appendEntryLine()) getTotalAmountsHandler();
}

void AddJournalController::removeHandler(int index) {
    VoucherForm::removeHandler(index);
    getTotalAmountsHandler();
}

void AddJournalController::editLinetHandler(int index) {
    if (index < 0 || index >= lines.size()) return;
    // The account comes from `lines` and the amount from the texts. A refusal puts nothing back:
    // the row keeps what was typed and the totals keep their last values.
    if (!lines.at(index).to || !isAmountText(voucherValue(dependencyInputs, VoucherLineText::amount, index))) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a account and amount"));
        return;
    }
    getTotalAmountsHandler();
}

voucher_model::JournalTotals AddJournalController::currentTotals() const {
    QList<TransactionModel> sides;
    // Runs over the stored lines; what stands in the entry row is not counted until it is added.
    for (int i = 0; i < dependencyInputs.size(); ++i) {
        TransactionModel t;
        // A line without a side counts as a debit.
        t.type = getItemTypeCredit(i) ? kCredit : kDebit;
        t.amount = amountOf(i);
        sides.append(t);
    }
    return voucher_model::journalTotals(sides);
}

void AddJournalController::getTotalAmountsHandler() {
    const voucher_model::JournalTotals totals = currentTotals();
    // The totals come as whole ten-thousandths: 1,250,000 units become 125.0.
    totalCredit.set(static_cast<double>(totals.creditUnits) / 10000.0);
    totalDebit.set(static_cast<double>(totals.debitUnits) / 10000.0);
    // A new number each time, so rows are told of a change even when both totals come out the
    // same.
    lineRefresh.set(lineRefresh.value() + 1);
}

// False also for an index out of range and for an empty or unknown side, which all count as debit.
bool AddJournalController::getItemTypeCredit(int index) const {
    return index >= 0 && index < dependencyInputs.size() &&
           voucherValue(dependencyInputs, VoucherLineText::type, index) == kCredit;
}

// A negative index means the entry row. For a stored line the totals are left for the finished
// edit or the save to recompute.
void AddJournalController::setLineType(int index, const QString& type) {
    if (index < 0) {
        voucherText(staticInputs, VoucherLineText::type).setText(type);
        return;
    }
    if (index >= dependencyInputs.size()) return;
    voucherText(dependencyInputs, VoucherLineText::type, index).setText(type);
    lineRefresh.set(lineRefresh.value() + 1);
}

// Checks run in order, balance, date, then the lines, and the first failure sets `error` and
// returns nothing.
std::optional<VoucherModel> AddJournalController::buildVoucher(QString* error) {
    // Balanced as the lines stand now, not as the totals were last shown.
    getTotalAmountsHandler();
    if (!currentTotals().balanced()) {
        *error = QStringLiteral("Total Credit and Debit amounts should be equal");
        return std::nullopt;
    }
    const std::optional<QDateTime> date = readDate(dateController.text.value());
    if (!date) {
        *error = QStringLiteral("Please enter a date and time");
        return std::nullopt;
    }
    std::optional<QList<TransactionModel>> body = sentLines(error);
    if (!body) return std::nullopt;
    // The side is looked up by position, so the body must list the lines in the order of the
    // texts.
    for (int i = 0; i < body->size(); ++i) {
        TransactionModel& line = (*body)[i];
        line.name = line.to ? line.to->name.value_or(QString()) : QString();
        line.type = getItemTypeCredit(i) ? kCredit : kDebit;
        // A journal line has one account, given as both ends; its type tells debit from credit.
        line.from = line.to;
        line.isProjectWiseEnabled.reset();
        line.projectLines.clear();
    }
    return sentHead(*date, *body);
}

}  // namespace kemora
