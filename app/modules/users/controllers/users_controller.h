// The users of the business, held for the screens that choose a user (the servicer of a job sheet).
#pragma once

#include "app/data/models/user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

namespace kemora {

class UsersController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<UserModel> users;
};

}  // namespace kemora
