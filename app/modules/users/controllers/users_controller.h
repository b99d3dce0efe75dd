// users0
#pragma once

#include "app/data/models/user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class UsersController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<UserModel> users;

    void onInit() override;
    // Loads the list and reports the checklist item "Users Master".
    QCoro::Task<> getUsers();
};

}  // namespace kemora
