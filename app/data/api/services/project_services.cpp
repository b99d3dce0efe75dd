/*
 * Fetches and saves projects, project groups, stages and stage groups, with a failure text passed
 * along for each request. Saving a project or a group returns the stored model, and only when the
 * answer says it succeeded; saving a stage or a stage group returns just a bool. Two local helpers
 * write the group and stage bodies in a fixed key order, and the other bodies come straight from
 * the models. Where an id goes into the path, an empty one ends the call before any request, with
 * no message.
 */
#include "app/data/api/services/project_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/json_text.h"

namespace kemora {

using services::flagSuccess;
using services::jsonBody;
using services::modelFromData;
using services::pageFromData;
using services::rawData;

namespace {

// Shared by creating and editing, so "_id" is always present: null when the group has no id, its
// text otherwise. A QJsonObject would sort "description" and "isChild" ahead of "name", hence the
// ordered text. Both arms of the choice are wrapped in QJsonValue because a string and the Null
// constant have no common type.
QByteArray groupBody(const ProjectGroupSave& group) {
    return orderedJsonObjectText(
        {{QStringLiteral("_id"), group.id ? QJsonValue(*group.id) : QJsonValue(QJsonValue::Null)},
         {QStringLiteral("name"), group.name},
         {QStringLiteral("description"), group.description},
         {QStringLiteral("isChild"), group.isChild},
         {QStringLiteral("parant"), group.parentId}});
}

// Holds no id: updateStage puts it in the path, and a new stage has none yet. The ordered text
// keeps "name" first, where a QJsonObject would put "description" first.
QByteArray stageBody(const ProjectStageSave& stage) {
    return orderedJsonObjectText(
        {{QStringLiteral("name"), stage.name}, {QStringLiteral("description"), stage.description}});
}

}  // namespace

// Only the caller's query narrows the page; no location is added.
QCoro::Task<std::optional<RecordPage<ProjectModel>>> ProjectServices::getAllProjects(QueryParams query) {
    co_return co_await services::recordPage<ProjectModel>(ApiPath("project").query(query),
                                                          FailText::always("Projects Fetching Failed"));
}

QCoro::Task<std::optional<ProjectModel>> ProjectServices::getProjectDetails(QString projectId) {
    if (projectId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("project/detail").segment(projectId));
    co_return modelFromData<ProjectModel>(answer, FailText::always("Project Data Fetching Failed"));
}

// The report is handed over as raw JSON with no check of its shape, so the caller must test
// whether it is an object, a list or something else before reading it.
QCoro::Task<std::optional<QJsonValue>> ProjectServices::getProjectReport(QString projectId) {
    if (projectId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("project/report").segment(projectId));
    co_return rawData(answer, FailText::always("Project Report Fetching Failed"));
}

QCoro::Task<std::optional<ProjectModel>> ProjectServices::createProject(const ProjectModel& project) {
    const ApiAnswer answer = co_await ApiReq::post("project", jsonBody(project));
    // Only an answer that says it succeeded is a saved project.
    co_return modelFromData<ProjectModel>(answer, FailText::always("Project Adding Failed"),
                                          services::Condition::successTrue);
}

// The path is the one createProject posts to and holds no id, so the project must carry its own in
// the body.
QCoro::Task<std::optional<ProjectModel>> ProjectServices::updateProjects(const ProjectModel& project) {
    const ApiAnswer answer = co_await ApiReq::patch("project", jsonBody(project));
    co_return modelFromData<ProjectModel>(answer, FailText::always("Projects Update Failed"),
                                          services::Condition::successTrue);
}

QCoro::Task<bool> ProjectServices::deleteProject(QString projectId) {
    if (projectId.isEmpty()) co_return false;
    // The body is empty because the path alone names the project.
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("project/delete").segment(projectId), QByteArray());
    co_return flagSuccess(answer, FailText::onNoAnswer("Project Delete Failed"));
}

QCoro::Task<std::optional<QList<ProjectGroupModel>>> ProjectServices::getAllProjectGroups() {
    ApiAnswer answer = co_await ApiReq::getRecords("project/group");
    co_return co_await services::listFromDataInBackground<ProjectGroupModel>(
        std::move(answer), FailText::always("Project Groups Fetching Failed"));
}

// A new group leaves `group.id` unset, which groupBody sends as null.
QCoro::Task<std::optional<ProjectGroupModel>> ProjectServices::createProjectGroups(const ProjectGroupSave& group) {
    const ApiAnswer answer = co_await ApiReq::post("project/group", groupBody(group));
    co_return modelFromData<ProjectGroupModel>(answer, FailText::always("Project Groups Adding Failed"),
                                               services::Condition::successTrue);
}

// The caller must set `group.id`: the id is not in the path, and a missing one would go out as
// null instead of stopping the call.
QCoro::Task<std::optional<ProjectGroupModel>> ProjectServices::editProjectGroups(const ProjectGroupSave& group) {
    const ApiAnswer answer = co_await ApiReq::patch("project/group", groupBody(group));
    co_return modelFromData<ProjectGroupModel>(answer, FailText::always("Project Groups Edit Failed"),
                                               services::Condition::successTrue);
}

QCoro::Task<std::optional<QList<ProjectStageModel>>> ProjectServices::getStages() {
    ApiAnswer answer = co_await ApiReq::getRecords("project/stage/get/all?");
    co_return co_await services::listFromDataInBackground<ProjectStageModel>(
        std::move(answer), FailText::always("Project Stage Fetching Failed"));
}

// The stored stage is not returned, so a caller that needs its id has to fetch the list again with
// getStages.
QCoro::Task<bool> ProjectServices::createStage(const ProjectStageSave& stage) {
    const ApiAnswer answer = co_await ApiReq::post("project/stage/create", stageBody(stage));
    co_return flagSuccess(answer, FailText::always("Create Project Stage Failed"));
}

// `stage` is a reference and is read while the body is built, before the coroutine suspends;
// `stageId` is a copy and stays valid throughout.
QCoro::Task<bool> ProjectServices::updateStage(QString stageId, const ProjectStageSave& stage) {
    if (stageId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("project/stage/update").segment(stageId), stageBody(stage));
    co_return flagSuccess(answer, FailText::always("Update Project Stage Failed"));
}

QCoro::Task<std::optional<QList<ProjectStageGroupModel>>> ProjectServices::getStageGroups() {
    ApiAnswer answer = co_await ApiReq::getRecords("project/stage-group/get/all?");
    co_return co_await services::listFromDataInBackground<ProjectStageGroupModel>(
        std::move(answer), FailText::always("Project Stage Group Fetching Failed"));
}

// The whole model is sent, unlike a stage, which has its own smaller struct for saving.
QCoro::Task<bool> ProjectServices::createStageGroup(const ProjectStageGroupModel& group) {
    const ApiAnswer answer = co_await ApiReq::post("project/stage-group/create", jsonBody(group));
    // A refusal is told, never left silent: the form stays open with its data.
    co_return flagSuccess(answer, FailText::always("Create Project Stage Group Failed"));
}

QCoro::Task<bool> ProjectServices::updateStageGroup(QString stageGroupId, const ProjectStageGroupModel& group) {
    if (stageGroupId.isEmpty()) co_return false;
    // The path takes `stageGroupId` and the body comes from `group`, so the two must belong to the
    // same stage group; nothing here compares them.
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("project/stage-group/update").segment(stageGroupId), jsonBody(group));
    co_return flagSuccess(answer, FailText::always("Update Project Stage Group Failed"));
}

}  // namespace kemora
