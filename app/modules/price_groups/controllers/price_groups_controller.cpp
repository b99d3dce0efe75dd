#include "app/modules/price_groups/controllers/price_groups_controller.h"

#include "app/data/api/services/inventory_services.h"
#include "app/helpers/ui/startup_helper.h"

namespace kemora {

void PriceGroupsController::onInit() {
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> PriceGroupsController::getData() {
    co_await StartupHelper::track(QStringLiteral("Price Groups"), InventoryServices::getAllPriceGroup(), this,
                                  [this](const QList<PriceGroupModel>& list) { priceGroups.assign(list); });
}

}  // namespace kemora
