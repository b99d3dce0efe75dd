/*
 * Loads the user's businesses and then asks openChooser to show them.
 */
#include "app/modules/shell/auth/controllers/business_switch_controller.h"

#include "app/data/api/services/business_switch_services.h"

#include <QPointer>

namespace kemora {

QCoro::Task<> BusinessSwitchController::getAllBusinesses() {
    QPointer<BusinessSwitchController> self(this);
    isLoading.set(true);
    auto call = BusinessSwitchServices::getAllBusinesses();
    const auto list = co_await std::move(call);
    if (!self) co_return;
    // Without an answer the earlier list stays; loading ends either way.
    if (list) businesses.assign(*list);
    isLoading.set(false);
}

QCoro::Task<> BusinessSwitchController::switchToBusinessDialog(bool narrow) {
    QPointer<BusinessSwitchController> self(this);
    co_await getAllBusinesses();
    if (!self) co_return;
    // The chooser must be set before this call: a debug build stops here, a release build returns
    // without opening anything.
    Q_ASSERT(openChooser);
    if (!openChooser) co_return;
    openChooser(self, narrow);
}

}  // namespace kemora
