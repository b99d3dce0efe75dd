// Keeps a column of tiles (one per line of a list) in step with the list without building it again:
// tile i is built anew only when the signature of line i changed, tiles past the end go, new lines get
// a tile each. A tile's actions may hold its index: a tile kept at index i still shows line i.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class QBoxLayout;
class QWidget;

namespace kemora {

class TileSync {
public:
    // `box` holds only the tiles, then one stretch at its end (added by the first `sync`).
    explicit TileSync(QBoxLayout* box) : m_box(box) {}

    // One signature per line (what the tile shows); `make(i)` builds tile i. Returns the tiles built.
    int sync(const QStringList& signatures, const std::function<QWidget*(int)>& make);
    // Every tile is built again at the next `sync` (a change every tile shows, such as a setting).
    void invalidate() { m_shown.fill(QString()); m_forceAll = true; }
    // Tiles built since the start: what a cart's cost is measured by.
    int tilesBuilt() const { return m_built; }

private:
    QBoxLayout* m_box;
    QStringList m_shown;
    QList<QPointer<QWidget>> m_tiles;
    bool m_stretched = false;
    bool m_forceAll = false;
    int m_built = 0;
};

}  // namespace kemora
