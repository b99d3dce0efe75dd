/*
 * Builds the push button that stands for one table: the name above the chair count, at a fixed
 * size, in a style picked once from `isSelected`. Nothing here updates the tile later, so a
 * changed selection calls for a new tile.
 */
#include "app/modules/tables/widgets/table_pos_tile.h"

#include <QPushButton>

namespace kemora::tables {

QWidget* getTableWidgetPOSView(const TableModel& table, std::function<void(const TableModel&)> onTableTap, bool isSelected,
                               QWidget* parent) {
    // A missing count reads as 0 and shows "0 chairs"; only 1 takes the singular.
    const qint64 chairs = table.chairs.value_or(0);
    auto* tile = new QPushButton(table.name.value_or(QString()) + QStringLiteral("\n") +
                                     (chairs == 1 ? QStringLiteral("1 chair") : QStringLiteral("%1 chairs").arg(chairs)),
                                 parent);
    tile->setObjectName(QStringLiteral("posTable"));
    tile->setProperty("tableId", table.id.value_or(QString()));
    tile->setProperty("selected", isSelected);
    tile->setFocusPolicy(Qt::NoFocus);
    tile->setFixedSize(110, 80);
    // Selected: the table-header tint with a primary-coloured edge; otherwise the window's own colours.
    tile->setStyleSheet(isSelected ? QStringLiteral("QPushButton { background: #bbdefb; color: #0d47a1; border: 2px solid #1565c0; "
                                                    "border-radius: 10px; font-weight: 600; }")
                                   : QStringLiteral("QPushButton { border: 1px solid palette(mid); border-radius: 10px; }"));
    // The lambda keeps its own copy of the table, as the caller's reference may have ended by the
    // time of the click.
    QObject::connect(tile, &QPushButton::clicked, tile, [table, onTableTap = std::move(onTableTap)] {
        if (onTableTap) onTableTap(table);
    });
    return tile;
}

}  // namespace kemora::tables
