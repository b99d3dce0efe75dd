// Tiles in columns of equal width, each tile going under the shortest column so far (a staggered
// grid): tiles keep their own heights. Tiles are given as widgets, or made by a factory on demand:
// then only the tiles within the parent's view (inside a scroll area: the viewport) are built, and a
// tile that leaves the view is deleted, so a grid of thousands costs what a screenful costs.
#pragma once

#include <QHash>
#include <QWidget>
#include <functional>

namespace kemora {

class StaggeredGrid : public QWidget {
    Q_OBJECT
public:
    using TileFactory = std::function<QWidget*(int index)>;
    using TileHeight = std::function<int(int index)>;

    StaggeredGrid(int columns, int mainAxisSpacing, int crossAxisSpacing, QWidget* parent = nullptr);
    void addTile(QWidget* tile);
    // `count` tiles made by `factory`, tile i being `height(i)` high; replaces every tile there was.
    // The factory may build a tile on the grid itself (so that its style is resolved only there).
    void setTileFactory(int count, TileFactory factory, TileHeight height);
    // More (or fewer) tiles of the same factory: the tiles built stay (a page appended to the list).
    void setTileCount(int count);
    // Another number of columns: every tile is placed again (and those coming into view built).
    void setColumns(int columns);
    int columns() const { return m_columns; }
    int tileCount() const { return m_factory ? m_count : int(m_tiles.size()); }
    // The tiles built now (all of them without a factory).
    int builtTileCount() const;
    QWidget* builtTile(int index) const { return m_built.value(index); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Lays the tiles out for `width` (when `apply`) and returns the height it takes.
    int arrange(int width, bool apply) const;
    // Factory tiles: places them for `width` and builds those in view, deletes the rest.
    int arrangeMade(int width, bool apply);
    QList<QWidget*> m_tiles;
    int m_columns, m_mainSpacing, m_crossSpacing;
    int m_count = 0;
    TileFactory m_factory;
    TileHeight m_height;
    QHash<int, QWidget*> m_built;
    struct Placement {
        int width = -1;
        QList<QRect> places;  // tile i's place; tops never decrease with i
        QList<int> columnHeights;
        int height = 0;
        int tallest = 0;
    };
    // Factory tiles' places at `width` in `p`, worked out once for the width and count and extended
    // when tiles are added: a scroll or a size query then costs what the tiles in view cost.
    const Placement& placed(Placement& p, int width) const;
    mutable Placement m_placed;  // at the width the tiles were placed for
    mutable Placement m_asked;   // at another width a layout asked about
};

}  // namespace kemora
