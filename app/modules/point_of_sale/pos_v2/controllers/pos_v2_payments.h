// The touch till's payment: the payment lines, the amount being keyed on the keypad, what a return
// already paid, and the change given back.
#pragma once

#include "app/data/models/transaction_model.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QString>
#include <functional>
#include <optional>

namespace kemora {

class PosV2Payments {
public:
    // `places`: the screen's decimals; `grandTotal`: what the sale comes to; `refresh`: announced
    // after a change the views show but do not observe.
    PosV2Payments(const int& places, std::function<double()> grandTotal, Rx<QString>& refresh);

    RxList<TransactionModel> paymentLines;
    Rx<double> saleReturnTotal{0};
    TextController amountController;

    double totalPaid() const;
    double balanceAmount() const;
    // What is given back: the amount being keyed beyond what is left to pay; once a payment over the
    // rest was added (the last part of a split payment, booked at the rest), what it held beyond.
    double changeReturn() const;
    void balanceAmountHandler();

    // A line of `amount` from the customer to `accountId`, added by the signed-in user.
    void addLine(const std::optional<QString>& customerId, const QString& accountId, const QString& name,
                 double amount);
    // The keyed amount as a line to `accountId`: all of it while the total is not reached, else the
    // rest (what it held beyond is change); refused when nothing is keyed or nothing is left to pay.
    void addKeyedAmount(const std::optional<QString>& customerId, const QString& accountId, const QString& name);
    void removePaymentLineHandler(int index);
    // The "*" key: the rest to pay, or "Payments are full".
    void fillBalance();
    // A key of the on-screen keypad: a digit, "*" or "back"; `longPress` for the back-space held down.
    void keypadPressed(const QString& key, bool longPress = false);
    // A new sale: no lines, no return paid, no change.
    void clear();

private:
    const int& m_places;
    std::function<double()> m_grandTotal;
    Rx<QString>& m_refresh;
    double m_tenderedChange = 0;  // what the last payment held beyond the total
};

}  // namespace kemora
