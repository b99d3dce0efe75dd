// Tasks of the task board, the board's stages, task groups and a task's check list.
#pragma once

#include "app/data/models/project_model.h"
#include "app/data/models/record.h"
#include "app/data/models/record_date_time.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QStringList>

namespace kemora::task_model {

struct TaskStageModel;

struct TaskGroupModel {
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<double> percentage;
    std::optional<QString> id;
    std::optional<RecordDateTime> createdAt;
    std::optional<RecordDateTime> updatedAt;

    KEMORA_RECORD(TaskGroupModel);
};

struct CheckList {
    std::optional<QString> title;
    std::optional<bool> isCompleted;

    KEMORA_RECORD(CheckList);
};

struct TaskModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> title;
    std::optional<bool> isChild;
    std::optional<bool> isCompleted;
    Box<TaskModel> parentTask;
    std::optional<double> percentage;
    QList<UserModel> assignedStaffs;
    std::optional<QString> assignedTeam;
    std::optional<RecordDateTime> deadline;
    std::optional<QString> priority;  // "Low", "Medium", "High" or "Urgent"
    QJsonArray comments;
    QJsonArray history;  // kept as it came and written back
    Box<ProjectModel> project;
    std::optional<QString> lead;
    std::optional<QString> description;
    QStringList tags;
    Box<TaskStageModel> parentStage;
    Box<TaskGroupModel> taskGroup;
    Box<UserModel> addedBy;
    QList<CheckList> checkLists;
    std::optional<RecordDateTime> createdAt;
    std::optional<RecordDateTime> updatedAt;

    KEMORA_RECORD(TaskModel);
};

// One column of the task board.
struct TaskStageModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> type;   // "InProgress", "Hold", "Completed" or "Cancelled"
    std::optional<QString> color;  // the form starts with "0xFF7c5ee9"
    std::optional<qint64> sortIndex;
    QList<TaskModel> taskLines;

    KEMORA_RECORD(TaskStageModel);
};

QList<TaskModel> taskModelsFromJson(const QByteArray& text, ReadContext context = {});
TaskModel taskModelFromJson(const QByteArray& text, ReadContext context = {});
// The board's stages, each with its tasks.
QList<TaskStageModel> stageModelsFromJson(const QByteArray& text, ReadContext context = {});
// The body of "Manage Stages": every stage's JSON, in order.
QByteArray stagesToJson(const QList<TaskStageModel>& stages);

}  // namespace kemora::task_model

namespace kemora {
using task_model::TaskGroupModel;
using task_model::TaskModel;
using task_model::taskModelFromJson;
using task_model::taskModelsFromJson;
using task_model::TaskStageModel;
}  // namespace kemora
