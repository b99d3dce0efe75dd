// The payment and the receipt voucher forms: one design, told apart by the voucher kind. A payment
// pays out of a cash or bank account to each line's account; a receipt takes from each line's account
// into it. Each added or edited line may be split over projects and then allocated bill by bill to the
// open purchases (payment) or sales (receipt) of its account.
#pragma once

#include "app/modules/vouchers/kit/controllers/voucher_form.h"

namespace kemora {

using ProjectLines = QList<transaction_model::ProjectLine>;

// An open document of the account a line is allocated over: a purchase (payment) or a sale (receipt).
struct DueDocument {
    QString id;
    QString number;  // "voucherNo" of a purchase, "invoiceNo" of a sale
    QDateTime date;
    double dueAmount = 0;
    // What the stored voucher being edited already pays against it: the server's due no longer holds
    // it, and editing may give it back.
    double heldByVoucher = 0;
    bool operator==(const DueDocument&) const = default;
    // The most a line may allocate to it.
    double payable() const { return dueAmount + heldByVoucher; }
};

class PartyVoucherController : public VoucherForm {
    Q_OBJECT
public:
    PartyVoucherController(QString kind, QObject* parent = nullptr);

    bool isPayment() const { return kind == QLatin1String("payment"); }

    Rx<AccountModel> selectedPaymentAccount;
    TextController paymentAccountController;
    FocusNode paymentAccountFocusNode;
    // The cash and bank accounts of the current location.
    const RxList<AccountModel>& paymentAccounts() const;
    void choosePaymentAccount(const AccountModel& account);

    // Turns the entry row into a line; on a user's add (not `editAdd`) the project split and then the
    // bill-by-bill window follow, without being waited for. False when refused.
    bool addNewLinetHandler(bool editAdd = false);
    // After line `index` was changed: the project split, then the bill-by-bill window on the line's
    // stored allocation.
    QCoro::Task<> editLinetHandler(int index);

    // ---- bill-by-bill allocation ----
    RxList<DueDocument> pendingDues;
    // "amountInputController" / "amountInputFocusNode": one per document of `pendingDues`.
    document_lines::LineFields dueAmountInputs;
    Rx<QString> billDocumentType{QStringLiteral("Purchases")};
    // Whether the session's switch and the account's type let a line of `account` be allocated.
    bool offersBills(const AccountModel& account) const;
    QCoro::Task<> bbmHandler(int index, bool editAdd, double amount);
    QCoro::Task<> openBillByBillWindow(int index, QString accountId, double amount, bool fetchData = false);
    // Loads the account's open documents, keeping those the dialog shows that are no longer open.
    QCoro::Task<> getPendingDuesList(QString accountId, int index);
    double amountUsed() const;
    // The first rule the typed allocation of a line of `amount` breaks, as the form says it: each amount
    // a number, none below 0, none above its document's due, and all of them together exactly the
    // line's amount (`allowShort`, the long press: no more than it). Nothing when it holds.
    std::optional<QString> allocationRefusal(double amount, bool allowShort) const;
    // Stores the allocation in line `index` when it keeps the rules above (the long press,
    // `ignoreUsageAlert`, may leave part of the line unallocated); true when the dialog closed.
    bool saveDueBillsAmountHandler(int index, double amount, bool ignoreUsageAlert = false);
    void cancelHandler();
    // The dialog's documents and amounts from line `index`'s stored allocation.
    void rebuildDues(int index);
    QString billRemainingText(double amount) const;

    std::optional<VoucherModel> buildVoucher(QString* error) override;
    QStringList getPermissions(bool editing) const override;
    QString routeName() const override;

    // Set by the form's binding (vouchers_kit::newVoucherForm); tests put recorders in. The project
    // split of `lines` over `amount` (the saved lines, or nothing when cancelled); the bill-by-bill
    // window of line `index`, finished when it closes.
    std::function<QCoro::Task<std::optional<ProjectLines>>(PartyVoucherController*, ProjectLines lines, double amount)>
        openProjectSplit;
    std::function<QCoro::Task<>(PartyVoucherController*, int index, QString accountId, double amount)> openBillWindow;

protected:
    void loadLines(const VoucherModel& stored) override;
    QString seriesType() const override;
    QString savedMessage(bool edit) const override;

private:
    QCoro::Task<> projectHandler(int index, bool editAdd, bool billSwitch, double amount);
    // Asks for the line's split by project and keeps it on the line; false when the form or the line
    // went while the dialog was open (the caller stops there).
    QCoro::Task<bool> takeProjectSplit(int index, double amount);
    void clearDues();
};

class AddPaymentVoucherController : public PartyVoucherController {
    Q_OBJECT
public:
    explicit AddPaymentVoucherController(QObject* parent = nullptr)
        : PartyVoucherController(QStringLiteral("payment"), parent) {}
};

}  // namespace kemora
