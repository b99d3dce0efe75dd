/*
 * Reads and writes the document's negative stock switch; it reads as off while the production
 * section or the flag is missing, and each change is saved at once.
 */
#include "app/modules/administration/settings/controllers/production_settings_controller.h"

namespace kemora {

bool ProductionSettingsController::isNegativeStock() const {
    const SettingsModel d = documentOfSession();
    return d.production && d.production->isNegativeStock.value_or(false);
}

QCoro::Task<> ProductionSettingsController::setIsNegativeStock(bool value) {
    tell(changeDocument([&](SettingsModel& d) { d.production.emplace().isNegativeStock = value; }, false), savedText());
    co_return;
}

}  // namespace kemora
