/*
 * Paints a report tile by hand, with every vertical measure built from the icon size, the padding
 * and the tile's own font. The constructor leaves the caption and font in the base button, and
 * both sizeHint and paintEvent read them back from there. The two must keep the same sums, or the
 * caption's second line is cut off.
 */
#include "app/widgets/reports_button.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/widget_style.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace kemora {

namespace {
int badgeSize(int iconSize) {
    return iconSize * 2;
}
}  // namespace

ReportsButton::ReportsButton(const QString& caption, IconKind icon, int iconSize, double captionSize,
                             int verticalPadding, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon), m_iconSize(iconSize), m_padding(verticalPadding) {
    setText(caption);
    setAccessibleName(caption);
    setFont(appFont(captionSize, 700));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ReportsButton::sizeHint() const {
    const QFontMetrics fm(font());
    // With icon 20 and padding 15 the height is 30 + 40 + 10 = 80 plus two text lines, reserved
    // even for a one-line caption so that tiles in a row match.
    return {160, m_padding * 2 + badgeSize(m_iconSize) + 10 + fm.lineSpacing() * 2};
}

void ReportsButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    // Half a pixel in on each side, so the 1 px border falls on whole pixels and stays inside the
    // widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
    // Pressed is tested before hovered, because a tile held down is normally under the mouse too.
    if (isDown())
        fill = fill.darker(108);
    else if (underMouse())
        fill = light ? fill.darker(103) : fill.lighter(115);
    p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
    p.setBrush(fill);
    p.drawRoundedRect(card, 10, 10);
    const int badge = badgeSize(m_iconSize);
    const QRect badgeRect((width() - badge) / 2, m_padding, badge, badge);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(ThemeHelper::primaryColor(), light ? 0.12 : 0.3));
    p.drawEllipse(badgeRect);
    const QColor ink = light ? ThemeHelper::primaryColor() : QColor(Qt::white);
    const QPixmap glyph = iconPixmap(m_icon, ink, m_iconSize, devicePixelRatioF());
    // QRect::center() rounds down on an even side, which the added pixel makes up for: a badge of
    // 40 at x 60 has its centre at 79, so a 20 px glyph starts at 70 with 10 px on both sides.
    p.drawPixmap(badgeRect.center() - QPoint(m_iconSize / 2, m_iconSize / 2) + QPoint(1, 1), glyph);
    const QFontMetrics fm(font());
    const QRect textRect(8, badgeRect.bottom() + 10, width() - 16, fm.lineSpacing() * 2);
    p.setPen(inkColor());
    p.setFont(font());
    // At most two lines: a caption too long for them ends in an ellipsis on the second.
    QString shown = text();
    // The caption is measured wrapped, then cut as one run of two line widths, less two average
    // characters for room lost at the word break.
    if (fm.boundingRect(textRect, Qt::AlignHCenter | Qt::TextWordWrap, shown).height() > textRect.height())
        shown = fm.elidedText(shown, Qt::ElideRight, textRect.width() * 2 - fm.averageCharWidth() * 2);
    p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, shown);
}

}  // namespace kemora
