/*
 * Runs the payment and receipt forms on top of VoucherForm. While being edited, a line keeps the
 * other party in `to`, and the cash or bank account is held once for the whole voucher. An added
 * line goes from the entry row through the project split to the bill window; an edited line takes
 * the same path on its stored allocation. The bill window works on pendingDues and
 * dueAmountInputs, two lists matched by position, and its amounts reach the line only through
 * saveDueBillsAmountHandler. On saving, buildVoucher writes both accounts into each line in the
 * direction the kind asks for.
 */
#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"

#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/models/money.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

namespace {

const QString kDueFocusKey = QStringLiteral("amountInputFocusNode");

// Missing fields become empty or zero, so a purchase without a due amount can take no allocation
// unless the edited voucher already pays against it. heldByVoucher stays 0 here;
// getPendingDuesList fills it in.
DueDocument dueDocumentFrom(const PurchaseModel& purchase) {
    DueDocument d;
    d.id = purchase.id.value_or(QString());
    d.number = purchase.voucherNo.value_or(QString());
    d.date = purchase.purchaseDate.value_or(QDateTime());
    d.dueAmount = purchase.dueAmount.value_or(0.0);
    return d;
}

DueDocument dueDocumentFrom(const SaleModel& sale) {
    DueDocument d;
    d.id = sale.id.value_or(QString());
    d.number = sale.invoiceNo.value_or(QString());
    d.date = sale.saleDate.value_or(QDateTime());
    d.dueAmount = sale.dueAmount.value_or(0.0);
    return d;
}

}  // namespace

// VoucherForm builds both the entry row and the added rows from these two key lists, so a snapshot
// of the entry row fits as a new row. Rows of the bill window have an amount only.
PartyVoucherController::PartyVoucherController(QString kind_, QObject* parent)
    : VoucherForm(std::move(kind_),
                  {voucherLineKey(VoucherLineText::account), voucherLineKey(VoucherLineText::amount),
                   voucherLineKey(VoucherLineText::narration)},
                  {QStringLiteral("dropdownInputFocusNode"), QStringLiteral("amountInputFocusNode"),
                   QStringLiteral("narrationInputFocusNode")},
                  parent),
      dueAmountInputs({voucherLineKey(VoucherLineText::amount)}, {kDueFocusKey}) {}

// The empty list is static because a reference is returned: it has to outlive the call when no
// AccountsController is registered.
const RxList<AccountModel>& PartyVoucherController::paymentAccounts() const {
    static const RxList<AccountModel> none;
    Registry& r = Registry::instance();
    return r.isRegistered<AccountsController>() ? r.find<AccountsController>()->paymentAccounts : none;
}

// buildVoucher reads the record, while the text is only what the field shows, so the two are set
// together.
void PartyVoucherController::choosePaymentAccount(const AccountModel& account) {
    selectedPaymentAccount.set(account);
    paymentAccountController.setText(account.name.value_or(QString()));
}

QString PartyVoucherController::routeName() const {
    return isPayment() ? QStringLiteral("/add-payment-voucher") : QStringLiteral("/add-receipt-voucher");
}

// loadArguments looks up the preselected series of a new voucher by this text; an edited voucher
// brings its own series.
QString PartyVoucherController::seriesType() const {
    return isPayment() ? QStringLiteral("Payment Voucher") : QStringLiteral("Receipt Voucher");
}

QString PartyVoucherController::savedMessage(bool edit) const {
    return (isPayment() ? QStringLiteral("Payment Voucher has been ") : QStringLiteral("Receipt Voucher has been ")) +
           (edit ? QStringLiteral("updated") : QStringLiteral("saved"));
}

QStringList PartyVoucherController::getPermissions(bool editing) const {
    const QString own = isPayment() ? QStringLiteral("Payment Vouchers") : QStringLiteral("Receipt Vouchers");
    return editing ? QStringList{QStringLiteral("Edit All Vouchers"), QStringLiteral("Edit ") + own}
                   : QStringList{QStringLiteral("Add All Vouchers"), QStringLiteral("Add ") + own};
}

// Fills the rows by appending, so it expects `lines` and dependencyInputs to be empty. Amount and
// narration live in dependencyInputs, everything else in `lines`, and one index must mean the same
// line in both.
void PartyVoucherController::loadLines(const VoucherModel& stored) {
    const QList<TransactionModel> storedLines = stored.transactionLines.value_or(QList<TransactionModel>{});
    if (!storedLines.isEmpty()) {
        const TransactionModel& first = storedLines.first();
        // The form has one cash or bank account for all lines, so the first stored line decides
        // it: its `from` for a payment, its `to` for a receipt.
        const Box<AccountModel>& cash = isPayment() ? first.from : first.to;
        if (cash) choosePaymentAccount(*cash);
    }
    for (const TransactionModel& s : storedLines) {
        const Box<AccountModel>& party = isPayment() ? s.to : s.from;
        // The stored amount as it is: only what the screens show is rounded.
        dependencyInputs.append(
            {{voucherLineKey(VoucherLineText::account), party ? party->name.value_or(QString()) : QString()},
             {voucherLineKey(VoucherLineText::amount), shortestText(s.amount.value_or(0.0))},
             {voucherLineKey(VoucherLineText::narration), s.narration.value_or(QString())}});
        TransactionModel line;
        // The party goes into `to` for both kinds, the same shape appendEntryLine gives a new
        // line, so the form's other steps need no case by kind. buildVoucher turns receipts round
        // again.
        line.to = party;
        line.isBbbmEnabled = s.isBbbmEnabled;
        line.bbbmLines = s.bbbmLines;
        line.isProjectWiseEnabled = s.isProjectWiseEnabled;
        line.projectLines = s.projectLines;
        line.costCentreLines = s.costCentreLines;
        lines.append(line);
    }
    lineRefresh.set(lineRefresh.value() + 1);
}

bool PartyVoucherController::addNewLinetHandler(bool editAdd) {
    // Index and amount are taken before appendEntryLine, which adds the line at this index and
    // then empties the entry row; read afterwards, the amount would be 0.
    const int index = static_cast<int>(lines.size());
    const double amount = amountOf(-1);
    if (!appendEntryLine()) return false;
    const bool billSwitch = SessionState::current() && SessionState::current()->billByBillManagement.value();
    // QCoro tasks start at once and keep running when the task object goes, so the dialogs follow
    // while this method has already returned true.
    auto task = projectHandler(index, editAdd, billSwitch, amount);
    Q_UNUSED(task);
    return true;
}

QCoro::Task<bool> PartyVoucherController::takeProjectSplit(int index, double amount) {
    Q_ASSERT(openProjectSplit);
    // Without a dialog to open there is no split to take, and true lets the bill step go on.
    if (!openProjectSplit || index >= lines.size()) co_return true;
    QPointer<PartyVoucherController> self(this);
    const std::optional<ProjectLines> saved = co_await openProjectSplit(this, lines.at(index).projectLines, amount);
    // While the dialog was open the form may have been destroyed or the line removed, so `self` is
    // tested before any member is touched.
    if (!self || index >= lines.size()) co_return false;
    // A cancelled dialog leaves the line's earlier split as it was and still counts as true, so
    // the bill window opens after a cancel too.
    if (saved) {
        TransactionModel line = lines.at(index);
        line.isProjectWiseEnabled = true;
        line.projectLines = *saved;
        lines.replace(index, line);
    }
    co_return true;
}

QCoro::Task<> PartyVoucherController::projectHandler(int index, bool editAdd, bool billSwitch, double amount) {
    // With editAdd the line is only added, and neither dialog opens.
    if (editAdd) co_return;
    if (!co_await takeProjectSplit(index, amount)) co_return;
    if (billSwitch) co_await bbmHandler(index, editAdd, amount);
}

// Works on a line that is already in the list. It needs an account and a readable amount first,
// because both dialogs divide that amount.
QCoro::Task<> PartyVoucherController::editLinetHandler(int index) {
    if (index < 0 || index >= lines.size()) co_return;
    if (!lines.at(index).to || !isAmountText(voucherValue(dependencyInputs, VoucherLineText::amount, index))) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a account and amount"));
        co_return;
    }
    const double amount = amountOf(index);
    if (!co_await takeProjectSplit(index, amount)) co_return;
    // The line is read again because it may have changed while the split dialog was open;
    // takeProjectSplit has already made sure the index still exists.
    const AccountModel account = lines.at(index).to ? *lines.at(index).to : AccountModel{};
    if (!offersBills(account)) co_return;
    // The window opens on the allocation the line already has, not on a fresh list of open
    // documents, so the lists must be rebuilt before it opens.
    rebuildDues(index);
    co_await openBillByBillWindow(index, account.id.value_or(QString()), amount, false);
}

// ---- bill-by-bill allocation ----

bool PartyVoucherController::offersBills(const AccountModel& account) const {
    // Without a session, or with the switch off, no line is allocated. A receipt then takes an
    // account of any type, a payment only the two sundry types below.
    const SessionState* s = SessionState::current();
    if (!s || !s->billByBillManagement.value()) return false;
    if (!isPayment()) return true;
    const QString type = account.type.value_or(QString());
    return type == QLatin1String("sundry-debtors") || type == QLatin1String("sundry-creditors");
}

// The bill step after a new line: it fetches the account's open documents, where editLinetHandler
// shows the stored allocation. The account is copied, so the call below does not depend on the
// list staying unchanged.
QCoro::Task<> PartyVoucherController::bbmHandler(int index, bool editAdd, double amount) {
    if (editAdd || index >= lines.size() || !lines.at(index).to) co_return;
    const AccountModel account = *lines.at(index).to;
    if (!offersBills(account)) co_return;
    co_await openBillByBillWindow(index, account.id.value_or(QString()), amount, true);
}

QCoro::Task<> PartyVoucherController::openBillByBillWindow(int index, QString accountId, double amount,
                                                           bool fetchData) {
    if (fetchData) {
        // The load is started but not awaited, so the window opens straight away and the documents
        // appear when the answer comes; isLoading is true until then.
        auto load = getPendingDuesList(accountId, index);
        Q_UNUSED(load);
    }
    Q_ASSERT(openBillWindow);
    if (openBillWindow) co_await openBillWindow(this, index, accountId, amount);
}

// Fetches the open purchases or sales, merges them with the documents on show and rebuilds both
// lists of the bill window. When the request gives no answer, the lists stay as they are and only
// isLoading is reset.
QCoro::Task<> PartyVoucherController::getPendingDuesList(QString accountId, int index) {
    isLoading.set(true);
    QPointer<PartyVoucherController> self(this);
    // Empty optional means no answer, an empty list means an answer without open documents. Only
    // the second one rebuilds the lists.
    std::optional<QList<DueDocument>> answered;
    if (isPayment()) {
        std::optional<RecordPage<PurchaseModel>> page = co_await PurchaseServices::getPurchases(accountId);
        if (page) {
            answered.emplace();
            for (const PurchaseModel& p : page->page.docs) answered->append(dueDocumentFrom(p));
        }
    } else {
        const QString location = SessionState::current()
                                     ? SessionState::current()->selectedLocation.value().id.value_or(QString())
                                     : QString();
        QueryParams query;
        query.add(QStringLiteral("payment"), QStringLiteral("Due"))
            .add(QStringLiteral("customer"), accountId)
            .add(QStringLiteral("type"), QStringLiteral("Sales"));
        std::optional<RecordPage<SaleModel>> page = co_await PosServices::getSales(location, query);
        if (page) {
            answered.emplace();
            for (const SaleModel& s : page->page.docs) answered->append(dueDocumentFrom(s));
        }
    }
    // The form may have been closed during the request; from here on each step touches its
    // members.
    if (!self) co_return;
    if (answered) {
        QList<DueDocument> merged;
        // Taken by value because heldByVoucher is added up on the copy. With a server due of 400
        // and 100 already paid by the stored voucher, payable() gives 500, so the user can keep or
        // raise the old amount.
        for (DueDocument d : *answered) {
            // The stored voucher's own allocations are no longer in the server's due.
            if (isEdit.value())
                for (const TransactionModel& t : voucher.transactionLines.value_or(QList<TransactionModel>{}))
                    if (t.isBbbmEnabled.value_or(false))
                        for (const auto& b : t.bbbmLines.value_or(QList<transaction_model::BbbmLine>{}))
                            if (b.voucherId.value_or(QString()) == d.id) d.heldByVoucher += b.amountPaid.value_or(0.0);
            merged.append(d);
        }
        // What the dialog shows and the answer no longer has (a stored allocation) stays, first.
        for (const DueDocument& shown : pendingDues.value()) {
            // Documents are matched by id. Each missing one is put at the front, so several of
            // them end up in reverse order: A and B on show become B, A and then the answer.
            const bool answered =
                std::any_of(merged.cbegin(), merged.cend(), [&](const DueDocument& d) { return d.id == shown.id; });
            if (!answered) merged.prepend(shown);
        }
        // An index outside the list gives an empty line, and all amounts then start at 0.0.
        const TransactionModel line = index >= 0 && index < lines.size() ? lines.at(index) : TransactionModel{};
        dueAmountInputs.clear();
        for (const DueDocument& d : merged) {
            // One amount row is appended per merged document, in the same order, because the
            // window and the save step pair them by position. A document the line already pays
            // starts with that amount.
            QString text = QStringLiteral("0.0");
            if (line.isBbbmEnabled.value_or(false))
                for (const auto& b : line.bbbmLines.value_or(QList<transaction_model::BbbmLine>{}))
                    if (b.voucherId.value_or(QString()) == d.id) {
                        text = shortestText(b.amountPaid.value_or(0.0));
                        break;
                    }
            dueAmountInputs.append({{voucherLineKey(VoucherLineText::amount), text}});
        }
        // The amount rows are complete before the documents are assigned, so a view redrawn by
        // this change finds a field for each document.
        pendingDues.assign(merged);
        lineRefresh.set(lineRefresh.value() + 1);
    }
    isLoading.set(false);
}

// Total for display only: text that is not a finite number counts as nothing here, while
// allocationRefusal rejects it on saving.
double PartyVoucherController::amountUsed() const {
    double used = 0;
    for (int i = 0; i < dueAmountInputs.size(); ++i) {
        bool ok = false;
        const double v = voucherValue(dueAmountInputs, VoucherLineText::amount, i).trimmed().toDouble(&ok);
        if (ok && std::isfinite(v)) used += v;
    }
    return used;
}

// Compares in whole units of toUnits4, so sums carry no floating-point error. For a line of 500,
// amounts of 300 and 200 pass; 300 and 150 pass only with allowShort; 300 and 250 are refused
// either way.
std::optional<QString> PartyVoucherController::allocationRefusal(double amount, bool allowShort) const {
    qint64 used = 0;
    for (int i = 0; i < pendingDues.size() && i < dueAmountInputs.size(); ++i) {
        const QString text = voucherValue(dueAmountInputs, VoucherLineText::amount, i).trimmed();
        // An empty field counts as 0 and needs no parsing, so `ok` starts true for it.
        bool ok = text.isEmpty();
        const double value = text.isEmpty() ? 0.0 : text.toDouble(&ok);
        if (!ok || !std::isfinite(value)) return QStringLiteral("Amount \"%1\" is not a number").arg(text);
        const DueDocument& d = pendingDues.at(i);
        const qint64 paid = money::toUnits4(value);
        if (paid < 0) return QStringLiteral("The amount against %1 cannot be below 0").arg(d.number);
        // The limit is payable(), not the server's due alone, so an edited voucher may reuse what
        // it already pays.
        if (paid > money::toUnits4(d.payable()))
            return QStringLiteral("The amount against %1 is more than its due of %2")
                .arg(d.number, amountText(d.payable()));
        used += paid;
    }
    const qint64 line = money::toUnits4(amount);
    if (used > line || (used < line && !allowShort))
        return QStringLiteral("Amount paying is not fully used / Over used");
    return std::nullopt;
}

// Checks first and changes nothing on a refusal, so the dialog stays open with what was typed.
// Otherwise the new allocation replaces the line's old one as a whole.
bool PartyVoucherController::saveDueBillsAmountHandler(int index, double amount, bool ignoreUsageAlert) {
    if (const auto refusal = allocationRefusal(amount, ignoreUsageAlert)) {
        snackbarV2(AlertType::error, *refusal);
        return false;
    }
    QList<transaction_model::BbbmLine> allocation;
    for (int i = 0; i < pendingDues.size() && i < dueAmountInputs.size(); ++i) {
        const QString text = voucherValue(dueAmountInputs, VoucherLineText::amount, i).trimmed();
        // The texts can be parsed without a check here, since allocationRefusal has accepted the
        // same rows.
        const double paid = money::round4(text.isEmpty() ? 0.0 : text.toDouble());
        // Documents without an amount are left out, so the stored allocation lists only those
        // actually paid.
        if (paid <= 0) continue;
        const DueDocument& d = pendingDues.at(i);
        transaction_model::BbbmLine b;
        b.voucherId = d.id;
        b.voucherNo = d.number;
        b.amountDue = d.dueAmount;
        b.amountPaid = paid;
        b.voucherType = isPayment() ? QStringLiteral("Purchases") : QStringLiteral("Sales");
        allocation.append(b);
    }
    if (index >= 0 && index < lines.size()) {
        TransactionModel line = lines.at(index);
        line.isBbbmEnabled = true;
        line.bbbmLines = allocation;
        lines.replace(index, line);
    }
    // Emptied before the dialog closes, so the next line's window does not start with this line's
    // documents, which getPendingDuesList would carry over as documents on show.
    clearDues();
    Q_ASSERT(closeDialog);
    if (closeDialog) closeDialog();
    return true;
}

// Drops the typed amounts without touching the line, which keeps the allocation it had.
void PartyVoucherController::cancelHandler() {
    clearDues();
    Q_ASSERT(closeDialog);
    if (closeDialog) closeDialog();
}

void PartyVoucherController::clearDues() {
    dueAmountInputs.clear();
    pendingDues.assign({});
    // lineRefresh is a counter whose value has no meaning; raising it tells the views that the
    // rows changed.
    lineRefresh.set(lineRefresh.value() + 1);
}

// Builds both lists in one loop so that their positions match. A line without an allocation leaves
// them empty.
void PartyVoucherController::rebuildDues(int index) {
    dueAmountInputs.clear();
    QList<DueDocument> docs;
    if (index >= 0 && index < lines.size() && lines.at(index).isBbbmEnabled.value_or(false)) {
        for (const auto& b : lines.at(index).bbbmLines.value_or(QList<transaction_model::BbbmLine>{})) {
            docs.append({b.voucherId.value_or(QString()), b.voucherNo.value_or(QString()), openedAt,
                         b.amountDue.value_or(0.0)});
            dueAmountInputs.append(
                {{voucherLineKey(VoucherLineText::amount), shortestText(b.amountPaid.value_or(0.0))}});
        }
    }
    pendingDues.assign(docs);
}

// With a line of 500 and 300 typed in, this gives "Remaining 200.0 of 500.00". Over-allocation
// shows as a negative rest.
QString PartyVoucherController::billRemainingText(double amount) const {
    return QStringLiteral("Remaining ") + shortestText(amount - amountUsed()) + QStringLiteral(" of ") +
           QString::number(amount, 'f', 2);
}

// ---- save ----

std::optional<VoucherModel> PartyVoucherController::buildVoucher(QString* error) {
    // `error` must point to a string, as it is written without a test. Each refusal sets it, and
    // saveHandler shows it to the user.
    const AccountModel cash = selectedPaymentAccount.value();
    if (cash.id.value_or(QString()).isEmpty() || lines.isEmpty()) {
        *error = QStringLiteral("Please select a payment account");
        return std::nullopt;
    }
    const std::optional<QDateTime> date = readDate(dateController.text.value());
    if (!date) {
        *error = QStringLiteral("Please enter a date and time");
        return std::nullopt;
    }
    std::optional<QList<TransactionModel>> body = sentLines(error);
    if (!body) return std::nullopt;
    for (TransactionModel& line : *body) {
        // The party is copied before `to` is overwritten; for a receipt it would otherwise be
        // lost. A payment of cash C to party P is sent as from C to P, a receipt as from P to C.
        const Box<AccountModel> party = line.to;
        line.name = cash.name;
        line.from = isPayment() ? Box<AccountModel>(cash) : party;
        line.to = isPayment() ? party : Box<AccountModel>(cash);
        line.isProjectWiseEnabled = line.isProjectWiseEnabled.value_or(false);
    }
    return sentHead(*date, *body);
}

}  // namespace kemora
