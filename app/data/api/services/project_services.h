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

class ProjectServices {
public:
    ProjectServices() = delete;

    // A page whose "docs" are projects.
    static QCoro::Task<std::optional<RecordPage<ProjectModel>>> getAllProjects(QueryParams query);
    static QCoro::Task<std::optional<ProjectModel>> getProjectDetails(QString projectId);
    // The report map ("aioData", "accountWiseSummary").
    static QCoro::Task<std::optional<QJsonValue>> getProjectReport(QString projectId);
    static QCoro::Task<std::optional<ProjectModel>> createProject(QString json);
    static QCoro::Task<std::optional<ProjectModel>> updateProjects(QString json);
    static QCoro::Task<bool> deleteProject(QString projectId);
    static QCoro::Task<std::optional<QList<ProjectGroupModel>>> getAllProjectGroups();
    static QCoro::Task<std::optional<ProjectGroupModel>> createProjectGroups(QString json);
    static QCoro::Task<std::optional<ProjectGroupModel>> editProjectGroups(QString json);
    static QCoro::Task<std::optional<QList<ProjectStageModel>>> getStages();
    static QCoro::Task<bool> createStage(QString json);
    static QCoro::Task<bool> updateStage(QString stageId, QString json);
    static QCoro::Task<std::optional<QList<ProjectStageGroupModel>>> getStageGroups();
    static QCoro::Task<bool> createStageGroup(QString json);
    static QCoro::Task<bool> updateStageGroup(QString stageGroupId, QString json);
};

}  // namespace kemora
