#include "app/modules/account_groups/controllers/account_groups_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/modules/dashboard/helpers/startup_helper.h"

namespace kemora {

void AccountGroupsController::onInit() {
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> AccountGroupsController::getData() {
    co_await dashboard::StartupHelper::track(QStringLiteral("Account Groups"), MasterServices::getAccountGroup(), this,
                                  [this](const QList<AccountGroupModel>& list) { accountGroups.assign(list); });
}

}  // namespace kemora
