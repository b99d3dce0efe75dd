#include "app/widgets/lazy_card_grid.h"

#include "app/widgets/banded_scroll_bar.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace kemora {

namespace {

// What a row not built yet counts as before any row is measured.
constexpr int kUnmeasuredRowGuess = 160;

int measuredCardHeight(QWidget* card, int width) {
    card->ensurePolished();
    if (card->minimumHeight() > 0 && card->minimumHeight() == card->maximumHeight()) return card->minimumHeight();
    int h = card->hasHeightForWidth() ? card->heightForWidth(width) : -1;
    if (h <= 0) h = card->sizeHint().height();
    return std::max(h, card->minimumHeight());
}

}  // namespace

LazyCardGrid::LazyCardGrid(int columns, int cardHeight, int spacing, QWidget* parent)
    : QScrollArea(parent),
      m_columns(std::max(1, columns)),
      m_cardHeight(std::max(0, cardHeight)),
      m_spacing(spacing),
      m_columnSpacing(spacing),
      m_canvas(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar runs the list's height: drawn in bands, its repaint (the cards come and go with every
    // page) does not wait on the raster engine's threads while a page's records are read on them.
    setVerticalScrollBar(new BandedScrollBar(Qt::Vertical));
    setWidget(m_canvas);
    m_canvas->installEventFilter(this);
    m_canvas->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void LazyCardGrid::setColumnSpacing(int spacing) {
    m_columnSpacing = spacing;
    m_measuredWidth = -1;
    relayout();
}

void LazyCardGrid::setCards(int count, Factory factory) {
    setCards(count, factory
                        ? CanvasFactory([factory = std::move(factory)](int index, QWidget*) { return factory(index); })
                        : CanvasFactory());
}

void LazyCardGrid::setCards(int count, CanvasFactory factory) {
    for (QWidget* w : std::as_const(m_built)) w->deleteLater();
    m_built.clear();
    m_count = std::max(0, count);
    m_factory = std::move(factory);
    m_measuredWidth = -1;
    m_topsValid = false;
    m_inTurns = m_cardsPerTurn > 0 && m_count > 0 && m_factory;
    relayout();
}

void LazyCardGrid::rebindCards(int count, Factory factory, const Binder& bind) {
    rebindCards(count,
                factory ? CanvasFactory([factory = std::move(factory)](int index, QWidget*) { return factory(index); })
                        : CanvasFactory(),
                bind);
}

void LazyCardGrid::rebindCards(int count, CanvasFactory factory, const Binder& bind) {
    m_count = std::max(0, count);
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (it.key() < m_count && bind && bind(it.value(), it.key())) {
            ++it;
            continue;
        }
        it.value()->hide();
        it.value()->deleteLater();
        it = m_built.erase(it);
    }
    m_factory = std::move(factory);
    m_measuredWidth = -1;
    m_topsValid = false;
    // Nothing kept (the first page of a list opened empty): its cards come in turns, as a new
    // list's do; built at once, a screenful was the opening's longest pause.
    if (m_built.isEmpty()) m_inTurns = m_inTurns || (m_cardsPerTurn > 0 && m_count > 0 && m_factory);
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

int LazyCardGrid::rowsCount() const {
    return (m_count + m_columns - 1) / m_columns;
}

int LazyCardGrid::cardWidth() const {
    return std::max(1, (viewport()->width() - (m_columns - 1) * m_columnSpacing) / m_columns);
}

int LazyCardGrid::rowHeight(int row) const {
    if (m_cardHeight > 0) return m_cardHeight;
    const int h = m_rowHeights.value(row, -1);
    if (h >= 0) return h;
    return m_measuredRows ? int(m_measuredSum / m_measuredRows) : kUnmeasuredRowGuess;
}

bool LazyCardGrid::measureRow(int row) {
    if (m_cardHeight > 0 || row < 0 || row >= m_rowHeights.size() || m_rowHeights[row] >= 0) return false;
    const int width = cardWidth();
    int h = 0;
    const int first = row * m_columns;
    const int last = std::min(m_count - 1, first + m_columns - 1);
    for (int i = first; i <= last; ++i) {
        QWidget* card = m_built.value(i);
        if (!card) return false;  // not all built: measured when it is
        auto own = m_ownHeight.find(i);
        if (own == m_ownHeight.end()) own = m_ownHeight.insert(i, measuredCardHeight(card, width));
        h = std::max(h, *own);
    }
    m_rowHeights[row] = h;
    m_measuredSum += h;
    ++m_measuredRows;
    // This row's height and the guess for the rows not built yet have changed.
    m_topsValid = false;
    return true;
}

void LazyCardGrid::relayout() {
    // Measured heights hold for one card width only.
    if (m_cardHeight == 0 && m_measuredWidth != viewport()->width()) {
        m_measuredWidth = viewport()->width();
        m_rowHeights = QList<int>(rowsCount(), -1);
        m_ownHeight.clear();
        m_measuredSum = 0;
        m_measuredRows = 0;
        m_topsValid = false;
    }
    fill();
}

void LazyCardGrid::fill() {
    if (m_filling) return;
    m_filling = true;
    const int width = viewport()->width();
    const int rows = rowsCount();
    QList<int>& tops = m_tops;
    const auto measureTops = [&] {
        if (m_topsValid && tops.size() == rows + 1) return;
        tops.resize(rows + 1);
        tops[0] = 0;
        for (int r = 0; r < rows; ++r) tops[r + 1] = tops[r] + rowHeight(r) + m_spacing;
        m_topsValid = true;
    };
    // The row holding `y` (the last when past the end).
    const auto rowAt = [&](int y) {
        const auto it = std::upper_bound(tops.begin(), tops.end(), y);
        return std::clamp(int(it - tops.begin()) - 1, 0, std::max(0, rows - 1));
    };
    const int footerBox =
        m_footer ? std::max({m_footer->sizeHint().height(), m_footer->minimumSizeHint().height(), 64}) : 0;
    const int footerHeight = m_footer ? footerBox + m_spacing : 0;
    const auto sizeCanvas = [&] {
        m_canvas->resize(width, tops[rows] + footerHeight);
        if (m_footer) {
            m_footer->setGeometry(0, tops[rows], width, footerBox);
            m_footer->show();
        }
    };
    int first = 0, last = -1, firstRow = 0, lastRow = -1, top = 0;
    bool waiting = false;  // cards in view left for a later turn
    QList<int> builtNow;   // in turns: the cards this fill built
    // Building a row measures it, which moves the rows under it: settle in a few passes, keeping the
    // row at the top of the view where it was.
    for (int pass = 0; pass < 4; ++pass) {
        waiting = false;
        measureTops();
        sizeCanvas();
        top = verticalScrollBar()->value();
        const int anchor = rowAt(top);
        const int anchorTop = tops[anchor];
        firstRow = std::max(0, anchor - 1);
        lastRow = rows ? std::min(rows - 1, rowAt(top + viewport()->height()) + 1) : -1;
        first = firstRow * m_columns;
        last = std::min(m_count - 1, (lastRow + 1) * m_columns - 1);
        if (!m_factory) break;
        for (int i = first; i <= last; ++i) {
            if (m_built.contains(i)) continue;
            if (m_inTurns && m_turnBudget <= 0) {
                waiting = true;
                break;
            }
            QWidget* card = m_factory(i, m_canvas);
            if (m_inTurns) --m_turnBudget;
            if (!card) continue;
            if (m_inTurns) builtNow << i;
            if (card->parentWidget() != m_canvas) card->setParent(m_canvas);
            m_built.insert(i, card);
        }
        bool changed = false;
        for (int r = firstRow; r <= lastRow; ++r) changed = measureRow(r) || changed;
        if (!changed) break;
        measureTops();
        sizeCanvas();
        if (tops[anchor] != anchorTop) verticalScrollBar()->setValue(top + tops[anchor] - anchorTop);
    }
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (it.key() < first || it.key() > last) {
            // Gone from the grid now (not painted, not moved by the scroll), deleted once the
            // event that scrolled it away has finished.
            it.value()->hide();
            it.value()->deleteLater();
            it = m_built.erase(it);
        } else {
            ++it;
        }
    }
    const int w = cardWidth();
    for (int i = first; i <= last; ++i) {
        QWidget* card = m_built.value(i);
        if (!card) continue;
        const int row = i / m_columns;
        const int column = i % m_columns;
        const int h = m_cardHeight > 0 ? m_cardHeight : m_ownHeight.value(i, rowHeight(row));
        card->setGeometry(column * (w + m_columnSpacing), tops[row], w, h);
        card->show();
    }
    m_filling = false;
    // Resizing the canvas may have moved the view while this ran: fill for where it is now.
    if (verticalScrollBar()->value() != top) return fill();
    if (!m_inTurns) return;
    if (waiting) {
        QRect shown;
        for (int i : std::as_const(builtNow))
            if (QWidget* card = m_built.value(i)) shown |= card->geometry();
        return waitForPiece(shown);
    }
    m_inTurns = false;
    Q_EMIT cardsBuilt();
}

void LazyCardGrid::waitForPiece(const QRect& builtNow) {
    if (m_pieceArmed) return;
    // In sight, the next piece comes after the canvas has painted what the last one built, the
    // first after the grid's first paint. What paints nothing (out of sight, a card in the row
    // under the view) has its next piece in the next turn.
    const QRegion seen = isVisible() ? m_canvas->visibleRegion() : QRegion();
    if (!seen.isEmpty() && (builtNow.isEmpty() || seen.intersects(builtNow))) {
        if (builtNow.isEmpty()) m_canvas->update();
        m_pieceAfterPaint = true;
        return;
    }
    m_pieceArmed = true;
    // On a timer, not a queued call: queued calls made in a pass of queued events run in that pass.
    QTimer::singleShot(1, Qt::PreciseTimer, this, [this] {
        m_pieceArmed = false;
        if (!m_inTurns) return;
        // Shown since (a page being opened): the first cards still wait for its first paint.
        if (m_built.isEmpty() && isVisible() && !m_canvas->visibleRegion().isEmpty()) return waitForPiece({});
        buildPiece();
    });
}

void LazyCardGrid::buildPiece() {
    if (!m_inTurns) return;
    m_turnBudget = m_cardsPerTurn;
    fill();
    m_turnBudget = 0;
}

bool LazyCardGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas && event->type() == QEvent::Paint && m_pieceAfterPaint && !m_pieceArmed && m_inTurns) {
        m_pieceAfterPaint = false;
        m_pieceArmed = true;
        // On a timer, not a queued call: the paint may come inside a pass of queued events, and the
        // piece must come after the loop has turned (input handled) since.
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this] {
            m_pieceArmed = false;
            buildPiece();
        });
    }
    return QScrollArea::eventFilter(watched, event);
}

void LazyCardGrid::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    relayout();
}

void LazyCardGrid::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    // Scrolled while a new list comes in turns: the cards the user scrolls to come at once.
    if (dy != 0 && m_inTurns && !m_filling) {
        m_inTurns = false;
        fill();
        Q_EMIT cardsBuilt();
        return;
    }
    fill();
}

LazyCardGrid* showCardBody(QVBoxLayout* body, QPointer<QWidget>& shown, bool loading,
                           const std::function<LazyCardGrid*()>& makeGrid) {
    retireFromLayout(body, shown);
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
