// The accessories master page ("/repair-accessories") and its add / edit side panel.
#pragma once

#include <QWidget>

namespace kemora {
class AddRepairAccessoriesController;
}

namespace kemora::repair_accessories {

class RepairAccessoriesView : public QWidget {
    Q_OBJECT
public:
    explicit RepairAccessoriesView(QWidget* parent = nullptr);
};

void showAccessoriesPanel(AddRepairAccessoriesController* c);

}  // namespace kemora::repair_accessories
