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

int StaggeredGrid::arrange(int width, bool apply) const {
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

int StaggeredGrid::heightForWidth(int width) const { return arrange(width, false); }

QSize StaggeredGrid::sizeHint() const { return {width(), arrange(std::max(width(), 400), false)}; }

void StaggeredGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width(), true);
}

}  // namespace kemora
