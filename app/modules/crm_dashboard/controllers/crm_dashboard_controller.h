// The figures of the CRM dashboard: loaded when the CRM home opens and again when its "Dashboard"
// section is chosen. The dashboard's own page comes with its screen family; the CRM home keeps
// this controller so the figures are ready when it does.
#pragma once

#include "app/data/models/crm_settings_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class CrmDashboardController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    Rx<CrmDashboardModel> dashboardData;

    void onInit() override;
    // Reloads the figures; only the latest load's answer is kept, a failed one changes nothing.
    QCoro::Task<> getData();

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
