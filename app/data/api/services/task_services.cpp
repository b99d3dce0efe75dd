#include "app/data/api/services/task_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using services::Condition;
using services::flagNotRefused;
using services::modelFromData;
using services::pageFromData;

QCoro::Task<std::optional<RecordPage<TaskModel>>> TaskServices::getAllTask(QueryParams query) {
    co_return co_await services::recordPage<TaskModel>(
        ApiPath("task/get/all").query(query), FailText::always("Task Fetching Failed"), Condition::successNotFalse);
}

QCoro::Task<std::optional<TaskModel>> TaskServices::getTask(QString taskId) {
    if (taskId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("task/get").segment(taskId));
    co_return modelFromData<TaskModel>(answer, FailText::always("Task Fetching Failed"), Condition::successNotFalse);
}

QCoro::Task<bool> TaskServices::addTask(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("task/create", json.toUtf8());
    co_return flagNotRefused(answer, FailText::always("Task Adding Failed"));
}

QCoro::Task<bool> TaskServices::updateTask(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("task/update", json.toUtf8());
    co_return flagNotRefused(answer, FailText::always("Task Update Failed"));
}

QCoro::Task<std::optional<QList<TaskStageModel>>> TaskServices::getStages() {
    ApiAnswer answer = co_await ApiReq::getRecords("task/stage/get/all");
    co_return co_await services::listFromDataInBackground<TaskStageModel>(
        std::move(answer), FailText::always("STAGES Fetching Failed"), Condition::successNotFalse);
}

QCoro::Task<bool> TaskServices::addStages(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("task/stage/update", json.toUtf8());
    co_return flagNotRefused(answer, FailText::always("STAGES Adding Failed"));
}

}  // namespace kemora
