#include "app/widgets/tile_sync.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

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

}  // namespace

TileSync::TileSync(QBoxLayout* box) : m_box(box) {}

TileSync::~TileSync() = default;

int TileSync::liveTiles() const {
    int n = 0;
    for (const Slot& s : m_slots) n += s.tile ? 1 : 0;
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
            area->viewport()->installEventFilter(this);
            connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fill(); });
            connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fill(); });
        }
        return;
    }
}

bool TileSync::eventFilter(QObject* watched, QEvent* event) {
    if (m_scroll && watched == m_scroll->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) fill();
    return false;
}

int TileSync::slotHeight(int i) const {
    const Slot& s = m_slots[i];
    if (s.tile) {
        const int h = s.tile->height() > 1 && s.tile->testAttribute(Qt::WA_WState_Created) ? s.tile->height() : s.tile->sizeHint().height();
        return std::max(0, h) + gap();
    }
    return s.spacer ? s.spacer->sizeHint().height() : spacerHeight();
}

// A box puts its spacing only between items that are not empty, and a spacer is empty: a spacer
// stands for a tile and the gap after it.
int TileSync::gap() const { return std::max(0, m_box->spacing()); }

int TileSync::spacerHeight() const { return (m_rowHeight > 0 ? m_rowHeight : kFirstGuess) + gap(); }

int TileSync::buildAt(int i) {
    Slot& s = m_slots[i];
    if (s.tile || !m_make) return 0;
    QWidget* tile = m_make(i);
    if (!tile) return 0;
    if (s.spacer) {
        m_box->removeItem(s.spacer);
        delete s.spacer;
        s.spacer = nullptr;
    }
    // A tile keeps its own height: squeezed to its least height in a long column, it would stand
    // for another height than its spacer does.
    if (m_scroll) tile->setSizePolicy(tile->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    m_box->insertWidget(i, tile);
    s.tile = tile;
    if (m_rowHeight <= 0) {
        // The first tile measured: the spacers of the lines out of view take its height.
        m_rowHeight = std::max(1, tile->sizeHint().height());
        for (Slot& other : m_slots)
            if (other.spacer) other.spacer->changeSize(0, spacerHeight(), QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_box->invalidate();
    }
    ++m_built;
    return 1;
}

void TileSync::dropAt(int i) {
    Slot& s = m_slots[i];
    if (!s.tile) return;
    const int h = slotHeight(i);
    dropTile(m_box, s.tile);
    s.tile = nullptr;
    s.spacer = new QSpacerItem(0, h, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_box->insertItem(i, s.spacer);
}

int TileSync::fill() {
    if (m_filling) return 0;
    m_filling = true;
    int built = 0;
    if (!m_scroll) {
        for (int i = 0; i < m_slots.size(); ++i) built += buildAt(i);
        m_filling = false;
        return built;
    }
    // The laid-out tiles' middle height is what the spacers stand for: a guess from a tile not yet
    // placed, or placed before the window had its size, would move the scroll range as the user
    // scrolls; the middle one, since a tile or two may differ (the first one's edge).
    QList<int> heights;
    for (const Slot& s : std::as_const(m_slots))
        if (s.tile && s.tile->isVisible() && s.tile->height() > 1) heights << s.tile->height();
    if (!heights.isEmpty()) {
        std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
        const int middle = heights.at(heights.size() / 2);
        if (middle != m_rowHeight) {
            m_rowHeight = middle;
            for (Slot& other : m_slots)
                if (other.spacer) other.spacer->changeSize(0, spacerHeight(), QSizePolicy::Minimum, QSizePolicy::Fixed);
            m_box->invalidate();
        }
    }
    // The view in the host's terms, and half a view either side so that a short scroll finds its
    // tiles ready.
    QWidget* host = m_box->parentWidget();
    QWidget* viewport = m_scroll->viewport();
    const int viewTop = host ? host->mapFrom(viewport, QPoint(0, 0)).y() : 0;
    const int viewHeight = std::max(1, viewport->height());
    const int from = viewTop - viewHeight / 2;
    const int to = viewTop + viewHeight + viewHeight / 2;
    int y = m_box->geometry().top() + m_box->contentsMargins().top();
    for (int i = 0; i < m_slots.size(); ++i) {
        const int h = slotHeight(i);
        const bool inView = y + h >= from && y <= to;
        if (inView) built += buildAt(i);
        else dropAt(i);
        y += slotHeight(i);
    }
    m_filling = false;
    return built;
}

int TileSync::sync(const QStringList& signatures, const std::function<QWidget*(int)>& make) {
    findScrollArea();
    if (!m_stretched) {
        m_box->addStretch(1);
        m_stretched = true;
    }
    m_make = make;
    const int wanted = int(signatures.size());
    while (m_slots.size() > wanted) {
        Slot s = m_slots.takeLast();
        if (s.tile) dropTile(m_box, s.tile);
        if (s.spacer) {
            m_box->removeItem(s.spacer);
            delete s.spacer;
        }
        m_shown.removeLast();
    }
    for (int i = 0; i < wanted; ++i) {
        if (i < m_slots.size()) {
            if (!m_forceAll && m_shown[i] == signatures[i]) continue;
            // Line i shows other figures: its tile goes, and is built again if it is in view.
            dropAt(i);
            m_shown[i] = signatures[i];
        } else {
            Slot s;
            s.spacer = new QSpacerItem(0, spacerHeight(), QSizePolicy::Minimum, QSizePolicy::Fixed);
            m_box->insertItem(i, s.spacer);
            m_slots << s;
            m_shown << signatures[i];
        }
    }
    m_forceAll = false;
    return fill();
}

}  // namespace kemora
