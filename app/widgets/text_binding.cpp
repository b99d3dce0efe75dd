/*
 * Ties edit fields to controller values through Qt signals one way and subscriptions the other,
 * comparing texts so that a change does not echo back. The filters listen to textEdited, which Qt
 * emits for the user's edits but not for setText, so their own corrections do not set them off
 * again.
 */
#include "app/widgets/text_binding.h"

#include "app/helpers/form_helper.h"
#include "app/platform/text_controller.h"
#include "app/widgets/widget_style.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace kemora {

void reworkWhenLeft(QLineEdit* edit, std::function<void()> rework) {
    // The three handlers share this one flag, which lives as long as their connections do.
    auto edited = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edited] { *edited = true; });
    // Enter runs the form's own chain, which reworks the line itself.
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [edited] { *edited = false; });
    // On Enter, Qt emits returnPressed before editingFinished, so the flag is already down here
    // and the rework is not run a second time.
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, edited, rework = std::move(rework)] {
        if (!*edited) return;
        *edited = false;
        // The flag is lowered first, so a focus change caused by rework cannot start it again.
        if (!edit->text().trimmed().isEmpty()) rework();
    });
    edit->setProperty("reworksWhenLeft", true);
}

void bindLineEdit(QLineEdit* edit, TextController* text, FocusNode* focus) {
    edit->setText(text->text.value());
    edit->setCursorPosition(text->cursorPosition.value());
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, text](const QString& value) {
        text->text.set(value);
        text->cursorPosition.set(edit->cursorPosition());
    });
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit,
                     [text](int, int now) { text->cursorPosition.set(now); });
    text->text.subscribe(edit, [edit, text] {
        // setText moves the cursor to the end, so without this check typing in mid-text would
        // throw the cursor there at each key.
        if (edit->text() != text->text.value()) edit->setText(text->text.value());
    });
    bindFocus(edit, focus);
}

QPlainTextEdit* boundTextArea(TextController* text, int lines, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setPlainText(text->text.value());
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 16);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, text] {
        if (text->text.value() != edit->toPlainText()) text->text.set(edit->toPlainText());
    });
    text->text.subscribe(edit, [edit, text] {
        if (edit->toPlainText() != text->text.value()) edit->setPlainText(text->text.value());
    });
    return edit;
}

void keepDecimalText(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString kept = leadingDecimalText(text);
        if (kept != text) edit->setText(kept);
    });
}

void keepDateText(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        QString digits;
        for (const QChar ch : text)
            if (ch.isDigit()) digits += ch;
        digits.truncate(8);
        // "311" becomes "31-1" and "31122024" becomes "31-12-2024". A dash appears only once a
        // digit follows it, so deleting back to "31-" gives "31" and the dash does not return.
        QString out = digits.left(2);
        if (digits.size() > 2) out += QLatin1Char('-') + digits.mid(2, 2);
        if (digits.size() > 4) out += QLatin1Char('-') + digits.mid(4);
        if (out != text) edit->setText(out);
    });
}

}  // namespace kemora
