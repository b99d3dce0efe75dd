// The dashboard layout being edited: rows of cells, each cell holding at most one dashboard panel.
// Held in memory only.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace kemora::dashboard_design_model {

inline constexpr char kRowType[] = "parentContainer";
inline constexpr char kCellType[] = "childContainer";
inline constexpr char kPanelType[] = "childWidget";

struct DashboardWidgetModel {
    // A row: its layout, "1" to "8". A panel: its number in the panel library, "1" or "2".
    std::optional<QString> id;
    std::optional<QString> type;           // kRowType, kCellType or kPanelType
    qint64 flex = 1;                       // a cell's share of the row's width
    QList<DashboardWidgetModel> children;  // a row's cells, or the panel in a cell
};

struct DashboardDesignModel {
    QList<DashboardWidgetModel> rows;  // top to bottom
};

// The empty cells of a row layout: "1" to "6" that many cells of flex 1; "7" flex 1 and 2; "8" flex
// 2 and 1. Nothing for any other id.
QList<DashboardWidgetModel> rowLayoutCells(const QString& layoutId);

// Gives row `rowIndex` the layout's new, empty cells, or appends a new row when `rowIndex` is empty.
// False, and nothing changed, for an unknown layout or a row index out of range.
bool applyRowLayout(DashboardDesignModel& design, const QString& layoutId, std::optional<qsizetype> rowIndex = {});

// Puts panel `panelId` into the cell, in place of whatever it held.
void placePanel(DashboardWidgetModel& cell, const QString& panelId);

}  // namespace kemora::dashboard_design_model

namespace kemora {
using dashboard_design_model::DashboardDesignModel;
using dashboard_design_model::DashboardWidgetModel;
}  // namespace kemora
