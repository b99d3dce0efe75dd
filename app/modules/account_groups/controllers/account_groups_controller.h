// account_groups0
#pragma once

#include "app/data/models/account_group_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class AccountGroupsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<AccountGroupModel> accountGroups;

    void onInit() override;
    // Loads the list and reports the checklist item "Account Groups".
    QCoro::Task<> getData();
};

}  // namespace kemora
