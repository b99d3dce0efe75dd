#include "app/widgets/staggered_grid.h"

#include <QResizeEvent>
#include <algorithm>

namespace kemora {

StaggeredGrid::StaggeredGrid(int columns, int mainAxisSpacing, int crossAxisSpacing, QWidget* parent)
    : QWidget(parent),
      m_columns(std::max(1, columns)),
      m_mainSpacing(mainAxisSpacing),
      m_crossSpacing(crossAxisSpacing) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StaggeredGrid::addTile(QWidget* tile) {
    tile->setParent(this);
    m_tiles.append(tile);
    tile->show();
    updateGeometry();
    arrange(width(), true);
}

void StaggeredGrid::setTileFactory(int count, TileFactory factory, TileHeight height) {
    qDeleteAll(m_tiles);
    m_tiles.clear();
    qDeleteAll(m_built);
    m_built.clear();
    m_count = std::max(0, count);
    m_factory = std::move(factory);
    m_height = std::move(height);
    m_placed = m_asked = Placement{};
    updateGeometry();
    arrangeMade(width(), true);
}

void StaggeredGrid::setTileCount(int count) {
    if (!m_factory) return;
    m_count = std::max(0, count);
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (it.key() < m_count) {
            ++it;
            continue;
        }
        it.value()->deleteLater();
        it = m_built.erase(it);
    }
    updateGeometry();
    arrangeMade(width(), true);
}

void StaggeredGrid::setColumns(int columns) {
    columns = std::max(1, columns);
    if (columns == m_columns) return;
    m_columns = columns;
    m_placed = m_asked = Placement{};
    updateGeometry();
    arrange(width(), true);
}

int StaggeredGrid::builtTileCount() const {
    return m_factory ? int(m_built.size()) : int(m_tiles.size());
}

int StaggeredGrid::arrange(int width, bool apply) const {
    if (m_factory) return const_cast<StaggeredGrid*>(this)->arrangeMade(width, apply);
    const int columnWidth = std::max(0, (width - m_crossSpacing * (m_columns - 1)) / m_columns);
    QList<int> heights(m_columns, 0);
    for (QWidget* tile : m_tiles) {
        const int column = int(std::min_element(heights.begin(), heights.end()) - heights.begin());
        const int h = tile->hasHeightForWidth() ? tile->heightForWidth(columnWidth)
                                                : std::max(tile->minimumHeight(), tile->sizeHint().height());
        const int top = heights[column] == 0 ? 0 : heights[column] + m_mainSpacing;
        if (apply) tile->setGeometry(column * (columnWidth + m_crossSpacing), top, columnWidth, h);
        heights[column] = top + h;
    }
    return *std::max_element(heights.begin(), heights.end());
}

const StaggeredGrid::Placement& StaggeredGrid::placed(Placement& p, int width) const {
    if (p.width != width || p.places.size() > m_count || p.columnHeights.size() != m_columns) {
        p = Placement{};
        p.width = width;
        p.columnHeights = QList<int>(m_columns, 0);
    }
    const int columnWidth = std::max(0, (width - m_crossSpacing * (m_columns - 1)) / m_columns);
    p.places.reserve(m_count);
    // Each tile goes under the shortest column so far, whose height only grows: so the tops never
    // decrease, which lets a view find its first tile by bisection.
    for (qsizetype i = p.places.size(); i < m_count; ++i) {
        const auto shortest = std::min_element(p.columnHeights.cbegin(), p.columnHeights.cend());
        const int column = int(shortest - p.columnHeights.cbegin());
        const int h = m_height ? m_height(int(i)) : 0;
        const int top = *shortest == 0 ? 0 : *shortest + m_mainSpacing;
        p.columnHeights[column] = top + h;
        p.height = std::max(p.height, top + h);
        p.tallest = std::max(p.tallest, h);
        p.places.append(QRect(column * (columnWidth + m_crossSpacing), top, columnWidth, h));
    }
    return p;
}

int StaggeredGrid::arrangeMade(int width, bool apply) {
    if (!apply) {
        // A layout asking the height for another width (a size hint) keeps the places of the
        // width the grid has.
        const Placement& p = width == m_placed.width ? placed(m_placed, width) : placed(m_asked, width);
        return p.height;
    }
    const QList<QRect>& places = placed(m_placed, width).places;
    const int height = m_placed.height;
    // The part of the grid its parent shows (a scroll area moves the grid inside its viewport), and
    // half a view more each way so that a short scroll finds its tiles ready.
    QRect view;
    if (isVisible()) {
        const QWidget* p = parentWidget();
        view = p ? QRect(-pos(), p->size()) : rect();
        view.adjust(0, -view.height() / 2, 0, view.height() / 2);
    }
    QHash<int, QWidget*> keep;
    if (!view.isEmpty()) {
        // A tile above the view's top may still reach into it by its height: start a tallest tile higher.
        const int from = view.top() - m_placed.tallest;
        auto first = std::lower_bound(places.cbegin(), places.cend(), from,
                                      [](const QRect& at, int top) { return at.top() < top; });
        for (auto it = first; it != places.cend() && it->top() <= view.bottom(); ++it) {
            if (!view.intersects(*it)) continue;
            const int i = int(it - places.cbegin());
            QWidget* tile = m_built.take(i);
            if (!tile) {
                tile = m_factory(i);
                // A factory may build the tile on the grid (its style resolved once, where it is shown).
                if (tile->parentWidget() != this) tile->setParent(this);
                // Placed before it is shown: a tile shown unsized is first sized to its hint, which
                // lays its text out for nothing.
                tile->setGeometry(*it);
                tile->show();
            } else {
                tile->setGeometry(*it);
            }
            keep.insert(i, tile);
        }
    }
    for (QWidget* gone : std::as_const(m_built)) gone->deleteLater();
    m_built = keep;
    return height;
}

int StaggeredGrid::heightForWidth(int width) const {
    return arrange(width, false);
}

QSize StaggeredGrid::sizeHint() const {
    return {width(), arrange(std::max(width(), 400), false)};
}

void StaggeredGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width(), true);
}

void StaggeredGrid::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_factory) arrangeMade(width(), true);
}

void StaggeredGrid::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_factory) arrangeMade(width(), true);
}

}  // namespace kemora
