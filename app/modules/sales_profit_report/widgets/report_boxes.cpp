/*
 * Paints box outlines and runs a callback for clickable text. OutlineBox draws in its own paint
 * event from the Outline fixed at construction, while LinkText keeps CustomText's drawing and adds
 * only the click.
 */
#include "app/modules/sales_profit_report/widgets/report_boxes.h"

#include "app/helpers/theme_helper.h"

#include <QMouseEvent>
#include <QPainter>

namespace kemora::sales_profit_report {

OutlineBox::OutlineBox(Outline outline, QWidget* parent) : QWidget(parent), m_outline(outline) {}

void OutlineBox::paintEvent(QPaintEvent*) {
    if (m_outline == Outline::none) return;
    QPainter p(this);
    p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
    // A 1-wide line is centred on its path, so the half-pixel inset keeps it whole: a 100 by 40
    // box gives edges at 0.5 and 99.5, and the right line covers x 99 to 100.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (m_outline) {
    case Outline::rounded:
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(r, 8, 8);
        break;
    case Outline::rightEdge: p.drawLine(r.topRight(), r.bottomRight()); break;
    case Outline::bottomEdge: p.drawLine(r.bottomLeft(), r.bottomRight()); break;
    case Outline::none: break;
    }
}

LinkText::LinkText(const QString& text, CustomTextOptions options, std::function<void()> open, QWidget* parent)
    : CustomText(text, options, parent), m_open(std::move(open)) {
    setCursor(Qt::PointingHandCursor);
}

void LinkText::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that took the press, even when the pointer has left it,
    // so dragging off the text before letting go cancels the click. Without a callback the event
    // goes on to CustomText.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_open) {
        event->accept();
        m_open();
        return;
    }
    CustomText::mouseReleaseEvent(event);
}

}  // namespace kemora::sales_profit_report
