#include "app/widgets/tile_sync.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kemora {

namespace {

// What a line out of view stands for until a tile of the column has been measured.
constexpr int kFirstGuess = 60;

void dropTile(QBoxLayout* box, QWidget* tile) {
    if (!tile) return;
    box->removeWidget(tile);
    tile->hide();
    tile->deleteLater();
}

QSpacerItem* newSpacer() {
    return new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

}  // namespace

TileSync::TileSync(QBoxLayout* box) : m_box(box) {}

TileSync::~TileSync() = default;

int TileSync::liveTiles() const {
    int n = 0;
    for (const Tile& t : m_tiles) n += t.widget ? 1 : 0;
    return n;
}

void TileSync::findScrollArea() {
    if (m_lookedForScroll) return;
    QWidget* host = m_box->parentWidget();
    if (!host) return;  // not placed yet: looked for at the next sync
    m_lookedForScroll = true;
    for (QWidget* w = host->parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (!area) continue;
        if (area->widget() && (area->widget() == host || area->widget()->isAncestorOf(host))) {
            m_scroll = area;
            // The column grows and shrinks at its bottom and its tiles stay where they are: a line
            // added below the view repaints nothing of what is on show.
            host->setAttribute(Qt::WA_StaticContents);
            if (area->widget() != host) area->widget()->setAttribute(Qt::WA_StaticContents);
            // A longer column takes its height before its tiles are placed: laid out in the old
            // height first, every tile on show would be squeezed up and moved back (painted twice,
            // and a scroll to the newest line could not move the pixels on show).
            if (host->layout() == m_box) m_box->setSizeConstraint(QLayout::SetMinimumSize);
            area->viewport()->installEventFilter(this);
            connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fill(); });
            connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fill(); });
        }
        return;
    }
}

bool TileSync::eventFilter(QObject* watched, QEvent* event) {
    if (m_scroll && watched == m_scroll->viewport() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fill();
    return false;
}

// A box puts its spacing only between items that are not empty, and a spacer is empty: a line out
// of view stands for a tile and the gap after it.
int TileSync::lineHeight() const {
    return (m_rowHeight > 0 ? m_rowHeight : kFirstGuess) + std::max(0, m_box->spacing());
}

TileSync::Tile TileSync::makeTile(int i) {
    QWidget* tile = m_make ? m_make(i) : nullptr;
    if (!tile) return {};
    // A tile keeps its own height: squeezed to its least height in a long column, it would stand
    // for another height than the lines out of view do.
    if (m_scroll) tile->setSizePolicy(tile->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    if (m_rowHeight <= 0) m_rowHeight = std::max(1, tile->sizeHint().height());
    ++m_built;
    return {tile, m_signatureOf ? m_signatureOf(i) : QString()};
}

int TileSync::fill() {
    if (m_filling || !m_top) return 0;
    m_filling = true;
    const int count = m_count;
    // The laid-out tiles' middle height is what a line out of view stands for: a guess from a tile
    // not yet placed would move the scroll range as the user scrolls; the middle one, since a tile
    // or two may differ (the first one's edge).
    QList<int> heights;
    for (const Tile& tile : std::as_const(m_tiles))
        if (QWidget* t = tile.widget; t && t->isVisible() && t->height() > 1) heights << t->height();
    if (!heights.isEmpty()) {
        std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
        m_rowHeight = heights.at(heights.size() / 2);
    }
    // The lines to build: all of them outside a scroll area, else those in view and half a view
    // either side.
    int first = 0;
    int last = count - 1;
    if (m_scroll && count > 0) {
        QWidget* host = m_box->parentWidget();
        QWidget* viewport = m_scroll->viewport();
        const int viewTop = host ? host->mapFrom(viewport, QPoint(0, 0)).y() : 0;
        const int viewHeight = std::max(1, viewport->height());
        const int top = m_box->geometry().top() + m_box->contentsMargins().top();
        const double line = lineHeight();
        first = std::clamp(int(std::floor((viewTop - viewHeight / 2 - top) / line)), 0, count - 1);
        last = std::clamp(int(std::ceil((viewTop + viewHeight + viewHeight / 2 - top) / line)), first, count - 1);
    }
    int built = 0;
    if (count == 0 || last < m_first || first > m_first + int(m_tiles.size()) - 1) {
        // No line kept: the window is built afresh.
        for (const Tile& t : std::as_const(m_tiles)) dropTile(m_box, t.widget);
        m_tiles.clear();
        m_first = first;
        for (int i = first; count > 0 && i <= last; ++i) {
            const Tile tile = makeTile(i);
            m_box->insertWidget(1 + int(m_tiles.size()), tile.widget);
            m_tiles << tile;
            ++built;
        }
    } else {
        // The lines leaving the window go, those entering it are built at its ends.
        while (m_first < first) {
            dropTile(m_box, m_tiles.takeFirst().widget);
            ++m_first;
        }
        while (m_first + int(m_tiles.size()) - 1 > last) dropTile(m_box, m_tiles.takeLast().widget);
        while (m_first > first) {
            --m_first;
            const Tile tile = makeTile(m_first);
            m_box->insertWidget(1, tile.widget);
            m_tiles.prepend(tile);
            ++built;
        }
        while (m_first + int(m_tiles.size()) - 1 < last) {
            const int i = m_first + int(m_tiles.size());
            const Tile tile = makeTile(i);
            m_box->insertWidget(1 + int(m_tiles.size()), tile.widget);
            m_tiles << tile;
            ++built;
        }
    }
    const int above = count == 0 ? 0 : m_first;
    const int below = count == 0 ? 0 : count - (m_first + int(m_tiles.size()));
    const int line = m_scroll ? lineHeight() : 0;
    if (m_top->sizeHint().height() != above * line || m_bottom->sizeHint().height() != below * line) {
        m_top->changeSize(0, above * line, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_bottom->changeSize(0, below * line, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_box->invalidate();
    }
    m_filling = false;
    return built;
}

int TileSync::sync(int count, std::function<QString(int)> signatureOf, std::function<QWidget*(int)> make) {
    findScrollArea();
    if (!m_top) {
        // [lines above the window] [the window's tiles] [lines below it] [stretch]
        m_top = newSpacer();
        m_bottom = newSpacer();
        m_box->addItem(m_top);
        m_box->addItem(m_bottom);
        m_box->addStretch(1);
    }
    m_make = std::move(make);
    m_signatureOf = std::move(signatureOf);
    m_count = std::max(0, count);
    // Lines past the end lose their tiles.
    while (!m_tiles.isEmpty() && m_first + int(m_tiles.size()) > m_count) dropTile(m_box, m_tiles.takeLast().widget);
    int built = 0;
    // A kept line that shows other figures gets its tile again, in place.
    for (int k = 0; k < m_tiles.size(); ++k) {
        const int i = m_first + k;
        if (!m_forceAll && m_tiles[k].widget && m_tiles[k].signature == m_signatureOf(i)) continue;
        const Tile tile = makeTile(i);
        dropTile(m_box, m_tiles[k].widget);
        m_box->insertWidget(1 + k, tile.widget);
        m_tiles[k] = tile;
        ++built;
    }
    m_forceAll = false;
    return built + fill();
}

int TileSync::sync(const QStringList& signatures, std::function<QWidget*(int)> make) {
    return sync(
        int(signatures.size()), [signatures](int i) { return signatures.value(i); }, std::move(make));
}

}  // namespace kemora
