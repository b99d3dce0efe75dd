// The repair report's screens ("/repair-reports"): the permission gate ("Repair Reports") around the
// large (from 768) and small layouts, each a top bar (title, filter, exports) over the grid and its pager.
#pragma once

#include <QWidget>

namespace kemora {
class RepairReportsController;
}

namespace kemora::repair_reports {

class RepairReportsView : public QWidget {
    Q_OBJECT
public:
    explicit RepairReportsView(QWidget* parent = nullptr);
};

// The business's caption for "Repair" (or "Repair") and " Reports".
QString repairReportsTitle();
// The filter side panel: "Filter" loads the filters as they stand, "Reset" clears them and loads.
void openRepairReportsFilter(RepairReportsController* c);

}  // namespace kemora::repair_reports
