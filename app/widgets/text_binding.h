// Binds a line edit to a controller's TextController and FocusNode, both ways, so the text and the
// focus belong to the controller and survive the view being rebuilt.
#pragma once

class QLineEdit;

namespace kemora {

class TextController;
class FocusNode;

void bindLineEdit(QLineEdit* edit, TextController* text, FocusNode* focus = nullptr);

}  // namespace kemora
