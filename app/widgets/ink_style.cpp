/*
 * Swaps a text's palette colour for a readable one just before the style draws it. installInkStyle
 * puts InkStyle around a new instance of the current style; its drawItemText asks readableInk for
 * the colour, with isLargeText choosing the ratio, and leaves the drawing to the wrapped style.
 */
#include "app/widgets/ink_style.h"

#include "app/helpers/theme_helper.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kemora {
namespace {

class InkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        // A disabled text is greyed on purpose; a role of none draws with the painter's own pen.
        if (!enabled || textRole == QPalette::NoRole || text.isEmpty()) {
            QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
            return;
        }
        const QColor asked = pal.color(QPalette::Active, textRole);
        const QColor ink = readableInk(asked, isLargeText(painter->font()) ? kReadableIcon : kReadableText);
        if (ink == asked) {
            QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
            return;
        }
        // The change is made on a copy, and a group is altered only where it holds the colour that
        // was checked; an inactive colour of its own stays.
        QPalette mended = pal;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            if (mended.color(group, textRole) == asked) mended.setColor(group, textRole, ink);
        QProxyStyle::drawItemText(painter, rect, flags, mended, enabled, text, textRole);
    }
};

}  // namespace

bool isLargeText(const QFont& f) {
    // 18 pt = 24 px, 14 pt = 18.67 px.
    const double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
    // 18.66 lies just under 14 pt (18.667 px), so rounding cannot shut that size out.
    return px >= 24.0 || (px >= 18.66 && f.weight() >= QFont::Bold);
}

void installInkStyle() {
    if (dynamic_cast<InkStyle*>(QApplication::style())) return;
    // A new instance, because setStyle deletes the style it replaces; the proxy takes ownership of
    // this one.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (!base) return;
    QApplication::setStyle(new InkStyle(base));
}

}  // namespace kemora
