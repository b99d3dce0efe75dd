#include "app/modules/repairs/controllers/repairs_controller.h"

#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/platform/registry.h"

namespace kemora {

void RepairsController::onInit() {
    // Whole-run registrations: sign-out and the business switch remove them by force.
    Registry::instance().putPermanent<RepairStatusController>();
    Registry::instance().putPermanent<RepairCheckListController>();
}

}  // namespace kemora
