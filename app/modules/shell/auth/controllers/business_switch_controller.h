// The businesses of the signed-in user and the dialog that switches between them.
#pragma once

#include "app/data/models/business_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class BusinessSwitchController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    Rx<bool> isLoading{false};
    RxList<BusinessModel> businesses;

    QCoro::Task<> getAllBusinesses();
    // Fetches the list, then opens the chooser (a bottom sheet under 768 wide, else a dialog)
    // through openChooser.
    QCoro::Task<> switchToBusinessDialog(bool narrow);

    // Opens the chooser over the controller's list: set by the binding that makes this controller,
    // so that the controller includes no view (and runs without a window where a test sets its own).
    std::function<void(BusinessSwitchController* controller, bool narrow)> openChooser;
};

}  // namespace kemora
