/*
 * Loads the repair statuses when the controller starts, tracked as a start-up item, and puts them
 * into repairStatusList.
 */
#include "app/modules/repair_status/controllers/repair_status_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/modules/user_state/helpers/startup_helper.h"

namespace kemora {

void RepairStatusController::onInit() {
    // Dropping a QCoro task does not cancel it, so the load runs on after this returns.
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> RepairStatusController::getData() {
    co_await user_state::StartupHelper::track(QStringLiteral("Repair Status Master"), RepairServices::getRepairStatus(), this,
                                  [this](const QList<RepairStatusModel>& list) { repairStatusList.assign(list); });
}

}  // namespace kemora
