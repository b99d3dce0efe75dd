#include "app/widgets/staggered_grid.h"

#include <QResizeEvent>
#include <algorithm>

namespace kemora {

StaggeredGrid::StaggeredGrid(int columns, int mainAxisSpacing, int crossAxisSpacing, QWidget* parent)
    : QWidget(parent), m_columns(std::max(1, columns)), m_mainSpacing(mainAxisSpacing), m_crossSpacing(crossAxisSpacing) {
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
    updateGeometry();
    arrange(width(), true);
}

int StaggeredGrid::builtTileCount() const { return m_factory ? int(m_built.size()) : int(m_tiles.size()); }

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

int StaggeredGrid::arrangeMade(int width, bool apply) {
    const int columnWidth = std::max(0, (width - m_crossSpacing * (m_columns - 1)) / m_columns);
    // The part of the grid its parent shows (a scroll area moves the grid inside its viewport), and
    // half a view more each way so that a short scroll finds its tiles ready.
    QRect view;
    if (apply && isVisible()) {
        const QWidget* p = parentWidget();
        view = p ? QRect(-pos(), p->size()) : rect();
        view.adjust(0, -view.height() / 2, 0, view.height() / 2);
    }
    QList<int> heights(m_columns, 0);
    QHash<int, QWidget*> keep;
    for (int i = 0; i < m_count; ++i) {
        const int column = int(std::min_element(heights.begin(), heights.end()) - heights.begin());
        const int h = m_height ? m_height(i) : 0;
        const int top = heights[column] == 0 ? 0 : heights[column] + m_mainSpacing;
        heights[column] = top + h;
        if (!apply) continue;
        const QRect at(column * (columnWidth + m_crossSpacing), top, columnWidth, h);
        if (!view.intersects(at)) continue;
        QWidget* tile = m_built.take(i);
        if (!tile) {
            tile = m_factory(i);
            tile->setParent(this);
            tile->show();
        }
        tile->setGeometry(at);
        keep.insert(i, tile);
    }
    if (apply) {
        for (QWidget* gone : std::as_const(m_built)) gone->deleteLater();
        m_built = keep;
    }
    return *std::max_element(heights.begin(), heights.end());
}

int StaggeredGrid::heightForWidth(int width) const { return arrange(width, false); }

QSize StaggeredGrid::sizeHint() const { return {width(), arrange(std::max(width(), 400), false)}; }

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
