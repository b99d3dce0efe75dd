/*
 * Takes the route arguments when the controller starts and loads the task they name, with
 * isLoading raised around the request.
 */
#include "app/modules/projects/task_detail/controllers/task_detail_controller.h"

#include "app/data/api/services/task_services.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

#include <QPointer>

namespace kemora {

void TaskDetailController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void TaskDetailController::setArguments(const QVariant& arguments) {
    // ["abc", 2] gives id "abc" and stage 2; ["abc"] gives stage 0, and an invalid variant becomes
    // an empty list and so an empty id.
    const QVariantList list = arguments.toList();
    taskId.set(list.value(0).toString());
    stageIndex.set(list.size() > 1 ? list.at(1).toInt() : 0);
    if (!taskId.value().isEmpty()) fire(getData());
}

QCoro::Task<> TaskDetailController::getData() {
    // The controller can be destroyed while the request is pending, so self is checked before a
    // member is touched again.
    QPointer<TaskDetailController> self(this);
    isLoading.set(true);
    auto call = TaskServices::getTask(taskId.value());
    std::optional<TaskModel> answer = co_await std::move(call);
    if (!self) co_return;
    // An empty answer leaves the former task in place. The task is stored before isLoading drops,
    // so whoever waits for the flag reads the new one.
    if (answer) task.set(*answer);
    isLoading.set(false);
}

}  // namespace kemora
