// Non-widget handles for typed text and focus. Controllers own them and views bind to them, so
// what the user typed survives a switch between screen sizes, and tests can type without a window.
#pragma once

#include "app/platform/rx.h"

#include <QString>
#include <memory>

namespace kemora {

class TextController {
public:
    Rx<QString> text;
    Rx<int> cursorPosition{0};

    void setText(const QString& value) {
        text.set(value);
        cursorPosition.set(static_cast<int>(value.size()));
    }
    void clear() { setText(QString()); }
};

class FocusNode {
public:
    Rx<bool> hasFocus{false};
    // Expires with the node: a field bound to it may outlive it by a moment (a rebuilt form deletes
    // its old fields later), and must not report its focus to a node that is gone.
    std::weak_ptr<const bool> lifetime() const { return m_alive; }
    // Views listen and move the keyboard focus to their field.
    Rx<int> focusRequests{0};

    void requestFocus() { focusRequests.set(focusRequests.value() + 1); }
    void unfocus() { hasFocus.set(false); }

private:
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

}  // namespace kemora
