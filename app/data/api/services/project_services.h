// Client projects: the paged list, details and report, writes, groups, stages and stage groups.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/project_model.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

// A project group as its form sends it: {"_id", "name", "description", "isChild", "parant"} in that
// order, "_id" null for a new group ("parant" is the server's own spelling).
struct ProjectGroupSave {
    std::optional<QString> id;  // none: a new group
    QString name;
    QString description;
    bool isChild = true;
    QString parentId;
};

// A stage as its form sends it: {"name", "description"} in that order, as typed.
struct ProjectStageSave {
    QString name;
    QString description;
};

class ProjectServices {
public:
    ProjectServices() = delete;

    // A page whose "docs" are projects.
    static QCoro::Task<std::optional<RecordPage<ProjectModel>>> getAllProjects(QueryParams query);
    static QCoro::Task<std::optional<ProjectModel>> getProjectDetails(QString projectId);
    // The report map ("aioData", "accountWiseSummary").
    static QCoro::Task<std::optional<QJsonValue>> getProjectReport(QString projectId);
    static QCoro::Task<std::optional<ProjectModel>> createProject(const ProjectModel& project);
    static QCoro::Task<std::optional<ProjectModel>> updateProjects(const ProjectModel& project);
    static QCoro::Task<bool> deleteProject(QString projectId);
    static QCoro::Task<std::optional<QList<ProjectGroupModel>>> getAllProjectGroups();
    static QCoro::Task<std::optional<ProjectGroupModel>> createProjectGroups(const ProjectGroupSave& group);
    static QCoro::Task<std::optional<ProjectGroupModel>> editProjectGroups(const ProjectGroupSave& group);
    static QCoro::Task<std::optional<QList<ProjectStageModel>>> getStages();
    static QCoro::Task<bool> createStage(const ProjectStageSave& stage);
    static QCoro::Task<bool> updateStage(QString stageId, const ProjectStageSave& stage);
    static QCoro::Task<std::optional<QList<ProjectStageGroupModel>>> getStageGroups();
    static QCoro::Task<bool> createStageGroup(const ProjectStageGroupModel& group);
    static QCoro::Task<bool> updateStageGroup(QString stageGroupId, const ProjectStageGroupModel& group);
};

}  // namespace kemora
