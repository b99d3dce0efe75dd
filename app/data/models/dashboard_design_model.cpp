#include "app/data/models/dashboard_design_model.h"

namespace kemora::dashboard_design_model {

QList<DashboardWidgetModel> rowLayoutCells(const QString& layoutId) {
    QList<qint64> flexes;
    bool ok = false;
    const int n = layoutId.toInt(&ok);
    if (!ok || layoutId != QString::number(n)) return {};
    if (n >= 1 && n <= 6) {
        flexes = QList<qint64>(n, 1);
    } else if (n == 7) {
        flexes = {1, 2};
    } else if (n == 8) {
        flexes = {2, 1};
    }
    QList<DashboardWidgetModel> cells;
    for (qint64 flex : flexes) {
        DashboardWidgetModel cell;
        cell.type = QString::fromLatin1(kCellType);
        cell.flex = flex;
        cells.append(cell);
    }
    return cells;
}

bool applyRowLayout(DashboardDesignModel& design, const QString& layoutId, std::optional<qsizetype> rowIndex) {
    QList<DashboardWidgetModel> cells = rowLayoutCells(layoutId);
    if (cells.isEmpty()) return false;
    if (rowIndex) {
        if (*rowIndex < 0 || *rowIndex >= design.rows.size()) return false;
        DashboardWidgetModel& row = design.rows[*rowIndex];
        row.id = layoutId;
        row.children = std::move(cells);
        return true;
    }
    DashboardWidgetModel row;
    row.id = layoutId;
    row.type = QString::fromLatin1(kRowType);
    row.children = std::move(cells);
    design.rows.append(std::move(row));
    return true;
}

void placePanel(DashboardWidgetModel& cell, const QString& panelId) {
    DashboardWidgetModel panel;
    panel.id = panelId;
    panel.type = QString::fromLatin1(kPanelType);
    cell.children = {panel};
}

}  // namespace kemora::dashboard_design_model
