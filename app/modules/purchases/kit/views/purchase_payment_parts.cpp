/*
 * Builds the small widgets of a payment entry row and wires them to the caller's callbacks and
 * focus nodes. Enter in the amount cell and a click on the tick both run the same `add`, then send
 * the focus to the account field for the next line. The signal handlers use `owner` as their
 * context, so they stop with it, and the focus nodes are held as bare pointers that must outlive
 * them.
 */
#include "app/modules/purchases/kit/views/purchase_payment_parts.h"

#include "app/platform/text_controller.h"
#include "app/platform/timing.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::purchases_kit {

QLabel* paymentHeading(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet("font-weight: 600;");
    return l;
}

QWidget* paymentTitled(const QString& title, QWidget* child) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(paymentHeading(title));
    v->addWidget(child);
    return box;
}

QLineEdit* paymentAmountCell(QWidget* owner, QObject* controller, FocusNode* amountFocus, FocusNode* accountFocus,
                             std::function<void(const QString&)> typed, std::function<void()> add) {
    auto* amount = new QLineEdit;
    amount->setObjectName("paymentAmount");
    amount->setPlaceholderText("1");
    amount->setAlignment(Qt::AlignCenter);
    keepDecimalText(amount);
    amountFocus->focusRequests.subscribe(amount, [amount] { amount->setFocus(Qt::OtherFocusReason); });
    // textEdited fires for the user's typing but not for setText(), so a value set from code does
    // not come back through `typed`.
    QObject::connect(amount, &QLineEdit::textEdited, owner, std::move(typed));
    QObject::connect(amount, &QLineEdit::returnPressed, owner, [owner, controller, accountFocus, add] {
        add();
        // Looked up after add(), which may itself have moved the focus.
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        // The account node is a bare pointer; the guard on the controller is what stops a late
        // timer from using it.
        QPointer<QObject> g(controller);
        QTimer::singleShot(timing::scaled(100), owner, [g, accountFocus] {
            if (g) accountFocus->requestFocus();
        });
    });
    return amount;
}

QToolButton* paymentAddTick(QWidget* owner, const QString& colour, FocusNode* accountFocus, std::function<void()> add) {
    auto* tick = new QToolButton;
    tick->setObjectName("addPaymentLineButton");
    tick->setIcon(makeIcon(IconKind::check, QColor(colour), 20));
    tick->setToolTip(QStringLiteral("Add"));
    tick->setAutoRaise(true);
    QObject::connect(tick, &QToolButton::clicked, owner, [accountFocus, add] {
        add();
        accountFocus->requestFocus();
    });
    return tick;
}

}  // namespace kemora::purchases_kit
