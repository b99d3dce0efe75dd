// Non-widget handles for typed text and focus. Controllers own them and views bind to them, so
// what the user typed survives a switch between screen sizes, and tests can type without a window.
#pragma once

#include "app/platform/rx.h"

#include <QString>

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
    // Views listen and move the keyboard focus to their field.
    Rx<int> focusRequests{0};

    void requestFocus() { focusRequests.set(focusRequests.value() + 1); }
    void unfocus() { hasFocus.set(false); }
};

}  // namespace kemora
