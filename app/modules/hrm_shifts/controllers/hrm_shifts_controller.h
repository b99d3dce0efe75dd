// The work shifts of a back-office session, loaded whole when the controller starts: the staff
// filter and the staff form offer them. The shifts page and its editor build on this list.
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class HrmShiftsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<HrmShiftModel> shifts;  // in the server's order

    void onInit() override;
    // Loads the list again; a failed load keeps the one held, and only the newest load applies.
    QCoro::Task<> getData();

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
