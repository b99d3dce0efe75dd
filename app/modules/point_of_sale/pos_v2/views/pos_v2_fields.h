// What the point of sale's pages build alike around their fields.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QPushButton;
class QWidget;

namespace kemora::pos_v2 {

// `field` under its bold title; `spacing` between the two, the style's own when negative.
QWidget* captionedField(const QString& title, QWidget* field, int spacing = -1);

// The till's own marks beside the shared icon set, drawn in the same outline style.
enum class PosGlyph { backspace, discount, cancelCircle, chevronUp, chevronDown, image, scan, minus, plus, category };
QPixmap posGlyphPixmap(PosGlyph glyph, const QColor& color, int size, qreal devicePixelRatio = 1.0);
QIcon posGlyphIcon(PosGlyph glyph, const QColor& color, int size);

// A push button that shows only `icon`: on `background` with round corners, or flat when it is
// invalid; `tip` names it for the pointer and for assistive tools.
QPushButton* posIconPushButton(const QIcon& icon, const char* name, const QString& tip, int side = 35,
                               int iconSize = 20, const QColor& background = {});

}  // namespace kemora::pos_v2
