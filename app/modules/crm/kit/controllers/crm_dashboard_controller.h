// The figures of the CRM dashboard: loaded when the CRM home opens (or "/crm-dashboard" does) and
// again when the home's "Dashboard" section is chosen; the pie's counts (open, won, lost and their
// sum) and the recent contacts come from the same answer.
#pragma once

#include "app/data/models/crm_settings_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// The leads of the pie: `total` is open + won + lost, whatever the server's "totalLeads" says.
struct StageItemStats {
    qint64 open = 0;
    qint64 won = 0;
    qint64 lost = 0;
    qint64 total = 0;

    static StageItemStats of(const CrmDashboardModel& m);
    bool operator==(const StageItemStats&) const = default;
};

class CrmDashboardController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<CrmContactModel> recentContacts;
    Rx<StageItemStats> leadStats;
    Rx<CrmDashboardModel> dashboardData;

    void onInit() override;
    // Reloads the figures; only the latest load's answer is kept, a failed one changes nothing.
    QCoro::Task<> getData();

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
