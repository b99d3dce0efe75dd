// The dashboard's data, registered for the whole run at a back-office sign-in: today's summary of the
// current location. The in-shell page "/dashboard" reloads it each time it opens.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>

namespace kemora {

class DashboardController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    Rx<QJsonValue> summary;
    Rx<bool> isLoading{false};

    QCoro::Task<> getDashboardData();
};

}  // namespace kemora
