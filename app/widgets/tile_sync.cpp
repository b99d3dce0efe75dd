#include "app/widgets/tile_sync.h"

#include <QBoxLayout>
#include <QWidget>

namespace kemora {

namespace {

void dropTile(QBoxLayout* box, QWidget* tile) {
    if (!tile) return;
    box->removeWidget(tile);
    tile->hide();
    tile->deleteLater();
}

}  // namespace

int TileSync::sync(const QStringList& signatures, const std::function<QWidget*(int)>& make) {
    if (!m_stretched) {
        m_box->addStretch(1);
        m_stretched = true;
    }
    int built = 0;
    const int wanted = int(signatures.size());
    while (m_tiles.size() > wanted) {
        dropTile(m_box, m_tiles.takeLast());
        m_shown.removeLast();
    }
    for (int i = 0; i < wanted; ++i) {
        if (i < m_tiles.size()) {
            if (!m_forceAll && m_tiles[i] && m_shown[i] == signatures[i]) continue;
            QWidget* tile = make(i);
            dropTile(m_box, m_tiles[i]);
            m_box->insertWidget(i, tile);
            m_tiles[i] = tile;
            m_shown[i] = signatures[i];
        } else {
            QWidget* tile = make(i);
            m_box->insertWidget(i, tile);
            m_tiles << tile;
            m_shown << signatures[i];
        }
        ++built;
    }
    m_forceAll = false;
    m_built += built;
    return built;
}

}  // namespace kemora
