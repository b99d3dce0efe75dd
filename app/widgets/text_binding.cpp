#include "app/widgets/text_binding.h"

#include "app/platform/text_controller.h"
#include "app/widgets/widget_style.h"

#include <QLineEdit>

namespace kemora {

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
        if (edit->text() != text->text.value()) edit->setText(text->text.value());
    });
    bindFocus(edit, focus);
}

}  // namespace kemora
