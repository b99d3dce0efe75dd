// Pieces the three voucher forms' screens and dialogs share: their fields (text, amount, date), the
// keys of a form (Up and Down through the fields, Alt+Enter, Escape, Alt+R), a button with a long
// press, the cover of a busy form and the sheet of a small layout's Save.
#pragma once

#include "app/platform/rx.h"
#include "app/widgets/widget_style.h"

#include <QObject>
#include <QPushButton>
#include <QString>
#include <functional>

class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

namespace kemora {
class FocusNode;
class TextController;
class VoucherForm;
}  // namespace kemora

namespace kemora::vouchers_kit {

// A text field ("<name>") bound to the form's text and focus.
QLineEdit* voucherTextField(const QString& name, TextController* text, FocusNode* focus, const QString& hint = {});
// An amount: only the leading run of digits with one point is kept; the currency symbol as hint.
QLineEdit* voucherAmountField(const QString& name, TextController* text, FocusNode* focus);
// "dd-MM-yyyy HH:mm", shaped as it is typed (digits and "-" only).
QLineEdit* voucherDateField(const QString& name, TextController* text, FocusNode* focus);
// Digits only (the voucher number).
QLineEdit* voucherNumberField(const QString& name, TextController* text, bool readOnly);
// A field under its caption (an orange "*" when required).
QWidget* voucherTitled(const QString& title, QWidget* child, bool required = false);
// The session currency's short name ("INR"), or "INR".
QString voucherCurrencyName();

// The keys of a form's page or dialog, taken wherever the focus is inside `scope`: Up and Down step
// through the fields (not inside an open list), and the given actions on Alt+Enter, Escape and Alt+R.
struct VoucherKeyActions {
    std::function<void()> altEnter;
    std::function<void()> escape;
    std::function<void()> altR;
};
void installVoucherKeys(QWidget* scope, VoucherKeyActions actions);

// A button whose press held for `holdMs` runs `onLongPress` instead of the click.
class LongPressButton : public QPushButton {
    Q_OBJECT
public:
    LongPressButton(const QString& text, std::function<void()> onTap, std::function<void()> onLongPress,
                    QWidget* parent = nullptr);
    // What a held press does (tests and the keyboard).
    void longPress();

private:
    std::function<void()> m_onTap;
    std::function<void()> m_onLongPress;
    bool m_held = false;
};

// The small layouts' save sheet: "Date", "Voucher No (auto)", "Narration" and "Confirm", which closes
// the sheet and saves.
void openVoucherSaveSheet(VoucherForm* form);

// Takes the items of `layout` from `keep` on out; their widgets are hidden at once (so nothing finds
// a row on its way out) and deleted at the next turn of the event loop.
void retireLayoutItems(QLayout* layout, int keep = 0);

// The button takes the keyboard focus when `node` asks for it.
void bindButtonFocus(QWidget* button, FocusNode* node);

// Standard look: the blue Save, the plain Cancel, the round minus and check of the line rows.
QPushButton* voucherSaveButton(const QString& name, std::function<void()> onTap);
QPushButton* voucherCancelButton(const QString& name, std::function<void()> onTap);
QPushButton* voucherRoundButton(const QString& name, IconKind icon, const QString& tooltip, const QString& colour,
                                std::function<void()> onTap);

}  // namespace kemora::vouchers_kit
