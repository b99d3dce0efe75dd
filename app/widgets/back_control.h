// The back control of a page above the shell: the left chevron, back through the leave guard (a form
// holding typed data asks first).
#pragma once

class QWidget;

namespace kemora {

QWidget* backControl(QWidget* parent = nullptr);

}  // namespace kemora
