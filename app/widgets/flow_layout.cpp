/*
 * Lays items out in wrapping rows. One pass, arrange(), both measures and places: heightForWidth
 * runs it without moving anything and setGeometry runs it for real, so the promised height and the
 * used one come from the same arithmetic. The layout owns its items and deletes them when it goes.
 */
#include "app/widgets/flow_layout.h"

#include <QWidget>

namespace kemora {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), m_gap(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size()) return nullptr;
    return m_items.takeAt(index);
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    // The largest single item sets the minimum, so the layout may shrink until each line holds one
    // item.
    for (const QLayoutItem* item : m_items) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        const int width = qMin(hint.width(), qMax(area.width(), 1));
        // The first item of a line never wraps, which would leave an empty line. In a width of 100
        // with a gap of 6, two items 50 wide do not share a line: the second would start at 56 and
        // end at 106.
        if (x > area.x() && x + width > area.x() + area.width()) {  // a new line
            x = area.x();
            y += lineHeight + m_gap;
            lineHeight = 0;
        }
        if (apply) item->setGeometry(QRect(QPoint(x, y), QSize(width, hint.height())));
        x += width + m_gap;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // y already includes the top margin, so only the rectangle's own offset is taken off and the
    // bottom margin added.
    return y + lineHeight - rect.y() + m.bottom();
}

}  // namespace kemora
