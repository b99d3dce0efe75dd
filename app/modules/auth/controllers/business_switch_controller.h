// The businesses of the signed-in user and the dialog that switches between them.
#pragma once

#include "app/data/models/business_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class BusinessSwitchController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    Rx<bool> isLoading{false};
    RxList<BusinessModel> businesses;

    QCoro::Task<> getAllBusinesses();
    // Fetches the list, then opens the chooser (a bottom sheet under 768 wide, else a dialog).
    QCoro::Task<> switchToBusinessDialog(bool narrow);
};

}  // namespace kemora
