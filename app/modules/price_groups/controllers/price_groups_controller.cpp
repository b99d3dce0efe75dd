#include "app/modules/price_groups/controllers/price_groups_controller.h"

#include "app/data/api/services/inventory_services.h"

#include <QPointer>

namespace kemora {

void PriceGroupsController::onInit() { getPriceGroups(); }

QCoro::Task<> PriceGroupsController::getPriceGroups() {
    QPointer<PriceGroupsController> self(this);
    auto loading = InventoryServices::getAllPriceGroup();
    const auto groups = co_await std::move(loading);
    if (!self || !groups) co_return;
    priceGroups.assign(*groups);
}

}  // namespace kemora
