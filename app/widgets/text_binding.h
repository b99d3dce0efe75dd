// Binds a line edit to a controller's TextController and FocusNode, both ways, so the text and the
// focus belong to the controller and survive the view being rebuilt.
#pragma once

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace kemora {

class TextController;
class FocusNode;

void bindLineEdit(QLineEdit* edit, TextController* text, FocusNode* focus = nullptr);
// A text box of `lines` lines bound to `text` both ways (a note, a description).
QPlainTextEdit* boundTextArea(TextController* text, int lines, QWidget* parent = nullptr);

// A line's figure field: what the user changed in it is worked out (`rework`) however the field is
// left, by Tab or a click elsewhere as by Enter, so the line never shows or sends a stale figure.
// Enter stays the form's own (its chain reworks and moves on); an emptied field is left as typed.
// The field carries the property "reworksWhenLeft".
void reworkWhenLeft(QLineEdit* edit, std::function<void()> rework);

// Figure fields: what the user types keeps only its leading decimal number ("12.3a4" → "12.3").
void keepDecimalText(QLineEdit* edit);
// Date fields: typed digits become dd-MM-yyyy; a ninth digit is dropped.
void keepDateText(QLineEdit* edit);

}  // namespace kemora
