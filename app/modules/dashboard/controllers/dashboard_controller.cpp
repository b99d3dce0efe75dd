/*
 * Fetches today's summary of the current location into an observable value, with isLoading set
 * while the request runs.
 */
#include "app/modules/dashboard/controllers/dashboard_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/session_access.h"
#include "app/platform/timing.h"

#include <QPointer>

namespace kemora {

QCoro::Task<> DashboardController::getDashboardData() {
    QPointer<DashboardController> self(this);
    isLoading.set(true);
    const QString today = timing::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    auto call = ReportsServices::getDashboardSummary(today, SessionAccess::currentLocationId(), today);
    const std::optional<QJsonValue> answer = co_await std::move(call);
    if (!self) co_return;
    // A failed request keeps the earlier summary but still goes on to end the loading state.
    if (answer) summary.set(*answer);
    isLoading.set(false);
}

}  // namespace kemora
