// The pieces of the purchase-side forms' payment steps (the purchase's and the expense purchase's): a
// bold heading, a field under its title, and the entry row's amount cell and tick.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kemora {
class FocusNode;
}

namespace kemora::purchases_kit {

QLabel* paymentHeading(const QString& text);

// A field of the payment pages under its bold title.
QWidget* paymentTitled(const QString& title, QWidget* child);

// The amount cell and the tick of the entry row of a purchase form's payment sheet (the purchase's
// and the expense purchase's). The cell takes the focus `amountFocus` asks for and hands each edit to
// `typed`; "Enter" in it or the tick adds the line through `add`, and the account picker
// (`accountFocus`) takes the focus again, a moment later after "Enter" while `controller` lives.
QLineEdit* paymentAmountCell(QWidget* owner, QObject* controller, FocusNode* amountFocus, FocusNode* accountFocus,
                             std::function<void(const QString&)> typed, std::function<void()> add);
QToolButton* paymentAddTick(QWidget* owner, const QString& colour, FocusNode* accountFocus, std::function<void()> add);

}  // namespace kemora::purchases_kit
