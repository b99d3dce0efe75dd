/*
 * Builds a push button styled by one style sheet; colour.name() gives the colour without its
 * alpha, so a translucent fill comes out opaque.
 */
#include "app/widgets/filled_button.h"

#include <QPushButton>

namespace kemora {

QPushButton* filledButton(const QString& text, const QString& objectName, const QColor& colour, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(34);
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px; "
                       "padding: 6px 10px; font-weight: 500; } QPushButton:disabled { background: #c9c9c9; }")
            .arg(colour.name()));
    return b;
}

}  // namespace kemora
