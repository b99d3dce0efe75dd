// The device models page with its panels, and the quick-add model form that it and the job sheet
// forms open.
#include "app/modules/repairs/repair_device_models/bindings/repair_device_models_binding.h"
#include "app/modules/repairs/repair_device_models/views/repair_device_models_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/export/excel_import.h"

namespace kemora::repair_device_models {

void registerRoutes(ScreenRoutes& routes) {
    AddModelController::openForm = [](AddModelController* c) { showAddModelForm(c); };
    RepairDeviceModelsController::openBatchPanel = [](RepairDeviceModelsController* c) { showBatchPanel(c); };
    RepairDeviceModelsController::openImportPanel = [](RepairDeviceModelsController* c) { showImportPanel(c); };
    RepairDeviceModelsController::pickImportFile = [] { return pickSpreadsheetPath(); };
    routes.addPage(QStringLiteral("/repair-device-models"), {.bind = [] { RepairDeviceModelsBinding::dependencies(); },
                                                             .page = [] { return new RepairDeviceModelsView; }});
}

}  // namespace kemora::repair_device_models
