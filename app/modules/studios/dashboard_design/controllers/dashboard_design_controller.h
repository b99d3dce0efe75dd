// The dashboard layout editor: rows of cells laid out by fixed layouts, each empty cell filled with
// a dashboard element or split again by a layout. Kept in memory while the page is open only.
#pragma once

#include "app/data/models/dashboard_design_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QList>
#include <functional>

namespace kemora {

// A cell of the design: the row's index, then the index of the cell at every level below it.
using DashboardCellPath = QList<int>;

class DashboardDesignController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<int> libraryTab{0};  // 0 "Widgets", 1 "Layout"; kept between openings of the library
    const QStringList layoutOptions{"1", "2", "3", "4", "5", "6", "7", "8"};
    const QStringList elementOptions{"1", "2"};
    Rx<DashboardDesignModel> design;

    // Set by the binding that makes this controller: the "Add Layout" dialog and the element library of a cell.
    std::function<void(DashboardDesignController*)> openAddLayout;
    std::function<void(DashboardDesignController*, DashboardCellPath)> openLibrary;

    void showAddParentRowDialog();
    void showDashboardWidgetLibrary(const DashboardCellPath& cell);
    // A layout as a new row (`newRow`), or on the cell, in place of what it held. False for an
    // unknown key or cell.
    bool addLayoutHandler(const QString& key, bool newRow, const DashboardCellPath& cell = {});
    // The element in the cell, in place of what it held.
    bool addWidgetHandler(const QString& key, const DashboardCellPath& cell);

    const DashboardWidgetModel* cellAt(const DashboardCellPath& path) const;
    static bool isEmptyCell(const DashboardWidgetModel& cell) { return cell.children.isEmpty(); }

private:
    DashboardWidgetModel* cellIn(DashboardDesignModel& d, const DashboardCellPath& path) const;
};

}  // namespace kemora
