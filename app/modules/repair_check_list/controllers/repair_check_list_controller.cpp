/*
 * Loads the repair check list when the controller starts, tracked as a start-up item, and puts the
 * result into checkList.
 */
#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/modules/user_state/helpers/startup_helper.h"

namespace kemora {

void RepairCheckListController::onInit() {
    // Dropping a QCoro task does not cancel it, so the load runs on after this returns.
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> RepairCheckListController::getData() {
    co_await user_state::StartupHelper::track(QStringLiteral("Repair Checklist Master"), RepairServices::getCheckList(), this,
                                  [this](const QList<RepairCheckListModel>& list) { checkList.assign(list); });
}

}  // namespace kemora
