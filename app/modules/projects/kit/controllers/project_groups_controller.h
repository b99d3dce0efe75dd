// The session's project groups, sent whole: loaded when the projects area starts (right after
// sign-in), on every refresh and whenever the group form closes; the project form offers them.
#pragma once

#include "app/data/models/project_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class ProjectGroupsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> loading{false};
    RxList<ProjectGroupModel> groups;

    void onInit() override;
    // Only the newest answer is applied; a failed load keeps the list.
    QCoro::Task<> getData();

private:
    quint64 m_load = 0;
};

}  // namespace kemora
