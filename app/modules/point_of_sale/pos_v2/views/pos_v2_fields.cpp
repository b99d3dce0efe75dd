/*
 * Builds small parts that the point of sale's pages share: a field under its caption, line-drawn
 * marks in a chosen colour, and square icon buttons. A mark starts as SVG path text, is wrapped in
 * an element that carries the stroke colour, is rendered to a pixmap and may then be gathered into
 * an icon. Nothing is kept between calls, and the widgets come back without a parent, so the
 * caller has to place them.
 */
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"

#include <QPushButton>

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWidget>

namespace kemora::pos_v2 {

// The box takes over `field`: adding it to the layout makes it a child of the box, so deleting the
// box deletes the field as well.
QWidget* captionedField(const QString& title, QWidget* field, int spacing) {
    auto* box = new QWidget;
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0) col->setSpacing(spacing);
    auto* label = new QLabel(title);
    label->setStyleSheet(QStringLiteral("font-weight: 600;"));
    col->addWidget(label);
    col->addWidget(field);
    return box;
}

namespace {

// Outline shapes on the shared icons' 24 × 24 grid.
QByteArray glyphBody(PosGlyph glyph) {
    // The paths name no colour, since the stroke is set on the element around them. A mark without
    // a case here would end in the empty text below and give a blank picture.
    switch (glyph) {
        case PosGlyph::backspace:
            return "<path d='M9 5h11v14H9l-6-7z'/><path d='M12 9l5 6M17 9l-5 6'/>";
        case PosGlyph::discount:
            return "<path d='M3 12V4h8l10 10-8 8z'/><circle cx='7.5' cy='8.5' r='1.2'/><path d='M10 17l6-6'/>";
        case PosGlyph::cancelCircle:
            return "<circle cx='12' cy='12' r='9'/><path d='M9 9l6 6M15 9l-6 6'/>";
        case PosGlyph::chevronUp:
            return "<path d='M7 14l5-5 5 5'/>";
        case PosGlyph::chevronDown:
            return "<path d='M7 10l5 5 5-5'/>";
        case PosGlyph::image:
            return "<rect x='3' y='4' width='18' height='16' rx='2'/><circle cx='9' cy='10' r='2'/><path d='M3 18l6-5 "
                   "4 3 3-2 5 4'/>";
        case PosGlyph::minus:
            return "<path d='M6 12h12'/>";
        case PosGlyph::plus:
            return "<path d='M12 6v12M6 12h12'/>";
        case PosGlyph::category:
            return "<path d='M4 4h7v7H4zM13 4h7v7h-7zM4 13h7v7H4z'/><circle cx='16.5' cy='16.5' r='3.5'/>";
        case PosGlyph::scan:
            return "<path d='M3 8V4h4M17 4h4v4M21 16v4h-4M7 20H3v-4'/><path d='M7 8v8M10 8v8M13 8v8M16.5 8v8'/>";
    }
    return {};
}

}  // namespace

QPixmap posGlyphPixmap(PosGlyph glyph, const QColor& color, int size, qreal devicePixelRatio) {
    // The pixmap is sized in device pixels but painted in logical ones: size 24 at ratio 2.0 gives
    // 48 × 48 pixels, still drawn as 24 × 24. The ratio must be set before the painter starts, or
    // the mark would fill only a quarter of the area.
    QPixmap pm(QSize(size, size) * devicePixelRatio);
    pm.fill(Qt::transparent);
    pm.setDevicePixelRatio(devicePixelRatio);
    // HexRgb leaves out the alpha, so a translucent colour is drawn opaque.
    const QByteArray ink = color.name(QColor::HexRgb).toLatin1();
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' stroke='" + ink +
                           "' stroke-width='2' stroke-linecap='round' stroke-linejoin='round'>" + glyphBody(glyph) +
                           "</svg>";
    QSvgRenderer renderer(svg);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, size, size));
    return pm;
}

QIcon posGlyphIcon(PosGlyph glyph, const QColor& color, int size) {
    QIcon icon;
    // Two renderings, so that a screen of ratio 2 gets a sharp picture instead of an enlarged one.
    icon.addPixmap(posGlyphPixmap(glyph, color, size, 1.0));
    icon.addPixmap(posGlyphPixmap(glyph, color, size, 2.0));
    return icon;
}

QPushButton* posIconPushButton(const QIcon& icon, const char* name, const QString& tip, int side, int iconSize,
                               const QColor& background) {
    auto* b = new QPushButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(side, side);
    b->setIcon(icon);
    b->setIconSize(QSize(iconSize, iconSize));
    b->setStyleSheet(
        background.isValid()
            ? QStringLiteral("QPushButton { background: %1; border: none; border-radius: 6px; }").arg(background.name())
            : QStringLiteral("QPushButton { background: transparent; border: none; border-radius: 6px; }"
                             " QPushButton:hover { background: rgba(128,128,128,40); }"));
    return b;
}

}  // namespace kemora::pos_v2
