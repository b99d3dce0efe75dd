#include "app/widgets/banded_scroll_bar.h"

#include <QApplication>
#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <iterator>

namespace kemora {

BandedScrollBar::BandedScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

bool BandedScrollBar::event(QEvent* event) {
    const bool handled = QScrollBar::event(event);
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove: {
            // As the plain bar notes it: hit-tested by the bar's own style at the event's place.
            QStyleOptionSlider opt;
            initStyleOption(&opt);
            opt.subControls = QStyle::SC_All;
            m_hovered = style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt,
                                                       static_cast<QHoverEvent*>(event)->position().toPoint(), this);
            break;
        }
        default:
            break;
    }
    return handled;
}

void BandedScrollBar::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    QScrollBar::mousePressEvent(event);
}

void BandedScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    m_pressed = event->buttons() != Qt::NoButton;
}

void BandedScrollBar::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    // Pressed, the bar shows which part is held: only the plain paint knows that. A short bar's
    // fills stay on this thread anyway.
    // The engine counts device rows: on a scaled screen a band covers fewer of the widget's rows.
    const qreal ratio = devicePixelRatioF();
    const int bandRows = std::max(1, static_cast<int>(kBandRows / ratio));
    const bool plain = m_pressed || isSliderDown();
    if (plain || (dirty.height() <= bandRows && !m_applicationStyle)) {
        QScrollBar::paintEvent(event);
        return;
    }
    // What the plain paint gives the style when nothing is held.
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = m_hovered;
    QStyle* const drawer = m_applicationStyle ? QApplication::style() : style();
    if (dirty.height() <= bandRows) {
        QPainter p(this);
        drawer->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, this);
        return;
    }
    QImage band(QSize(dirty.width(), bandRows) * ratio, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(ratio);
    // Each band asks the style for the parts that reach into it (a few pixels' margin round each
    // part): the groove always, the handle and the arrows only where they are.
    constexpr int kMargin = 4;
    const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                        QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage,
                                        QStyle::SC_ScrollBarFirst,   QStyle::SC_ScrollBarLast,
                                        QStyle::SC_ScrollBarSlider};
    QRect partRects[std::size(parts)];
    for (size_t i = 0; i < std::size(parts); ++i)
        partRects[i] = drawer->subControlRect(QStyle::CC_ScrollBar, &opt, parts[i], this)
                           .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    QPainter p(this);
    for (int top = dirty.top(); top <= dirty.bottom(); top += bandRows) {
        band.fill(Qt::transparent);
        const QRect bandRect(dirty.left(), top, dirty.width(), bandRows);
        QStyleOptionSlider inBand = opt;
        inBand.subControls = QStyle::SC_ScrollBarGroove;
        for (size_t i = 0; i < std::size(parts); ++i)
            if (partRects[i].intersects(bandRect)) inBand.subControls |= parts[i];
        {
            QPainter into(&band);
            into.translate(-dirty.left(), -top);
            drawer->drawComplexControl(QStyle::CC_ScrollBar, &inBand, &into, this);
        }
        const int rows = std::min(bandRows, dirty.bottom() + 1 - top);
        p.drawImage(QRect(dirty.left(), top, dirty.width(), rows), band,
                    QRectF(0, 0, dirty.width() * ratio, rows * ratio));
    }
}

void fillInBands(QPainter& painter, const QRect& area, const QColor& colour, qreal devicePixelRatio) {
    const int bandRows = std::max(1, int(BandedScrollBar::kBandRows / devicePixelRatio));
    for (int top = area.top(); top <= area.bottom(); top += bandRows)
        painter.fillRect(QRect(area.left(), top, area.width(), std::min(bandRows, area.bottom() + 1 - top)), colour);
}

}  // namespace kemora
