// The device models master page ("/repair-device-models") with its filter, batch update and import
// panels, and the quick-add model form that it and the job sheet intake forms open
// (`AddModelController::addNewModel`).
#pragma once

#include <QWidget>

namespace kemora {
class AddModelController;
class RepairDeviceModelsController;
}  // namespace kemora

namespace kemora::repair_device_models {

class RepairDeviceModelsView : public QWidget {
    Q_OBJECT
public:
    explicit RepairDeviceModelsView(QWidget* parent = nullptr);
};

void showBatchPanel(RepairDeviceModelsController* c);
void showImportPanel(RepairDeviceModelsController* c);
void showFilterPanel(RepairDeviceModelsController* c);

}  // namespace kemora::repair_device_models
