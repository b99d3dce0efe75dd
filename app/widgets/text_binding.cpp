#include "app/widgets/text_binding.h"

#include "app/platform/text_controller.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace kemora {

namespace {

// Reports the line edit's focus changes to its FocusNode.
class FocusWatcher : public QObject {
public:
    FocusWatcher(QLineEdit* edit, FocusNode* node) : QObject(edit), m_node(node) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) m_node->hasFocus.set(true);
        else if (event->type() == QEvent::FocusOut) m_node->hasFocus.set(false);
        return false;
    }

private:
    FocusNode* m_node;
};

}  // namespace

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
    if (!focus) return;
    new FocusWatcher(edit, focus);
    focus->focusRequests.subscribe(edit, [edit] { edit->setFocus(Qt::OtherFocusReason); });
    // A rebuilt view takes the focus back when its field had it.
    if (focus->hasFocus.value())
        QTimer::singleShot(0, edit, [edit] { edit->setFocus(Qt::OtherFocusReason); });
}

}  // namespace kemora
