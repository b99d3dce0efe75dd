/*
 * Loads the variation types as soon as the controller starts, with the loading flag raised around
 * the tracked request.
 */
#include "app/modules/catalogue/kit/controllers/variations_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/session/ui/startup_helper.h"

#include <QPointer>

namespace kemora {

void VariationsController::onInit() {
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> VariationsController::getData() {
    QPointer<VariationsController> self(this);
    isLoading.set(true);
    co_await StartupHelper::track(QStringLiteral("Variations"), ProductServices::getVariation(), this,
                                  [this](const QList<VariationModel>& list) { variations.assign(list); });
    // The controller may be gone after the await, so the flag is touched only through the guarded
    // pointer.
    if (self) isLoading.set(false);
}

}  // namespace kemora
