// What the three voucher forms (payment, receipt, journal) share: the head (date, series, number,
// narration), the lines typed through an entry row and kept index for index with their texts, the
// cost-centre split of a line, the checks of a save and the one save at a time. A line's amount and
// narration live only in its texts while the form is open; the save reads them from there, so the
// body sent is built from the same texts the screen shows.
#pragma once

#include "app/data/models/voucher_model.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>
#include <optional>

namespace kemora {

using CostCentreLines = QList<transaction_model::CostCentreLine>;

// The texts of a voucher line (and of the entry row), named so that a misspelt one does not compile;
// `voucherLineKey` gives each one's key in the line kit. A bill's due amount is kept under `amount`.
enum class VoucherLineText {
    type,  // the journal's side
    account,
    amount,
    narration,
};
QString voucherLineKey(VoucherLineText text);
inline TextController& voucherText(document_lines::EntryRow& row, VoucherLineText t) {
    return row.text(voucherLineKey(t));
}
inline QString voucherValue(const document_lines::EntryRow& row, VoucherLineText t) {
    return row.value(voucherLineKey(t));
}
inline TextController& voucherText(document_lines::LineFields& lines, VoucherLineText t, int index) {
    return lines.text(voucherLineKey(t), index);
}
inline QString voucherValue(const document_lines::LineFields& lines, VoucherLineText t, int index) {
    return lines.value(voucherLineKey(t), index);
}

class VoucherForm : public Controller {
    Q_OBJECT
public:
    // `kind`: "payment", "receipt" or "journal" (the voucher's "type" and its REST path).
    VoucherForm(QString kind, QStringList textKeys, QStringList focusKeys, QObject* parent = nullptr);

    const QString kind;

    // The keys of the entry row's and the lines' focus nodes.
    static inline const QString kAccountFocus = QStringLiteral("dropdownInputFocusNode");
    static inline const QString kAmountFocus = QStringLiteral("amountInputFocusNode");
    static inline const QString kNarrationFocus = QStringLiteral("narrationInputFocusNode");
    static inline const QString kTypeFocus = QStringLiteral("typeDropDownFocusNode");

    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};  // the bill-by-bill documents load
    Rx<bool> isSaving{false};   // a save is on its way; a second one is refused
    int decimalPlaces = 2;
    RouteCallback callBack;
    // Bumped whenever a line's texts or a split change; the line texts and totals redraw on it.
    Rx<int> lineRefresh{0};
    VoucherModel voucher;  // the stored voucher being edited; empty for a new one
    Rx<QString> selectedSeries;
    QDateTime openedAt;

    TextController dateController;
    TextController voucherNoController;
    TextController narrationController;
    FocusNode dateFocusNode, narrationFocusNode, seriesFocusNode, dialogSaveFocusNode;

    // The lines, index for index with `dependencyInputs`; a line's account is its `to`.
    RxList<TransactionModel> lines;
    // The entry row ("dropdownInputController", "amountInputController", "narrationInputController",
    // and for the journal "typeDropDownValue") and its account ("to").
    document_lines::EntryRow staticInputs;
    std::optional<AccountModel> entryAccount;
    document_lines::LineFields dependencyInputs;

    // ---- cost-centre split ----
    CostCentreLines entryCostCentreLines;                             // the split prepared for the entry row
    RxList<transaction_model::CostCentreLine> editedCostCentreLines;  // the open dialog's copy
    Rx<CostCategoryModel> selectedCostCategory;
    Rx<CostCentreModel> selectedCostCentre;
    TextController costCategoryController, costCentreController, costCentreAmountController;
    FocusNode costCategoryFocusNode, costCentreFocusNode, costCentreAmountFocusNode;

    void onInit() override;
    void onClose() override;

    // Reads [edit flag, the voucher (VoucherModel or its JSON object) or null, the closing function]
    // and fills the form. Tests call it with their own arguments.
    void loadArguments(const QVariant& arguments);

    // The amount text of line `index` (or of the entry row, index < 0) as a number: trimmed, empty
    // or not a number counts 0.
    double amountOf(int index) const;
    // Whether an amount text reads as a number (empty does not).
    static bool isAmountText(const QString& text);
    // The sum of the line amounts, each rounded to 4 places.
    double grandTotal() const;
    // `value` with the form's decimals, as the screens show amounts.
    QString amountText(double value) const;
    // The account of line `index` (the entry row's for index < 0), when one is chosen.
    std::optional<AccountModel> accountOf(int index) const;
    void setLineAccount(int index, const AccountModel& account);
    void setEntryAccount(const AccountModel& account);
    // Removes line `index` and its inputs; out of range does nothing.
    virtual void removeHandler(int index);

    // "dd-MM-yyyy HH:mm" read as local time; nothing for a short text or one that names no moment.
    static std::optional<QDateTime> readDate(const QString& text);
    // The shortest decimal text of a number, ".0" for a whole one (250.0, 0.0).
    static QString shortestText(double value);

    // ---- cost-centre split ----
    // The seven account types whose lines may be split over cost centres.
    static bool takesCostCentreSplit(const QString& accountType);
    // Enter in an amount (the entry row's for index < 0): the split dialog for an account that takes
    // one on a large window, then the focus to `nextFocus`; other accounts move on at once.
    QCoro::Task<> handleCostCentreData(FocusNode* nextFocus, int index);
    // The dialog's Add; true when a share was added.
    bool addCostCentreButtonHandler();
    void removeCostCentreLineHandler(int index);
    // Save (false) checks the shares against the row's amount and stores them; Cancel (true)
    // discards the copy. True when the dialog closed.
    bool saveCostCentreButtonHandler(bool isCancel, int index);
    // "Remaining R of T" of the open dialog for a row of `lineAmount`.
    QString costCentreRemainingText(double lineAmount) const;

    // ---- save ----
    // The voucher a save would send; nothing when a check refuses it (`error` says why).
    virtual std::optional<VoucherModel> buildVoucher(QString* error) = 0;
    // Checks, sends, closes the form and tells the result; refused while a save runs.
    QCoro::Task<> saveHandler();
    virtual QStringList getPermissions(bool editing) const = 0;
    virtual QString routeName() const = 0;

    // Set by the form's binding (vouchers_kit::newVoucherForm); tests put recorders in. Whether the
    // window is small (none: a large one); open the cost-centre dialog for row `index` of `amount` and
    // finish when it closes; close the top dialog; close the form's page.
    std::function<bool()> isSmallWindow;
    std::function<QCoro::Task<>(VoucherForm*, int index, double amount)> openCostCentreDialog;
    std::function<void()> closeDialog;
    std::function<void(VoucherForm*)> closeForm;

protected:
    // The head of a stored voucher; the lines are the kind's.
    void loadHead(const VoucherModel& stored);
    // The stored lines, each through the entry row as the user would add it (no window opens).
    virtual void loadLines(const VoucherModel& stored) = 0;
    // Turns the entry row into line `lines.size()`: false (and the toast) without an account or an
    // amount. The row's texts, account and split are cleared.
    bool appendEntryLine();
    // The lines of the body: amount rounded to 4 places, narration, allocations and splits; refused
    // when a split does not use up its line's amount.
    std::optional<QList<TransactionModel>> sentLines(QString* error) const;
    // The head of the body.
    VoucherModel sentHead(const QDateTime& date, const QList<TransactionModel>& body) const;
    virtual QString seriesType() const = 0;
    virtual QString savedMessage(bool edit) const = 0;

private:
    QCoro::Task<bool> send(const VoucherModel& voucher, bool edit);
};

}  // namespace kemora
