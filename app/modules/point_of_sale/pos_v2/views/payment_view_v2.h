// The payment screen of the touch point of sale: "Quick Pay" (customer, payment choices, amount with
// its keypad, payment lines, totals, "Cash Sale", "Bank Sale", "Draft", save) and "Extra" (note,
// e-way bill, tax treatment, bill discount). Everything shown lives in the controller.
#pragma once

#include <QWidget>

namespace kemora {
class PosV2Controller;
}

namespace kemora::pos_v2 {

class PaymentViewV2 : public QWidget {
    Q_OBJECT
public:
    explicit PaymentViewV2(PosV2Controller* controller, QWidget* parent = nullptr);

private:
    void rebuild();
    PosV2Controller* m_c;
    QWidget* m_body = nullptr;
};

// The amount field and its keypad.
QWidget* amountInputSection(PosV2Controller* c, bool compact);
// The payment lines with their delete buttons; not compact, a clear-all button under them.
QWidget* paymentLinesPanel(PosV2Controller* c, bool compact);
// "Advance Balance" and the location's cash and bank accounts.
QWidget* paymentAccountsSection(PosV2Controller* c);
// Discount, tax, payment due, change and total.
QWidget* totalSection(PosV2Controller* c, bool compact);

}  // namespace kemora::pos_v2
