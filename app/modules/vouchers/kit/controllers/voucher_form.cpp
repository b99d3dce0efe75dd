/*
 * Holds what the voucher forms share: the entry row, the added lines, the cost-centre split and
 * saving. A line lives in two lists under one index, its typed texts in dependencyInputs and its
 * record in `lines`, and a negative index means the entry row. onInit reads the page's arguments
 * and fills the form, either from a stored voucher or with today's defaults. saveHandler has the
 * derived form build the voucher, with sentLines and sentHead as its parts, sends it by kind, and
 * closes the page once the server has accepted it.
 */
#include "app/modules/vouchers/kit/controllers/voucher_form.h"

#include "app/data/api/services/master_services.h"
#include "app/data/models/money.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <cmath>

namespace kemora {

// These keys name the fields inside a row, and the derived forms pass the same ones to the
// constructor, so a text is found only if both sides use this function.
QString voucherLineKey(VoucherLineText text) {
    switch (text) {
        case VoucherLineText::type:
            return QStringLiteral("typeDropDownValue");
        case VoucherLineText::account:
            return QStringLiteral("dropdownInputController");
        case VoucherLineText::amount:
            return QStringLiteral("amountInputController");
        case VoucherLineText::narration:
            return QStringLiteral("narrationInputController");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

namespace {

// Text in this format is 16 characters long, the minimum readDate asks for; change the two
// together.
const QString kVoucherDateFormat = QStringLiteral("dd-MM-yyyy HH:mm");
const QString kVoucherSplitRefusal = QStringLiteral("Amount paying is not fully used / Over used");

// Accepts the voucher as a model, a JSON object or a variant map. Anything else gives an empty
// voucher instead of a failure.
VoucherModel voucherFromArgument(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<VoucherModel>()) return value.value<VoucherModel>();
    if (value.typeId() == QMetaType::QJsonObject) return VoucherModel::fromJson(value.toJsonObject());
    if (value.typeId() == QMetaType::QVariantMap)
        return VoucherModel::fromJson(QJsonObject::fromVariantMap(value.toMap()));
    return {};
}

}  // namespace

// Both field sets get the same keys, so that appendEntryLine can copy the entry row as a new row.
// Arguments are not read here: loadArguments calls virtual methods, which would not reach the
// derived class from a base constructor.
VoucherForm::VoucherForm(QString kind_, QStringList textKeys, QStringList focusKeys, QObject* parent)
    : Controller(parent),
      kind(std::move(kind_)),
      staticInputs(textKeys, focusKeys),
      dependencyInputs(textKeys, focusKeys) {
    openedAt = timing::now();
    // Without a session decimalPlaces keeps its default.
    if (const SessionState* s = SessionState::current()) decimalPlaces = s->decimal.value();
}

void VoucherForm::onInit() {
    // The arguments of the page being opened (the navigator's top entry by now).
    Navigator* nav = Navigator::instance();
    loadArguments(nav ? nav->currentArguments() : QVariant());
    // The picker shows each account's balance: as they stand now, not as at sign-in.
    AccountsController::reloadPaymentAccounts();
}

void VoucherForm::onClose() {
    if (callBack) callBack();
}

// The arguments are a list: whether to edit, the stored voucher, and a callback for onClose.
// QVariantList::value gives an empty variant past the end, so a shorter list or none at all opens
// a new voucher.
void VoucherForm::loadArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    if (list.value(2).metaType() == QMetaType::fromType<RouteCallback>())
        callBack = list.value(2).value<RouteCallback>();
    if (!list.isEmpty() && list.value(0).toBool()) {
        isEdit.set(true);
        // The voucher is kept for the whole edit: sentHead takes its id for the update, and the
        // bill window reads its old allocations.
        voucher = voucherFromArgument(list.value(1));
        loadHead(voucher);
        loadLines(voucher);
        if (voucher.voucherSeries && !voucher.voucherSeries->isEmpty()) selectedSeries.set(*voucher.voucherSeries);
        return;
    }
    // Only a new voucher gets here; it starts with the time the form was opened and the series
    // found for its type.
    dateController.setText(openedAt.toString(kVoucherDateFormat));
    if (const auto series = documents_kit::getVoucherSeriesHelper(seriesType()))
        selectedSeries.set(series->id.value_or(QString()));
}

void VoucherForm::loadHead(const VoucherModel& stored) {
    // Shown in local time, which is also how readDate reads it back. A stored voucher without a
    // date leaves the field empty, and saving is refused until one is entered.
    dateController.setText(stored.date ? stored.date->toLocalTime().toString(kVoucherDateFormat) : QString());
    narrationController.setText(stored.description.value_or(QString()));
    voucherNoController.setText(stored.voucherNo.value_or(QString()));
}

bool VoucherForm::isAmountText(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// Text that cannot be read and values that are not finite count as 0, so sums stay usable while
// the user is still typing.
double VoucherForm::amountOf(int index) const {
    const QString text = index < 0 ? voucherValue(staticInputs, VoucherLineText::amount)
                                   : voucherValue(dependencyInputs, VoucherLineText::amount, index);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Adds whole ten-thousandths instead of doubles: 0.1 and 0.2 become 1000 and 2000, and 3000
// divided by 10000 gives 0.3 rather than 0.30000000000000004.
double VoucherForm::grandTotal() const {
    qint64 units = 0;
    for (int i = 0; i < dependencyInputs.size(); ++i) units += money::toUnits4(amountOf(i));
    return static_cast<double>(units) / 10000.0;
}

QString VoucherForm::amountText(double value) const {
    return QString::number(value, 'f', decimalPlaces);
}

// Gives nothing for an index past the end or a line without an account, so callers that get an
// account may use the index on `lines`.
std::optional<AccountModel> VoucherForm::accountOf(int index) const {
    if (index < 0) return entryAccount;
    if (index >= lines.size() || !lines.at(index).to) return std::nullopt;
    return *lines.at(index).to;
}

void VoucherForm::setLineAccount(int index, const AccountModel& account) {
    if (index < 0 || index >= lines.size()) return;
    // The record is changed on a copy and put back with replace, then the name is written into the
    // row's text so that both lists tell the same account.
    TransactionModel line = lines.at(index);
    line.to = account;
    lines.replace(index, line);
    voucherText(dependencyInputs, VoucherLineText::account, index).setText(account.name.value_or(QString()));
    lineRefresh.set(lineRefresh.value() + 1);
}

void VoucherForm::setEntryAccount(const AccountModel& account) {
    entryAccount = account;
    voucherText(staticInputs, VoucherLineText::account).setText(account.name.value_or(QString()));
}

// Moves the entry row into the list, or refuses and leaves it as typed. An account and a readable
// amount are required; the narration may be empty.
bool VoucherForm::appendEntryLine() {
    const QString amount = voucherValue(staticInputs, VoucherLineText::amount);
    if (!entryAccount || !isAmountText(amount)) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a account and amount"));
        return false;
    }
    TransactionModel line;
    line.to = *entryAccount;
    // A split made on the entry row goes along with the line. Its copy in the form is cleared
    // below, so the next line starts without one.
    line.costCentreLines = entryCostCentreLines;
    // The fields before the record: a view redrawn on the list's notice finds its fields.
    dependencyInputs.append(staticInputs.snapshot());
    lines.append(line);
    // The row starts afresh, its account too: the next amount never lands on the last line's account.
    for (const QString& key : staticInputs.textKeys())
        if (key != voucherLineKey(VoucherLineText::type)) staticInputs.set(key, QString());
    entryAccount.reset();
    entryCostCentreLines.clear();
    lineRefresh.set(lineRefresh.value() + 1);
    return true;
}

// The same index is removed from both lists; taking it from one only would pair the later amounts
// with the wrong accounts.
void VoucherForm::removeHandler(int index) {
    if (index < 0 || index >= lines.size()) return;
    dependencyInputs.removeAt(index);
    lines.removeAt(index);
    lineRefresh.set(lineRefresh.value() + 1);
}

// Surrounding blanks are ignored. "05-03-2024 09:30" is read as local time, while "05-03-2024" is
// too short and gives nothing.
std::optional<QDateTime> VoucherForm::readDate(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() < 16) return std::nullopt;
    QDateTime date = QDateTime::fromString(trimmed, kVoucherDateFormat);
    if (!date.isValid()) return std::nullopt;
    return date;
}

// Writes the fewest digits that read back as the same number, with ".0" added to a whole one: 250
// becomes "250.0" and 12.5 stays "12.5". Exponent forms, inf and nan are left as they are.
QString VoucherForm::shortestText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf")) &&
        !text.contains(QLatin1String("nan")))
        text += QStringLiteral(".0");
    return text;
}

// ---- cost-centre split ----

bool VoucherForm::takesCostCentreSplit(const QString& accountType) {
    // Types are compared as exact text, so a different spelling or case gets no split.
    static const QStringList types{
        QStringLiteral("Expenses (Direct/Mfg.)"), QStringLiteral("Expenses (Indirect/Admin.)"),
        QStringLiteral("Indirect Expenses"),      QStringLiteral("Indirect Income"),
        QStringLiteral("Direct Expenses"),        QStringLiteral("Direct Income"),
        QStringLiteral("Misc. Expenses")};
    return types.contains(accountType);
}

// Goes on to the next field at once for accounts without a split, and after the dialog closes for
// the others. Without an account it shows a message and leaves the focus alone.
QCoro::Task<> VoucherForm::handleCostCentreData(FocusNode* nextFocus, int index) {
    const std::optional<AccountModel> account = accountOf(index);
    if (!account) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a account first"));
        co_return;
    }
    if (!takesCostCentreSplit(account->type.value_or(QString()))) {
        if (nextFocus) nextFocus->requestFocus();
        co_return;
    }
    // Small windows take no split: nothing happens and the focus stays.
    if (isSmallWindow && isSmallWindow()) co_return;
    // The dialog works on a copy of the row's split; only its Save stores it.
    const CostCentreLines current = index < 0 ? entryCostCentreLines : lines.at(index).costCentreLines;
    editedCostCentreLines.assign(current);
    // The dialog's entry fields are cleared as well, since they belong to the form and would still
    // hold what an earlier dialog left there.
    selectedCostCentre.set(CostCentreModel{});
    costCentreController.clear();
    costCentreAmountController.clear();
    QPointer<VoucherForm> self(this);
    const double amount = amountOf(index);
    Q_ASSERT(openCostCentreDialog);
    if (openCostCentreDialog) co_await openCostCentreDialog(this, index, amount);
    // The form may have been destroyed while the dialog was open.
    if (!self) co_return;
    if (nextFocus) nextFocus->requestFocus();
}

// Adds one share to the edited copy only; the line itself changes in saveCostCentreButtonHandler.
// The sum is not checked here, so shares can be entered in any order.
bool VoucherForm::addCostCentreButtonHandler() {
    const CostCentreModel centre = selectedCostCentre.value();
    if (centre.id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Cost centre is not selected"));
        return false;
    }
    bool ok = false;
    const QString text = costCentreAmountController.text.value().trimmed();
    // Empty text becomes 0 and is then refused by the test for amounts above 0, so `ok` matters
    // only when something was typed.
    const double amount = text.isEmpty() ? 0.0 : text.toDouble(&ok);
    if ((!text.isEmpty() && !ok) || !std::isfinite(amount) || amount <= 0) {
        snackbarV2(AlertType::error, QStringLiteral("Amount is not valid"));
        return false;
    }
    // A centre may appear once per split, compared by id. To change its amount, the share has to
    // be removed and added again.
    for (const auto& share : editedCostCentreLines.value())
        if (share.costCentre && share.costCentre->id == centre.id) {
            snackbarV2(AlertType::error, QStringLiteral("Cost centre already added"));
            return false;
        }
    transaction_model::CostCentreLine share;
    share.costCentre = centre;
    share.amount = amount;
    share.narration = QString();
    editedCostCentreLines.append(share);
    selectedCostCentre.set(CostCentreModel{});
    costCentreAmountController.clear();
    costCentreController.clear();
    lineRefresh.set(lineRefresh.value() + 1);
    // Focus returns to the centre field, ready for the next share.
    costCentreFocusNode.requestFocus();
    return true;
}

void VoucherForm::removeCostCentreLineHandler(int index) {
    if (index < 0 || index >= editedCostCentreLines.size()) return;
    editedCostCentreLines.removeAt(index);
    lineRefresh.set(lineRefresh.value() + 1);
}

// Saving requires the shares to add up exactly to the row's amount: for 1000, shares of 600 and
// 400 pass, 600 and 300 are refused and the dialog stays open. Cancelling skips the check and
// stores nothing.
bool VoucherForm::saveCostCentreButtonHandler(bool isCancel, int index) {
    if (!isCancel) {
        qint64 used = 0;
        for (const auto& share : editedCostCentreLines.value()) used += money::toUnits4(share.amount.value_or(0.0));
        if (used != money::toUnits4(amountOf(index))) {
            snackbarV2(AlertType::error, kVoucherSplitRefusal);
            return false;
        }
        if (index < 0) {
            entryCostCentreLines = editedCostCentreLines.value();
        } else if (index < lines.size()) {
            TransactionModel line = lines.at(index);
            line.costCentreLines = editedCostCentreLines.value();
            lines.replace(index, line);
        }
    }
    // Save and cancel both end here, so the working copy and the selections never carry over to
    // the next row's dialog.
    editedCostCentreLines.assign({});
    selectedCostCategory.set(CostCategoryModel{});
    selectedCostCentre.set(CostCentreModel{});
    costCentreAmountController.clear();
    lineRefresh.set(lineRefresh.value() + 1);
    Q_ASSERT(closeDialog);
    if (closeDialog) closeDialog();
    return true;
}

// For a line of 1000 with 600 shared out this gives "Remaining 400.0 of 1000.00".
QString VoucherForm::costCentreRemainingText(double lineAmount) const {
    double used = 0;
    for (const auto& share : editedCostCentreLines.value()) used += share.amount.value_or(0.0);
    return QStringLiteral("Remaining ") + shortestText(lineAmount - used) + QStringLiteral(" of ") +
           QString::number(lineAmount, 'f', 2);
}

// ---- save ----

std::optional<QList<TransactionModel>> VoucherForm::sentLines(QString* error) const {
    QList<TransactionModel> body;
    for (int i = 0; i < lines.size(); ++i) {
        const TransactionModel& line = lines.at(i);
        const double amount = money::round4(amountOf(i));
        if (!line.costCentreLines.isEmpty()) {
            // Checked again although the dialog did so, because the amount can be edited
            // afterwards: shares made for 1000 no longer fit once the line says 900.
            qint64 split = 0;
            for (const auto& share : line.costCentreLines) split += money::toUnits4(share.amount.value_or(0.0));
            if (split != money::toUnits4(amount)) {
                if (error) *error = kVoucherSplitRefusal;
                return std::nullopt;
            }
        }
        TransactionModel sent;
        sent.amount = amount;
        sent.narration = voucherValue(dependencyInputs, VoucherLineText::narration, i);
        sent.isBbbmEnabled = line.isBbbmEnabled.value_or(false);
        sent.bbbmLines = line.bbbmLines.value_or(QList<transaction_model::BbbmLine>{});
        sent.costCentreLines = line.costCentreLines;
        // Only `to` is filled here. The payment and receipt forms add the cash or bank account in
        // buildVoucher.
        sent.to = line.to;
        sent.projectLines = line.projectLines;
        sent.isProjectWiseEnabled = line.isProjectWiseEnabled;
        body.append(sent);
    }
    return body;
}

// The id comes from the loaded voucher and is unset for a new one. The total is worked out from
// `body` and the kind, so the lines must be final before this is called.
VoucherModel VoucherForm::sentHead(const QDateTime& date, const QList<TransactionModel>& body) const {
    VoucherModel v;
    v.id = voucher.id;
    if (const SessionState* s = SessionState::current())
        v.location = s->selectedLocation.value().id.value_or(QString());
    v.description = narrationController.text.value();
    v.date = date;
    v.finalTotal = voucher_model::voucherFinalTotal(kind, body);
    v.transactionLines = body;
    v.voucherSeries = selectedSeries.value();
    return v;
}

QCoro::Task<> VoucherForm::saveHandler() {
    // Marks the form as saving for as long as this coroutine runs, so a second press cannot send
    // the voucher twice.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;  // a save of this form is on its way
    QString error;
    // The voucher is built in full before anything is sent; a refusal only shows its reason and
    // leaves the form open.
    const std::optional<VoucherModel> built = buildVoucher(&error);
    if (!built) {
        snackbarV2(AlertType::error, error);
        co_return;
    }
    const bool edit = isEdit.value();
    // Told even when the form has gone with its page before the answer came.
    const QString saved = savedMessage(edit);
    // Taken before the request, so that stillShown can tell afterwards whether the user is still
    // on this page.
    const PageWatch page;
    QPointer<VoucherForm> self(this);
    const bool ok = co_await send(*built, edit);
    // A failed save leaves the page open with its entries, so the user can try again.
    if (!ok) co_return;
    // The saved voucher moved the balances the payment pickers show.
    AccountsController::reloadPaymentAccounts();
    // The page first, then the message; a form the user has left meanwhile stays as it is.
    Q_ASSERT(!self || closeForm);
    // closeForm runs only while both the form and its page are there; otherwise it could close a
    // page the user has opened since.
    if (self && page.stillShown() && closeForm) closeForm(self);
    snackbarV2(AlertType::success, saved);
}

// A kind other than "payment" and "receipt" is sent as a journal voucher, so these texts must
// match the constructor's kind exactly. The kind is read before the first wait and no member after
// it, so the form may go while the request runs.
QCoro::Task<bool> VoucherForm::send(const VoucherModel& voucher, bool edit) {
    if (kind == QLatin1String("payment"))
        co_return edit ? co_await MasterServices::patchPaymentVoucher(voucher)
                       : co_await MasterServices::postPaymentVoucher(voucher);
    if (kind == QLatin1String("receipt"))
        co_return edit ? co_await MasterServices::patchReceiptVoucher(voucher)
                       : co_await MasterServices::postReceiptVoucher(voucher);
    co_return edit ? co_await MasterServices::updateJournalVoucher(voucher)
                   : co_await MasterServices::postJournalVoucher(voucher);
}

}  // namespace kemora
