// The job-sheet statuses of the business, in their stored order: registered for the whole run once
// the start-up checklist has loaded them. The status dialog, the status colours and the status-change
// message read the list.
#pragma once

#include "app/data/models/repair_master_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class RepairStatusController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<RepairStatusModel> repairStatusList;

    void onInit() override;
    // Loads the statuses and reports the checklist item "Repair Status Master".
    QCoro::Task<> getData();
};

}  // namespace kemora
