// The task detail's state: the task opened from a card (route arguments [its "_id", the position
// of its stage on the board]), loaded once; the tab shown.
#pragma once

#include "app/data/models/task_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QVariant>

namespace kemora {

class TaskDetailController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    Rx<int> selectedTab{0};  // 0 Checklist, 1 Activity, 2 Comments
    Rx<int> stageIndex{0};
    Rx<TaskModel> task;
    Rx<QString> taskId;
    const QStringList tabTitles{QStringLiteral("Checklist"), QStringLiteral("Activity"), QStringLiteral("Comments")};

    void onInit() override;
    // [id, stage position]; an empty id loads nothing.
    void setArguments(const QVariant& arguments);
    QCoro::Task<> getData();
};

}  // namespace kemora
