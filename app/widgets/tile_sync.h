// Keeps a column of tiles (one per line of a list) in step with the list without building it again:
// tile i is built anew only when the signature of line i changed, tiles past the end go, new lines get
// a tile each. A tile's actions may hold its index: a tile kept at index i still shows line i.
// Signatures are asked only of the lines that have a tile, so a change costs the tiles, not the lines.
//
// A column inside a scroll area builds only the tiles in view (and half a view either side): the
// lines above and below them are two spacers of as many tiles' height, so a cart of hundreds of
// lines lays out a screenful of widgets. Scrolling builds the tiles that come into view and drops
// those that leave it. The column keeps its contents as it grows (Qt::WA_StaticContents) and takes
// its new height before its tiles are placed: a line added below the view repaints nothing on show,
// and a scroll to it moves the pixels on show rather than painting them.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QBoxLayout;
class QScrollArea;
class QSpacerItem;
class QWidget;

namespace kemora {

class TileSync : public QObject {
public:
    // `box` holds only the tiles, then one stretch at its end (added by the first `sync`).
    explicit TileSync(QBoxLayout* box);
    ~TileSync() override;

    // `count` lines; `signatureOf(i)` says what tile i shows, `make(i)` builds it, now or when line i
    // comes into view (both are kept for that). Returns the tiles built by this call.
    int sync(int count, std::function<QString(int)> signatureOf, std::function<QWidget*(int)> make);
    // One signature per line, given at once.
    int sync(const QStringList& signatures, std::function<QWidget*(int)> make);
    // Every tile is built again at the next `sync` (a change every tile shows, such as a setting).
    void invalidate() { m_forceAll = true; }
    // Tiles built since the start: what a cart's cost is measured by.
    int tilesBuilt() const { return m_built; }
    // Tiles that exist now (in view, in a scroll area).
    int liveTiles() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findScrollArea();
    // Keeps tiles for the lines in view (every line outside a scroll area) and spacers for the lines
    // above and below them; returns the tiles built.
    int fill();
    struct Tile {
        QPointer<QWidget> widget;
        QString signature;  // what the tile was built to show
    };
    Tile makeTile(int i);
    // The room a line takes in the column, the gap after it included.
    int lineHeight() const;

    QBoxLayout* m_box;
    QPointer<QScrollArea> m_scroll;
    bool m_lookedForScroll = false;
    std::function<QWidget*(int)> m_make;
    std::function<QString(int)> m_signatureOf;
    int m_count = 0;
    QList<Tile> m_tiles;  // the tiles of lines m_first, m_first + 1, …
    int m_first = 0;
    QSpacerItem* m_top = nullptr;     // the lines above the tiles (owned by the box)
    QSpacerItem* m_bottom = nullptr;  // the lines below them
    int m_rowHeight = 0;              // a laid-out tile's height: what a line out of view stands for
    bool m_forceAll = false;
    bool m_filling = false;
    int m_built = 0;
};

}  // namespace kemora
