/*
 * Fetches the dashboard figures in one request, then publishes the model, the lead counts worked
 * out from it and the recent contacts together. onInit starts the first load, and getData may be
 * called again while one is running.
 */
#include "app/modules/crm/kit/controllers/crm_dashboard_controller.h"

#include "app/data/api/services/crm_services.h"

#include <QPointer>

namespace kemora {

StageItemStats StageItemStats::of(const CrmDashboardModel& m) {
    StageItemStats s;
    // A missing count becomes 0: open 4, won absent and lost 1 give a total of 5.
    s.open = m.totalOpenLeads.value_or(0);
    s.won = m.totalClosedWonLeads.value_or(0);
    s.lost = m.totalClosedLostLeads.value_or(0);
    s.total = s.open + s.won + s.lost;
    return s;
}

void CrmDashboardController::onInit() {
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> CrmDashboardController::getData() {
    QPointer<CrmDashboardController> self(this);
    const quint64 generation = ++m_generation;
    isLoading.set(true);
    auto call = CrmServices::getCrmDashboardData();
    const std::optional<CrmDashboardModel> answer = co_await std::move(call);
    // A superseded load leaves isLoading alone, because the newer one will clear it.
    if (!self || generation != m_generation) co_return;
    if (answer) {
        dashboardData.set(*answer);
        leadStats.set(StageItemStats::of(*answer));
        recentContacts.assign(answer->recentContacts);
    }
    isLoading.set(false);
}

}  // namespace kemora
