// Small pieces the repair masters' panels share: a wrapping row of removable chips, and a line
// field with a round "+" beside it.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace kemora {
class TextController;
}

namespace kemora::repairs_kit {

// One chip per text, each with a red remove mark that calls `onRemove(index)`.
QWidget* chipRow(const QStringList& texts, std::function<void(int index)> onRemove, const QString& objectName);
// A text field bound to `text` and a round "+" that runs `onAdd`.
QWidget* entryWithAdd(TextController* text, const QString& hint, std::function<void()> onAdd,
                      const QString& objectName);

}  // namespace kemora::repairs_kit
