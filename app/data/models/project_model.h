// Projects done for customers, with their groups, stage masters, stage groups and the task lines of
// their stages.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/record.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::project_model {

// One check item of a task line.
struct CheckList {
    std::optional<QString> title;
    std::optional<bool> isCompleted;

    KEMORA_RECORD(CheckList);
};

// One task line of a stage, with its check list and sub-tasks (both lists are always held).
struct StageGroupTask {
    std::optional<QString> title;
    std::optional<bool> isChild;
    std::optional<bool> isCompleted;
    std::optional<QString> priority;  // "Low", "Normal", "Medium" or "High"
    std::optional<QString> description;
    QList<CheckList> checkLists;
    QList<StageGroupTask> childTasks;
    std::optional<QString> parentTask;  // kept and sent back unchanged
    std::optional<double> completionPercentage;

    KEMORA_RECORD(StageGroupTask);
};

// A stage master: a named step that projects can pass through.
struct ProjectStageModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> addedBy;  // the user's id
    std::optional<QString> description;

    KEMORA_RECORD(ProjectStageModel);
};

// One stage of a stage group: a master, its share in percent and its task lines.
struct StageLine {
    Box<ProjectStageModel> stage;
    std::optional<double> percentage;
    QList<StageGroupTask> tasks;

    KEMORA_RECORD(StageLine);
};

// A reusable set of stage lines that the project form copies into a project.
struct ProjectStageGroupModel {
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<bool> isPrivate;
    QList<StageLine> stageLines;

    KEMORA_RECORD(ProjectStageGroupModel);
};

// A group of projects; a child group names its parent ("parant", spelt so).
struct ProjectGroupModel {
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<bool> isChild;
    Box<ProjectGroupModel> parant;
    std::optional<QString> id;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(ProjectGroupModel);
};

// One stage of a project.
struct Stage {
    Box<ProjectStageModel> stage;
    std::optional<double> percentage;
    std::optional<bool> isCompleted;
    std::optional<QList<StageGroupTask>> tasks;  // absent stays empty, written null

    KEMORA_RECORD(Stage);
};

struct ProjectModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    Box<AccountModel> customer;
    std::optional<QString> name;
    Box<ProjectGroupModel> group;
    std::optional<QString> description;
    std::optional<QString> projectId;  // the project's own ID, as entered
    Box<UserModel> assignedStaff;
    std::optional<QString> status;    // "Pending", "Processing" or "Completed"
    std::optional<QString> priority;  // "Low", "Normal", "Medium" or "High"
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    std::optional<double> agreedFee;
    std::optional<bool> isActive;  // absent or null reads false
    QList<Stage> stages;

    KEMORA_RECORD(ProjectModel);
};

// Each of these reads a JSON array text (the names are singular, the results lists).
QList<ProjectModel> projectModelFromJson(const QByteArray& text, ReadContext context = {});
QList<ProjectGroupModel> projectGroupModelFromJson(const QByteArray& text, ReadContext context = {});
QList<ProjectStageModel> projectStageModelFromJson(const QByteArray& text, ReadContext context = {});
QList<ProjectStageGroupModel> projectStageGroupModelFromJson(const QByteArray& text, ReadContext context = {});
QByteArray projectModelToJson(const ProjectModel& project);

// Copies the group's stage lines into the project, in order, as stages not yet completed; a line whose
// stage master the project already has (same "_id") is skipped. Gives the number of stages added.
int appendStagesFromGroup(ProjectModel& project, const ProjectStageGroupModel& group);

// Adds one stage master with its percentage and task lines; gives the message that refuses it, or an
// empty text when it was added.
QString addStage(ProjectModel& project, const ProjectStageModel* master, std::optional<double> percentage,
                 const std::optional<QList<StageGroupTask>>& tasks);

}  // namespace kemora::project_model

namespace kemora {
using project_model::ProjectGroupModel;
using project_model::projectGroupModelFromJson;
using project_model::ProjectModel;
using project_model::projectModelFromJson;
using project_model::projectModelToJson;
using project_model::ProjectStageGroupModel;
using project_model::projectStageGroupModelFromJson;
using project_model::ProjectStageModel;
using project_model::projectStageModelFromJson;
}  // namespace kemora
