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
    static QCoro::Task<bool> addTask(QString json);
    static QCoro::Task<bool> updateTask(QString json);
    static QCoro::Task<std::optional<QList<TaskStageModel>>> getStages();
    // `json` is the board's whole stage list (a JSON array).
    static QCoro::Task<bool> addStages(QString json);
};

}  // namespace kemora
