/*
 * Applies a layout or an element to one cell of the design, addressed by a path of indexes, and
 * passes dialog requests on to the two callbacks. An edit of an existing cell works on a copy of
 * the design, which replaces the held one in a single update once the path has resolved, so a bad
 * path leaves the design as it was.
 */
#include "app/modules/studios/dashboard_design/controllers/dashboard_design_controller.h"

namespace kemora {

void DashboardDesignController::showAddParentRowDialog() {
    Q_ASSERT(openAddLayout);
    if (openAddLayout) openAddLayout(this);
}

void DashboardDesignController::showDashboardWidgetLibrary(const DashboardCellPath& cell) {
    Q_ASSERT(openLibrary);
    if (openLibrary) openLibrary(this, cell);
}

// The first index picks a row and each later one a child: {1, 0, 2} is row 1, its cell 0, then
// cell 2 inside that. A single index names a row, which is not a cell, so it gives null, as does
// any step onto a child of another type.
DashboardWidgetModel* DashboardDesignController::cellIn(DashboardDesignModel& d, const DashboardCellPath& path) const {
    if (path.size() < 2 || path.first() < 0 || path.first() >= d.rows.size()) return nullptr;
    DashboardWidgetModel* at = &d.rows[path.first()];
    for (qsizetype i = 1; i < path.size(); ++i) {
        if (path[i] < 0 || path[i] >= at->children.size()) return nullptr;
        at = &at->children[path[i]];
        if (at->type != QString::fromLatin1(dashboard_design_model::kCellType)) return nullptr;
    }
    return at;
}

const DashboardWidgetModel* DashboardDesignController::cellAt(const DashboardCellPath& path) const {
    // cellIn writes nothing, and the result goes out as const again.
    return cellIn(const_cast<DashboardDesignModel&>(design.value()), path);
}

bool DashboardDesignController::addLayoutHandler(const QString& key, bool newRow, const DashboardCellPath& cell) {
    const QList<DashboardWidgetModel> cells = dashboard_design_model::rowLayoutCells(key);
    if (cells.isEmpty()) return false;
    if (newRow) {
        design.update([&](DashboardDesignModel& d) { dashboard_design_model::applyRowLayout(d, key); });
        return true;
    }
    DashboardDesignModel d = design.value();
    DashboardWidgetModel* target = cellIn(d, cell);
    if (!target) return false;
    target->children = cells;  // whatever the cell held is dropped
    design.update([&](DashboardDesignModel& current) { current = std::move(d); });
    return true;
}

bool DashboardDesignController::addWidgetHandler(const QString& key, const DashboardCellPath& cell) {
    if (!elementOptions.contains(key)) return false;
    DashboardDesignModel d = design.value();
    DashboardWidgetModel* target = cellIn(d, cell);
    if (!target) return false;
    dashboard_design_model::placePanel(*target, key);
    design.update([&](DashboardDesignModel& current) { current = std::move(d); });
    return true;
}

}  // namespace kemora
