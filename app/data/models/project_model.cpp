/*
 * Maps projects, their groups, stages and stage groups to and from JSON, and adds stages to a
 * project. Stages come either from a whole stage group or one at a time from a chosen master
 * stage. Both ways use the same duplicate test on the master's id and append to the project's
 * stage list in place. They differ in how they answer: the group way skips duplicates and returns
 * a count, the single way refuses and returns a message.
 */
#include "app/data/models/project_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::project_model {

namespace {

const FieldList<CheckList>& checkListFields() {
    using M = CheckList;
    static const FieldList<M> list{
        field("title", &M::title),
        field("isCompleted", &M::isCompleted),
    };
    return list;
}

const FieldList<StageGroupTask>& taskFields() {
    using M = StageGroupTask;
    static const FieldList<M> list{
        field("title", &M::title),
        field("isChild", &M::isChild),
        field("isCompleted", &M::isCompleted),
        field("priority", &M::priority),
        field("description", &M::description),
        field("checkLists", &M::checkLists),
        field("childTasks", &M::childTasks),
        field("parentTask", &M::parentTask),
        field("completionPercentage", &M::completionPercentage),
    };
    return list;
}

const FieldList<ProjectStageModel>& stageMasterFields() {
    using M = ProjectStageModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("addedBy", &M::addedBy),
        field("description", &M::description),
    };
    return list;
}

// A stage line is the template form of a project's stage. It shares the stage, percentage and
// tasks with it but has no completion flag.
const FieldList<StageLine>& stageLineFields() {
    using M = StageLine;
    static const FieldList<M> list{
        field("stage", &M::stage),
        field("percentage", &M::percentage),
        field("tasks", &M::tasks),
    };
    return list;
}

const FieldList<ProjectStageGroupModel>& stageGroupFields() {
    using M = ProjectStageGroupModel;
    static const FieldList<M> list{
        field("business", &M::business),
        field("_id", &M::id),
        field("name", &M::name),
        field("isPrivate", &M::isPrivate),
        field("stageLines", &M::stageLines),
    };
    return list;
}

// Keys are matched by their exact text, so "parant" is part of the JSON format and has to stay in
// step with the data exchanged.
const FieldList<ProjectGroupModel>& groupFields() {
    using M = ProjectGroupModel;
    static const FieldList<M> list{
        field("business", &M::business),   field("name", &M::name),           field("description", &M::description),
        field("isChild", &M::isChild),     field("parant", &M::parant),       field("_id", &M::id),
        field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt),
    };
    return list;
}

// This list has the keys of a stage line plus "isCompleted". A field added to both types must also
// be copied in appendStagesFromGroup, which moves the values over one by one.
const FieldList<Stage>& stageFields() {
    using M = Stage;
    static const FieldList<M> list{
        field("stage", &M::stage),
        field("percentage", &M::percentage),
        field("isCompleted", &M::isCompleted),
        field("tasks", &M::tasks),
    };
    return list;
}

const FieldList<ProjectModel>& projectFields() {
    using M = ProjectModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("location", &M::location),
        field("customer", &M::customer),
        field("name", &M::name),
        field("group", &M::group),
        field("description", &M::description),
        field("projectId", &M::projectId),
        field("assignedStaff", &M::assignedStaff),
        field("status", &M::status),
        field("priority", &M::priority),
        field("startDate", &M::startDate).localTime(),
        field("endDate", &M::endDate).localTime(),
        field("agreedFee", &M::agreedFee),
        field("isActive", &M::isActive).defaultOnRead(false),
        field("stages", &M::stages),
    };
    return list;
}

// Tells whether the project already has a stage with this master id. Without the early return, a
// missing id would equal the missing id of another master, because two empty optionals compare
// equal; as it is, a master without an id never counts as a duplicate.
bool hasMaster(const ProjectModel& project, const std::optional<QString>& masterId) {
    if (!masterId) return false;
    for (const Stage& s : project.stages) {
        // Stages that have no master are passed over, which also guards the access to the id.
        if (s.stage && s.stage->id == masterId) return true;
    }
    return false;
}

}  // namespace

KEMORA_RECORD_IMPL(CheckList, checkListFields)
KEMORA_RECORD_IMPL(StageGroupTask, taskFields)
KEMORA_RECORD_IMPL(ProjectStageModel, stageMasterFields)
KEMORA_RECORD_IMPL(StageLine, stageLineFields)
KEMORA_RECORD_IMPL(ProjectStageGroupModel, stageGroupFields)
KEMORA_RECORD_IMPL(ProjectGroupModel, groupFields)
KEMORA_RECORD_IMPL(Stage, stageFields)
KEMORA_RECORD_IMPL(ProjectModel, projectFields)

QList<ProjectModel> projectModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<ProjectModel>(text, context);
}
QList<ProjectGroupModel> projectGroupModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<ProjectGroupModel>(text, context);
}
QList<ProjectStageModel> projectStageModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<ProjectStageModel>(text, context);
}
QList<ProjectStageGroupModel> projectStageGroupModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<ProjectStageGroupModel>(text, context);
}
QByteArray projectModelToJson(const ProjectModel& project) {
    return recordToJsonText(project);
}

// Each line is checked against the project as it grows, so a master listed twice in the group is
// added once. A project with stage A and a group of A, B, B gains one B and the result is 1. Lines
// without a master, or whose master has no id, skip the duplicate test and are appended every
// time.
int appendStagesFromGroup(ProjectModel& project, const ProjectStageGroupModel& group) {
    int added = 0;
    for (const StageLine& line : group.stageLines) {
        if (line.stage && hasMaster(project, line.stage->id)) continue;
        Stage stage;
        stage.stage = line.stage;
        // An absent percentage is taken over as absent here, whereas addStage insists on one.
        stage.percentage = line.percentage;
        stage.tasks = line.tasks;
        stage.isCompleted = false;
        project.stages.append(std::move(stage));
        ++added;
    }
    return added;
}

// Returns an empty text on success and otherwise the message of the first check that fails, in the
// order master, percentage, duplicate. All checks come before the append, so a refused call leaves
// the project unchanged.
QString addStage(ProjectModel& project, const ProjectStageModel* master, std::optional<double> percentage,
                 const std::optional<QList<StageGroupTask>>& tasks) {
    if (!master) return QStringLiteral("Please Select Stage First");
    // The test is for presence, so a percentage of 0 counts as entered.
    if (!percentage) return QStringLiteral("Please enter percentage");
    // The null check on the master has to come first, because its id is read here.
    if (hasMaster(project, master->id)) return QStringLiteral("Stage Already Exist,Please Remove Existing One Before");
    Stage stage;
    stage.stage = *master;
    stage.percentage = percentage;
    stage.tasks = tasks;
    // A new stage starts as not completed, as it does when it comes from a group.
    stage.isCompleted = false;
    project.stages.append(std::move(stage));
    return {};
}

}  // namespace kemora::project_model
