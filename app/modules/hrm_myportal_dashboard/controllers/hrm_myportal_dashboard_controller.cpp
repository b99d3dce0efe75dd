#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"

#include "app/data/api/services/my_portal_services.h"

#include <QPointer>

namespace kemora {

QCoro::Task<bool> HrmMyportalDashboardController::postPunch(QString json) {
    QPointer<HrmMyportalDashboardController> self(this);
    isLoading = true;
    auto call = MyPortalServices::postPunchTransaction(std::move(json));
    const MyPortalServices::PunchOutcome outcome = co_await std::move(call);
    // The portal may have been left while the punch was on its way: nothing to show then.
    if (!self) co_return outcome.isDone();
    isLoading = false;
    const auto& show = outcome.isDone() ? showPunchSuccess : showPunchError;
    if (show) show(outcome.message);
    co_return outcome.isDone();
}

}  // namespace kemora
