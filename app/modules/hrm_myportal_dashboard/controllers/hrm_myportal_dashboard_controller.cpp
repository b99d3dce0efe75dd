#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"

#include "app/data/api/services/my_portal_services.h"
#include "app/helpers/my_portal/ui/punch_response_widgets.h"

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
    if (outcome.isDone()) successCheckInDialog(outcome.message);
    else errorCheckInDialog(outcome.message);
    co_return outcome.isDone();
}

}  // namespace kemora
