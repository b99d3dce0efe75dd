// Tiles in columns of equal width, each tile going under the shortest column so far (a staggered
// grid): tiles keep their own heights.
#pragma once

#include <QWidget>

namespace kemora {

class StaggeredGrid : public QWidget {
    Q_OBJECT
public:
    StaggeredGrid(int columns, int mainAxisSpacing, int crossAxisSpacing, QWidget* parent = nullptr);
    void addTile(QWidget* tile);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lays the tiles out for `width` (when `apply`) and returns the height it takes.
    int arrange(int width, bool apply) const;
    QList<QWidget*> m_tiles;
    int m_columns, m_mainSpacing, m_crossSpacing;
};

}  // namespace kemora
