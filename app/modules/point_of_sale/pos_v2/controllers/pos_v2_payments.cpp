/*
 * Collects the payment lines of a sale and works out what is still due and what change to hand
 * back. The keypad edits the amount text, `addKeyedAmount` turns that text into a line, and the
 * totals are summed afresh from the lines on each call. The grand total comes through a callback,
 * so cart changes count at once. `m_tenderedChange` remembers change from the last overpayment,
 * because the booked lines never show it.
 */
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_payments.h"

#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_numbers.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <algorithm>

namespace kemora {

using namespace pos_v2_numbers;

PosV2Payments::PosV2Payments(const int& places, std::function<double()> grandTotal, Rx<QString>& refresh)
    : m_places(places), m_grandTotal(std::move(grandTotal)), m_refresh(refresh) {}

// A sale return counts as money already paid. A line without an amount adds 0.
double PosV2Payments::totalPaid() const {
    double t = 0;
    for (const TransactionModel& p : paymentLines) t += p.amount.value_or(0);
    return t + saleReturnTotal.value();
}

double PosV2Payments::balanceAmount() const {
    return m_grandTotal() - totalPaid();
}

// While an amount is keyed the change is a live preview: with a total of 100, 60 paid and 50 keyed
// it is 10. Once the field is back at 0, the change stored by `addKeyedAmount` is shown instead.
double PosV2Payments::changeReturn() const {
    const double keyed = v2Value(amountController.text.value());
    if (keyed > 0) return std::max(0.0, v2Round(totalPaid() + keyed - m_grandTotal(), m_places));
    return m_tenderedChange;
}

// Call this after setting the text, as the cursor goes to the end of the current one.
void PosV2Payments::balanceAmountHandler() {
    amountController.cursorPosition.set(static_cast<int>(amountController.text.value().size()));
    m_refresh.refresh();
}

void PosV2Payments::addLine(const std::optional<QString>& customerId, const QString& accountId, const QString& name,
                            double amount) {
    TransactionModel line;
    line.name = name;
    line.amount = amount;
    AccountModel from;
    from.id = customerId;
    line.from = from;
    AccountModel to;
    to.id = accountId;
    line.to = to;
    if (const SessionState* s = SessionState::current()) {
        UserModel by;
        by.id = s->user.value().id;
        line.addedBy = by;
    }
    paymentLines.append(line);
}

void PosV2Payments::removePaymentLineHandler(int index) {
    if (index < 0 || index >= paymentLines.size()) return;
    // Lines marked as children cannot be removed by hand.
    if (paymentLines.at(index).isChild.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("Removing BBM Voucher Payments are not allowed"));
        return;
    }
    paymentLines.removeAt(index);
    // The stored change was worked out with the removed line, so it no longer holds.
    m_tenderedChange = 0;
    balanceAmountHandler();
}

void PosV2Payments::fillBalance() {
    const double r = v2Round(m_grandTotal() - totalPaid(), m_places);
    // Exactly 0 due still fills the field; only an overpaid sale is refused.
    if (r >= 0) {
        amountController.setText(QString::number(r, 'f', m_places));
        balanceAmountHandler();
    } else {
        snackbarV2(AlertType::error, QStringLiteral("Payments are full"));
        amountController.setText(QStringLiteral("0"));
    }
}

void PosV2Payments::keypadPressed(const QString& key, bool longPress) {
    QString text = amountController.text.value();
    if (key == QLatin1String("*")) return fillBalance();
    if (key == QLatin1String("back")) {
        // A long press clears everything, and deleting the last character leaves "0" rather than
        // an empty text.
        text = longPress || text.size() <= 1 ? QStringLiteral("0") : text.left(text.size() - 1);
    } else if (key.size() == 1 && key.at(0).isDigit()) {
        // "0" and the reset's "0.0" both count as an empty amount.
        if (text == QLatin1String("0") || text == QLatin1String("0.0") || text.isEmpty()) {
            text = key;
        } else {
            // With two decimals, "12.50" has 5 - 2 - 1 = 2 digits after the point, so another is
            // ignored.
            const qsizetype point = text.indexOf(QLatin1Char('.'));
            // No digit beyond the screen's decimals.
            if (point >= 0 && text.size() - point - 1 >= m_places) return;
            text += key;
        }
    } else if (key == QLatin1String(".")) {
        if (text.contains(QLatin1Char('.'))) return;
        text = text.isEmpty() ? QStringLiteral("0.") : text + key;
    } else {
        return;
    }
    amountController.setText(text);
    balanceAmountHandler();
}

void PosV2Payments::addKeyedAmount(const std::optional<QString>& customerId, const QString& accountId,
                                   const QString& name) {
    const double a = v2Value(amountController.text.value());
    const double t = totalPaid();
    const double g = m_grandTotal();
    if (a == 0) {
        snackbarV2(AlertType::error, t >= g ? QStringLiteral("Payment already added for the grand total")
                                            : QStringLiteral("Please Enter Received Amount"));
        return;
    }
    // Reset only once an amount is keyed, so a press with nothing entered keeps the change on
    // show.
    m_tenderedChange = 0;
    if (t + a <= g) {
        addLine(customerId, accountId, name, a);
    } else if (g - t > 0) {
        // The line books the rest; what was handed over beyond it is change.
        m_tenderedChange = v2Round(t + a - g, m_places);
        // With a total of 100, 60 paid and 50 keyed, the change is 10 and the line books 40, so
        // the lines never exceed the total.
        addLine(customerId, accountId, name, v2Round(g - t, m_places));
    } else
        snackbarV2(AlertType::error, QStringLiteral("Payment already added for the grand total"));
    amountController.setText(QStringLiteral("0"));
    balanceAmountHandler();
}

// The amount text is left as it is.
void PosV2Payments::clear() {
    paymentLines.assign({});
    saleReturnTotal.set(0);
    m_tenderedChange = 0;
}

}  // namespace kemora
