// The repair desk ("/repairs"): its landing with the job sheet list and the settings menu, and the
// job sheet card.
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QWidget>

namespace kemora {
class RepairsController;
}

namespace kemora::repairs {

class RepairsView : public QWidget {
    Q_OBJECT
public:
    explicit RepairsView(QWidget* parent = nullptr);
};

// The twelve tiles of the repair settings menu.
QWidget* repairSettingsView(RepairsController* c);
// The list tabs editor in its side dialog ("Job Sheets List Tabs"), closed only by its buttons.
void showTabsEditor(RepairsController* c);
// The repair dashboard section: status cards, entries per day, shares of the statuses, servicers.
QWidget* repairDashboardView(RepairsController* c);
// The job sheet filter in its side panel: "Filter" applies it on the "All" tab, "Reset" clears it
// and loads the selected tab.
void openJobSheetFilter(RepairsController* c);
// The job sheet list section.
// `small`: the narrow landing's (the tabs on a row of their own).
QWidget* jobSheetListView(RepairsController* c, bool small);

}  // namespace kemora::repairs
