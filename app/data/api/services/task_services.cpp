/*
 * Loads and saves tasks, stages and task groups, judging answers more loosely than a "success must
 * be true" rule: one that lacks "success" still passes. Tasks go out through taskBody, which
 * completes their keys, while groups and stages are sent as their own writers produce them. The
 * stage and group lists are built on a worker thread, and the task list comes as a page.
 */
#include "app/data/api/services/task_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace kemora {

using services::Condition;
using services::flagNotRefused;
using services::modelFromData;
using services::pageFromData;

namespace {

// Starts from the record's own JSON and only fills gaps, so values already set and keys outside
// the list stay as they are. With "title" set, "comments" null and "deadline" absent, "title" is
// kept, "comments" becomes [] and "deadline" becomes null.
QByteArray taskBody(const TaskModel& task) {
    QJsonObject o = task.toJson();
    // Every key goes, null where the task has no value, lists empty.
    static const char* const keys[] = {"_id",         "business",    "location",   "title",          "isChild",
                                       "isCompleted", "parentTask",  "percentage", "assignedStaffs", "assignedTeam",
                                       "deadline",    "priority",    "comments",   "history",        "project",
                                       "lead",        "description", "tags",       "parentStage",    "taskGroup",
                                       "addedBy",     "checkLists",  "createdAt",  "updatedAt"};
    // These keys must go as arrays, never as null. A new list key has to be added both here and in
    // `keys`, since the loop visits only the latter.
    static const QStringList lists{QStringLiteral("assignedStaffs"), QStringLiteral("comments"),
                                   QStringLiteral("history"), QStringLiteral("tags"), QStringLiteral("checkLists")};
    for (const char* key : keys) {
        const QString k = QLatin1String(key);
        // A default QJsonValue is null, not undefined; inserting undefined would remove the key
        // instead.
        if (!o.contains(k) || (lists.contains(k) && o.value(k).isNull()))
            o.insert(k, lists.contains(k) ? QJsonValue(QJsonArray()) : QJsonValue());
    }
    return services::jsonBody(o);
}

}  // namespace

QCoro::Task<std::optional<RecordPage<TaskModel>>> TaskServices::getAllTask(QueryParams query) {
    co_return co_await services::recordPage<TaskModel>(
        ApiPath("task/get/all").query(query), FailText::always("Task Fetching Failed"), Condition::successNotFalse);
}

QCoro::Task<std::optional<TaskModel>> TaskServices::getTask(QString taskId) {
    // An empty id gives nothing, with no request and no toast.
    if (taskId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("task/get").segment(taskId));
    co_return modelFromData<TaskModel>(answer, FailText::always("Task Fetching Failed"), Condition::successNotFalse);
}

QCoro::Task<bool> TaskServices::addTask(const TaskModel& task) {
    // A task whose JSON has no "_id" yet is sent with "_id" null.
    const ApiAnswer answer = co_await ApiReq::post("task/create", taskBody(task));
    co_return flagNotRefused(answer, FailText::always("Task Adding Failed"));
}

QCoro::Task<bool> TaskServices::updateTask(const TaskModel& task) {
    const ApiAnswer answer = co_await ApiReq::patch("task/update", taskBody(task));
    // True for every answer that is not a refusal, even one without "success".
    co_return flagNotRefused(answer, FailText::always("Task Update Failed"));
}

QCoro::Task<std::optional<QList<TaskStageModel>>> TaskServices::getStages() {
    ApiAnswer answer = co_await ApiReq::getRecords("task/stage/get/all");
    co_return co_await services::listFromDataInBackground<TaskStageModel>(
        std::move(answer), FailText::always("STAGES Fetching Failed"), Condition::successNotFalse);
}

QCoro::Task<bool> TaskServices::addStages(const QList<TaskStageModel>& stages) {
    // Creating, changing and reordering stages share this one route, as the list goes whole.
    const ApiAnswer answer = co_await ApiReq::patch("task/stage/update", task_model::stagesToJson(stages));
    co_return flagNotRefused(answer, FailText::always("STAGES Adding Failed"));
}

QCoro::Task<std::optional<QList<TaskGroupModel>>> TaskServices::getTaskGroups() {
    ApiAnswer answer = co_await ApiReq::getRecords("task/group/get/all");
    co_return co_await services::listFromDataInBackground<TaskGroupModel>(
        std::move(answer), FailText::always("Task Groups Fetching Failed"), Condition::successNotFalse);
}

QCoro::Task<bool> TaskServices::addTaskGroup(const TaskGroupModel& group) {
    const ApiAnswer answer = co_await ApiReq::post("task/group/create", services::jsonBody(group.toJson()));
    co_return flagNotRefused(answer, FailText::always("Task Group Adding Failed"));
}

QCoro::Task<bool> TaskServices::updateTaskGroup(const TaskGroupModel& group) {
    // The path names no group, so the body has to; no missing keys are filled in as they are for a
    // task.
    const ApiAnswer answer = co_await ApiReq::patch("task/group/update", services::jsonBody(group.toJson()));
    co_return flagNotRefused(answer, FailText::always("Task Group Update Failed"));
}

}  // namespace kemora
