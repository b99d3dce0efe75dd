// A plain push button filled with one colour and white text (greyed when disabled): the action buttons
// of the print dialogs and the printer set-up page.
#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

namespace kemora {

QPushButton* filledButton(const QString& text, const QString& objectName, const QColor& colour, QWidget* parent);

}  // namespace kemora
