/*
 * Looks up a status colour by name in the list RepairStatusController holds, leaving the matching
 * to the shared indicatorColorFor.
 */
#include "app/modules/repairs/kit/helpers/status_color.h"

#include "app/helpers/repair_helpers.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/registry.h"

namespace kemora::repairs_kit {

namespace repair_helpers {

QColor getIndicatorColor(const QString& statusName) {
    Registry& r = Registry::instance();
    // Asking first avoids a find without a registration; the colour is then worked out from an
    // empty list.
    if (!r.isRegistered<RepairStatusController>()) return kemora::repair_helpers::indicatorColorFor(statusName, {});
    return kemora::repair_helpers::indicatorColorFor(statusName,
                                                     r.find<RepairStatusController>()->repairStatusList.value());
}

}  // namespace repair_helpers

}  // namespace kemora::repairs_kit
