// The HRM departments of a back-office session, loaded whole when the controller starts: the
// departments page, the staff filter, the staff form's picker and the department editor read them.
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class HrmDepartmentsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<HrmDepartmentModel> departments;  // in the server's order

    void onInit() override;
    // Loads the list again; a failed load keeps the one held, and only the newest load applies.
    QCoro::Task<> getData();

    // The picture's name of an icon key ("assets/svg/dev_icon.svg" for "dev", …); any other key,
    // the empty one included, shows the picture of "support". The views draw our own glyph for it.
    static QString getDepartmentIcon(const QString& icon);

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
