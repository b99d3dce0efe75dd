#include "app/modules/brands/controllers/brands_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/modules/dashboard/helpers/startup_helper.h"

namespace kemora {

void BrandsController::onInit() {
    auto task = getBarndsHandler();
    Q_UNUSED(task);
}

QCoro::Task<> BrandsController::getBarndsHandler() {
    co_await dashboard::StartupHelper::track(QStringLiteral("Brands"), ProductServices::getBrands(), this,
                                  [this](const QList<BrandModel>& list) { brands.assign(list); });
}

}  // namespace kemora
