/*
 * Builds the fields, buttons, key bindings and save sheet that the voucher forms have in common.
 * The amount, date and number fields start from voucherTextField, which ties a QLineEdit to a
 * TextController, and then add their own input rule. The entered text belongs to the form's
 * controllers, so the save sheet binds fresh fields to them and has nothing to copy back. Fields
 * and buttons are returned without a parent, and the caller has to place them in a layout. Buttons
 * run the callbacks given to them; the save sheet's callbacks hold the form through a QPointer
 * because it can go away first.
 */
#include "app/modules/vouchers/kit/widgets/voucher_form_parts.h"

#include "app/modules/vouchers/kit/controllers/voucher_form.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/text_binding.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::vouchers_kit {

QLineEdit* voucherTextField(const QString& name, TextController* text, FocusNode* focus, const QString& hint) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setMinimumHeight(34);
    bindLineEdit(edit, text, focus);
    return edit;
}

QLineEdit* voucherAmountField(const QString& name, TextController* text, FocusNode* focus) {
    const SessionState* s = SessionState::current();
    // Without a session or a currency symbol the hint is simply empty.
    QLineEdit* edit = voucherTextField(name, text, focus, s ? s->currency().symbol.value_or(QString()) : QString());
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The input hint above only advises an on-screen keyboard; this call is what restricts the
    // text itself.
    keepDecimalText(edit);
    return edit;
}

QLineEdit* voucherDateField(const QString& name, TextController* text, FocusNode* focus) {
    QLineEdit* edit = voucherTextField(name, text, focus, QStringLiteral("dd-MM-yyyy HH:mm"));
    installDateInputFormatter(edit, DateInputKind::dateTime);
    return edit;
}

QLineEdit* voucherNumberField(const QString& name, TextController* text, bool readOnly) {
    QLineEdit* edit = voucherTextField(name, text, nullptr);
    // The validator matches the whole text, so "12" is accepted and the "a" of "1a" is refused.
    // Empty text is valid too, which lets the number be cleared. It checks typing, not text set by
    // code.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
    edit->setReadOnly(readOnly);
    return edit;
}

QWidget* voucherTitled(const QString& title, QWidget* child, bool required) {
    return titledField(title, child, required);
}

QString voucherCurrencyName() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().shortName.value_or(QStringLiteral("INR")) : QStringLiteral("INR");
}

void installVoucherKeys(QWidget* scope, VoucherKeyActions actions) {
    const auto bind = [scope](const QKeySequence& keys, const std::function<void()>& action) {
        // An action left empty gets no shortcut, so its key stays free for other widgets.
        if (!action) return;
        auto* shortcut = new QShortcut(keys, scope);
        // Limits the keys to focus inside `scope`. The default context would take them anywhere in
        // the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, scope, action);
    };
    // Qt gives the main Enter key and the keypad's different codes, so both are bound to the same
    // action.
    bind(QKeySequence(Qt::ALT | Qt::Key_Return), actions.altEnter);
    bind(QKeySequence(Qt::ALT | Qt::Key_Enter), actions.altEnter);
    bind(QKeySequence(Qt::Key_Escape), actions.escape);
    bind(QKeySequence(Qt::ALT | Qt::Key_R), actions.altR);
}

LongPressButton::LongPressButton(const QString& text, std::function<void()> onTap, std::function<void()> onLongPress,
                                 QWidget* parent)
    : QPushButton(text, parent), m_onTap(std::move(onTap)), m_onLongPress(std::move(onLongPress)) {
    // One timer tells a tap from a hold. Released before the timeout, the timer stops and the
    // click runs the tap action; held past it, the hold action runs and the click that follows the
    // release is dropped.
    auto* hold = new QTimer(this);
    hold->setSingleShot(true);
    connect(this, &QPushButton::pressed, this, [this, hold] {
        // Cleared on press, not after a click: a held press dragged off the button ends without a
        // click and would otherwise swallow the next tap.
        m_held = false;
        hold->start(timing::scaled(600));
    });
    connect(hold, &QTimer::timeout, this, [this] {
        if (!isDown()) return;
        m_held = true;
        longPress();
    });
    // Qt emits released before clicked, so the timer has stopped by the time the tap action runs.
    connect(this, &QPushButton::released, hold, &QTimer::stop);
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_held) return;  // the held press has acted already
        if (m_onTap) m_onTap();
    });
}

void LongPressButton::longPress() {
    if (m_onLongPress) m_onLongPress();
}

void openVoucherSaveSheet(VoucherForm* form) {
    // The sheet's builder and its button can run after the form is gone, so both test this pointer
    // first.
    QPointer<VoucherForm> f(form);
    customBottomSheetMobile([f]() -> QList<QWidget*> {
        if (!f) return {};
        auto* confirm = voucherSaveButton(QStringLiteral("confirmButton"), [f] {
            // The sheet is closed before the save starts, so that navigation done by the save does
            // not meet the sheet on top. The form is tested again afterwards because going back
            // may have destroyed it.
            if (Navigator* nav = Navigator::instance()) nav->back();
            if (f) {
                // The task is not awaited; a QCoro coroutine runs on after its Task object is
                // dropped.
                auto task = f->saveHandler();
                Q_UNUSED(task);
            }
        });
        confirm->setText(QStringLiteral("Confirm"));
        return {voucherTitled(QStringLiteral("Date"),
                              voucherDateField(QStringLiteral("sheetDate"), &f->dateController, nullptr)),
                voucherTitled(QStringLiteral("Voucher No (auto)"),
                              voucherNumberField(QStringLiteral("sheetVoucherNo"), &f->voucherNoController, false)),
                voucherTitled(QStringLiteral("Narration"),
                              voucherTextField(QStringLiteral("sheetNarration"), &f->narrationController, nullptr)),
                confirm};
    });
}

void retireLayoutItems(QLayout* layout, int keep) {
    while (layout->count() > keep) {
        // Later items move down as one is taken, so the index stays at `keep`: with five items and
        // `keep` 2, index 2 is taken three times.
        QLayoutItem* item = layout->takeAt(keep);
        if (QWidget* w = item->widget()) {
            w->hide();
            // Deletion waits for the event loop because the caller may be running inside a click
            // handler of a button in this very row.
            w->deleteLater();
        } else if (QLayout* inner = item->layout()) {
            // Widgets of a nested layout are children of the surrounding widget, not of the
            // layout, so deleting the layout alone would leave them on screen.
            retireLayoutItems(inner, 0);
        }
        // takeAt hands over ownership of the item; deleting a widget's item does not delete the
        // widget.
        delete item;
    }
}

void bindButtonFocus(QWidget* button, FocusNode* node) {
    QPointer<QWidget> b(button);
    // `node` must not be null here, while the text fields are also built with a null focus.
    node->focusRequests.subscribe(button, [b] {
        if (b) b->setFocus();
    });
}

QPushButton* voucherSaveButton(const QString& name, std::function<void()> onTap) {
    auto* b = new QPushButton(QStringLiteral("Save"));
    b->setObjectName(name);
    b->setMinimumSize(120, 40);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { background: #1f6feb; color: white; font-weight: 600; border-radius: 6px; padding: 0 16px; }"
        "QPushButton:disabled { background: #8fb3f0; }"));
    // `onTap` has to hold a callable, since it is called without a test.
    QObject::connect(b, &QPushButton::clicked, b, [onTap = std::move(onTap)] { onTap(); });
    return b;
}

QPushButton* voucherCancelButton(const QString& name, std::function<void()> onTap) {
    auto* b = new QPushButton(QStringLiteral("Cancel"));
    b->setObjectName(name);
    b->setMinimumSize(120, 40);
    QObject::connect(b, &QPushButton::clicked, b, [onTap = std::move(onTap)] { onTap(); });
    return b;
}

QPushButton* voucherRoundButton(const QString& name, IconKind icon, const QString& tooltip, const QString& colour,
                                std::function<void()> onTap) {
    auto* b = new QPushButton;
    b->setObjectName(name);
    b->setToolTip(tooltip);
    b->setIcon(makeIcon(icon, Qt::white, 18));
    b->setIconSize(QSize(18, 18));
    // The fixed side of 30 and the border radius of 15 together make the circle; change both or
    // neither.
    b->setFixedSize(30, 30);
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; font-weight: 700; border-radius: 15px; }")
            .arg(colour));
    QObject::connect(b, &QPushButton::clicked, b, [onTap = std::move(onTap)] { onTap(); });
    return b;
}

}  // namespace kemora::vouchers_kit
