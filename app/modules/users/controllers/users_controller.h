// The users of the business (registered for the whole run at sign-in), held for the screens that
// choose a user (the servicer of a job sheet); loading them is a start-up checklist item.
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
