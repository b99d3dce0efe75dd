// The two follow-up dialogs of the voucher forms. "Cost Centre Wise Entry" splits a line of any of the
// three forms over cost centres (it edits a copy; Save stores it when it uses up the line's amount).
// "Bill Wise Entry (BBM)" spreads a payment or receipt line over the open purchases or sales of its
// account; one dialog for both forms, with a large and a small look. The forms' factory below hands
// each new form these dialogs, the project split and the navigator's closing.
#pragma once

#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"

#include <QWidget>
#include <type_traits>

class QLabel;
class QVBoxLayout;

namespace kemora::vouchers_kit {

class CostCentreWiseEntryView : public QWidget {
    Q_OBJECT
public:
    CostCentreWiseEntryView(VoucherForm* c, double lineAmount, int lineIndex, QWidget* parent = nullptr);
    double lineAmount() const { return m_lineAmount; }
    int lineIndex() const { return m_lineIndex; }

private:
    void rebuildShares();
    VoucherForm* m_c;
    double m_lineAmount;
    int m_lineIndex;
    QVBoxLayout* m_shares = nullptr;
    QLabel* m_remaining = nullptr;
};

class BillWiseEntryView : public QWidget {
    Q_OBJECT
public:
    BillWiseEntryView(PartyVoucherController* c, int lineIndex, QString accountId, double amount, bool small,
                      QWidget* parent = nullptr);

private:
    void rebuildDocuments();
    void redrawTotals();
    PartyVoucherController* m_c;
    QString m_accountId;
    double m_amount;
    bool m_small;
    QVBoxLayout* m_documents = nullptr;
    QLabel* m_remaining = nullptr;
    QLabel* m_used = nullptr;
};

// A voucher form's window size, cost-centre dialog and closing of a dialog and of its page; a payment
// or receipt form's project split and bill-by-bill window besides: what the forms' bindings do.
void wireVoucherForm(VoucherForm* form);
void wirePartyVoucher(PartyVoucherController* form);
template <class Form>
Form* newVoucherForm() {
    auto* form = new Form;
    wireVoucherForm(form);
    if constexpr (std::is_base_of_v<PartyVoucherController, Form>) wirePartyVoucher(form);
    return form;
}

}  // namespace kemora::vouchers_kit
