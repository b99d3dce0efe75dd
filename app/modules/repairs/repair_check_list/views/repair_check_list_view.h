// The check lists master page ("/repair-check-list") and its add / edit side panel.
#pragma once

#include <QWidget>

namespace kemora {
class AddRepairCheckListController;
}

namespace kemora::repair_check_list {

class RepairCheckListView : public QWidget {
    Q_OBJECT
public:
    explicit RepairCheckListView(QWidget* parent = nullptr);
};

// The panel over the page; it takes `c` (made for this opening) and dies with it.
void showCheckListPanel(AddRepairCheckListController* c);
// Opens the panel for a new check list, or for a copy of the one of that id.
void openCheckListPanel(const QString& id = {});

}  // namespace kemora::repair_check_list
