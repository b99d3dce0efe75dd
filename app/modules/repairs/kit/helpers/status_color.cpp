#include "app/modules/repairs/kit/helpers/status_color.h"

#include "app/helpers/repair_helpers.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/registry.h"

namespace kemora::repairs_kit {

namespace RepairHelpers {

QColor getIndicatorColor(const QString& statusName) {
    Registry& r = Registry::instance();
    if (!r.isRegistered<RepairStatusController>()) return kemora::RepairHelpers::indicatorColorFor(statusName, {});
    return kemora::RepairHelpers::indicatorColorFor(statusName,
                                                    r.find<RepairStatusController>()->repairStatusList.value());
}

}  // namespace RepairHelpers

}  // namespace kemora::repairs_kit
