#include "app/widgets/lazy_card_grid.h"

#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace kemora {

LazyCardGrid::LazyCardGrid(int columns, int cardHeight, int spacing, QWidget* parent)
    : QScrollArea(parent), m_columns(std::max(1, columns)), m_cardHeight(cardHeight), m_spacing(spacing), m_canvas(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(m_canvas);
    m_canvas->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void LazyCardGrid::setCards(int count, Factory factory) {
    for (QWidget* w : std::as_const(m_built)) w->deleteLater();
    m_built.clear();
    m_count = std::max(0, count);
    m_factory = std::move(factory);
    relayout();
}

void LazyCardGrid::setFooter(QWidget* footer) {
    if (m_footer) {
        m_footer->hide();
        m_footer->deleteLater();
    }
    m_footer = footer;
    if (m_footer) m_footer->setParent(m_canvas);
    relayout();
}

QList<int> LazyCardGrid::builtIndexes() const {
    QList<int> out = m_built.keys();
    std::sort(out.begin(), out.end());
    return out;
}

int LazyCardGrid::rowsCount() const { return (m_count + m_columns - 1) / m_columns; }

void LazyCardGrid::relayout() {
    const int width = viewport()->width();
    const int cardsHeight = rowsCount() * (m_cardHeight + m_spacing);
    const int footerBox = m_footer ? std::max({m_footer->sizeHint().height(), m_footer->minimumSizeHint().height(), 64}) : 0;
    const int footerHeight = m_footer ? footerBox + m_spacing : 0;
    m_canvas->resize(width, cardsHeight + footerHeight);
    if (m_footer) {
        m_footer->setGeometry(0, cardsHeight, width, footerBox);
        m_footer->show();
    }
    fill();
}

void LazyCardGrid::fill() {
    if (!m_factory) return;
    const int width = viewport()->width();
    const int cardWidth = std::max(1, (width - (m_columns - 1) * m_spacing) / m_columns);
    const int rowHeight = m_cardHeight + m_spacing;
    const int top = verticalScrollBar()->value();
    const int firstRow = std::max(0, top / rowHeight - 1);
    const int lastRow = std::min(rowsCount() - 1, (top + viewport()->height()) / rowHeight + 1);
    const int first = firstRow * m_columns;
    const int last = std::min(m_count - 1, (lastRow + 1) * m_columns - 1);
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (it.key() < first || it.key() > last) {
            it.value()->deleteLater();
            it = m_built.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = first; i <= last; ++i) {
        QWidget* card = m_built.value(i);
        if (!card) {
            card = m_factory(i);
            if (!card) continue;
            card->setParent(m_canvas);
            m_built.insert(i, card);
        }
        const int row = i / m_columns;
        const int column = i % m_columns;
        card->setGeometry(column * (cardWidth + m_spacing), row * rowHeight, cardWidth, m_cardHeight);
        card->show();
    }
}

void LazyCardGrid::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    relayout();
}

void LazyCardGrid::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    fill();
}

LazyCardGrid* showCardBody(QVBoxLayout* body, QPointer<QWidget>& shown, bool loading, const std::function<LazyCardGrid*()>& makeGrid) {
    if (QWidget* old = shown) {
        body->removeWidget(old);
        retireWidget(old);
    }
    if (loading) {
        shown = new CustomLoading;
        body->addWidget(shown, 1, Qt::AlignCenter);
        return nullptr;
    }
    LazyCardGrid* cards = makeGrid();
    shown = cards;
    body->addWidget(cards, 1);
    return cards;
}

}  // namespace kemora
