#include "app/modules/repairs/controllers/repairs_controller.h"

#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/platform/registry.h"

namespace kemora {

void RepairsController::onInit() {
    // Whole-run registrations for the session: sign-out and the business switch remove them.
    Registry::instance().putPermanent<RepairStatusController>(Scope::Session);
    Registry::instance().putPermanent<RepairCheckListController>(Scope::Session);
}

}  // namespace kemora
