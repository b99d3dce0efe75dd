/*
 * Fetches the variations at start through StartupHelper::track, which is given the request, this
 * controller and the function that puts the loaded list into `variations`.
 */
#include "app/modules/variations/controllers/variations_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/modules/dashboard/helpers/startup_helper.h"

namespace kemora {

void VariationsController::onInit() {
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> VariationsController::getData() {
    co_await dashboard::StartupHelper::track(QStringLiteral("Variations"), ProductServices::getVariation(), this,
                                  [this](const QList<VariationModel>& list) { variations.assign(list); });
}

}  // namespace kemora
