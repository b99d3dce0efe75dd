#include "app/widgets/line_column.h"

#include <QEvent>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

namespace kemora {

LineColumn::LineColumn(QMargins margins, int spacing)
    : m_margins(margins), m_spacing(spacing), m_width(margins.left() + margins.right()) {
    // Nothing under the rows moves by itself: a taller column paints its new strip only.
    setAttribute(Qt::WA_StaticContents);
}

void LineColumn::insert(int index, QWidget* row) {
    if (row->parentWidget() != this) row->setParent(this);
    row->ensurePolished();  // measured in the style and font it is shown in
    m_rows.insert(index, row);
    m_heights.insert(index, rowHeight(row, innerWidth()));
    m_width = std::max(m_width, rowWidth(row));
    place(index);
    row->show();
}

int LineColumn::heightFor(const QList<QWidget*>& rows) {
    const int w = innerWidth();
    const int gap = spacing();
    int total = 0;
    bool first = m_rows.isEmpty();
    for (QWidget* row : rows) {
        if (row->parentWidget() != this) row->setParent(this);
        row->ensurePolished();
        total += rowHeight(row, w) + (first ? 0 : gap);
        first = false;
    }
    return total;
}

void LineColumn::reserve(int room) {
    if (room <= 0) return;
    m_reserved = m_placed.height() + room;
    place(int(m_rows.size()));
    // Taller now, not at the next layout: what scrolls to the room finds it.
    if (height() < m_placed.height()) resize(width(), m_placed.height());
}

void LineColumn::removeFrom(int index, int count) {
    m_reserved = 0;
    for (int i = 0; i < count && index < m_rows.size(); ++i) {
        QWidget* row = m_rows.takeAt(index);
        m_heights.removeAt(index);
        row->hide();
        row->deleteLater();
    }
    place(index);
}

void LineColumn::clear() {
    for (QWidget* row : std::as_const(m_rows)) {
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    m_heights.clear();
    m_reserved = 0;
    m_width = m_margins.left() + m_margins.right();
    place(0);
}

bool LineColumn::event(QEvent* e) {
    // A row's own size changed (its texts, its font): place again from the first that changed.
    if (e->type() == QEvent::LayoutRequest) {
        int from = -1;
        m_width = m_margins.left() + m_margins.right();
        const int w = innerWidth();
        for (int i = 0; i < m_rows.size(); ++i) {
            m_width = std::max(m_width, rowWidth(m_rows[i]));
            const int h = rowHeight(m_rows[i], w);
            if (h != m_heights[i]) {
                m_heights[i] = h;
                if (from < 0) from = i;
            }
        }
        place(from >= 0 ? from : int(m_rows.size()));
    }
    return QWidget::event(e);
}

void LineColumn::resizeEvent(QResizeEvent* e) {
    if (e->size().width() != e->oldSize().width()) {
        // A row whose height follows its width (wrapped titles) is measured again at the new one.
        const int w = innerWidth();
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_rows[i]->hasHeightForWidth()) m_heights[i] = rowHeight(m_rows[i], w);
        place(0);
    }
    QWidget::resizeEvent(e);
}

int LineColumn::innerWidth() const {
    return std::max(0, width() - m_margins.left() - m_margins.right());
}

int LineColumn::rowHeight(QWidget* row, int width) {
    // As a box gives it: a row with wrapped text its height at the width it gets, others their own.
    if (row->hasHeightForWidth() && width > 0) return row->heightForWidth(width);
    return std::max(row->sizeHint().height(), row->minimumSizeHint().height());
}

int LineColumn::rowWidth(QWidget* row) const {
    return row->minimumSizeHint().width() + m_margins.left() + m_margins.right();
}

int LineColumn::spacing() const {
    if (m_spacing >= 0) return m_spacing;
    const int s = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
    return s >= 0 ? s
                  : style()->combinedLayoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType, Qt::Vertical,
                                                   nullptr, const_cast<LineColumn*>(this));
}

void LineColumn::place(int from) {
    const int gap = spacing();
    int y = m_margins.top();
    if (from > 0) y = m_rows[from - 1]->y() + m_heights[from - 1] + gap;
    const int w = innerWidth();
    for (int i = from; i < m_rows.size(); ++i) {
        m_rows[i]->setGeometry(m_margins.left(), y, w, m_heights[i]);
        y += m_heights[i] + gap;
    }
    if (!m_rows.isEmpty()) y -= gap;
    y += m_margins.bottom();
    if (y >= m_reserved) m_reserved = 0;  // the rows have taken the room
    const QSize size(m_width, std::max(y, m_reserved));
    if (size != m_placed) {
        m_placed = size;
        updateGeometry();
    }
}

}  // namespace kemora
