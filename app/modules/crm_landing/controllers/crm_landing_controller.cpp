/*
 * Fetches the CRM settings when the controller starts and publishes them as one observable value.
 */
#include "app/modules/crm_landing/controllers/crm_landing_controller.h"

#include "app/data/api/services/crm_services.h"

#include <QPointer>

namespace kemora {

void CrmLandingController::onInit() { getCrmSettings(); }

QCoro::Task<> CrmLandingController::getCrmSettings() {
    QPointer<CrmLandingController> self(this);
    auto loading = CrmServices::getCrmSettingsData();
    const auto settings = co_await std::move(loading);
    // The controller may be gone after the wait, so self is tested before crmSettings is touched.
    if (!self || !settings) co_return;
    crmSettings.set(*settings);
}

}  // namespace kemora
