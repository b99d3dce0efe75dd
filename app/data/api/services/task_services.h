// The task board: the paged task list, one task, task writes and the board's stages. Every
// answer is judged by "success": only an explicit false (or no answer) is a failure.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/task_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class TaskServices {
public:
    TaskServices() = delete;

    // A page whose "docs" are tasks.
    static QCoro::Task<std::optional<RecordPage<TaskModel>>> getAllTask(QueryParams query);
    static QCoro::Task<std::optional<TaskModel>> getTask(QString taskId);
    // A task goes with every key the board reads, null where it has no value, its lists ([] when
    // empty) and "history" as it came.
    static QCoro::Task<bool> addTask(const TaskModel& task);
    static QCoro::Task<bool> updateTask(const TaskModel& task);
    static QCoro::Task<std::optional<QList<TaskStageModel>>> getStages();
    // The board's whole stage list, sent as one JSON array.
    static QCoro::Task<bool> addStages(const QList<TaskStageModel>& stages);
    // Task groups: the business's whole list, and one group created or changed ("name", "percentage";
    // a change names its "_id").
    static QCoro::Task<std::optional<QList<TaskGroupModel>>> getTaskGroups();
    static QCoro::Task<bool> addTaskGroup(const TaskGroupModel& group);
    static QCoro::Task<bool> updateTaskGroup(const TaskGroupModel& group);
};

}  // namespace kemora
