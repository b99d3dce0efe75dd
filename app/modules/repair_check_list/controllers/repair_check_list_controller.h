// repair_check_list0
#pragma once

#include "app/data/models/repair_master_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class RepairCheckListController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<RepairCheckListModel> checkList;

    void onInit() override;
    // Loads the list and reports the checklist item "Repair Checklist Master".
    QCoro::Task<> getData();
};

}  // namespace kemora
