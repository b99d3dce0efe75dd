/*
 * Reads tasks and task board stages from JSON and writes stages back. Four tables, each built on
 * first use, map keys to members for task groups, check list entries, tasks and stages. The
 * records nest in both directions: a stage holds its tasks, and a task can hold its parent stage
 * and its parent task. The functions at the end differ in whether they handle one record or a
 * list.
 */
#include "app/data/models/task_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::task_model {

namespace {

const FieldList<TaskGroupModel>& groupFields() {
    using M = TaskGroupModel;
    // clang-format off
    static const FieldList<M> list{
        field("business", &M::business),
        field("name", &M::name),
        field("percentage", &M::percentage),
        field("_id", &M::id),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    // clang-format on
    return list;
}

// A missing "isCompleted" stays an empty optional, which is not the same as false.
const FieldList<CheckList>& checkListFields() {
    using M = CheckList;
    // clang-format off
    static const FieldList<M> list{
        field("title", &M::title),
        field("isCompleted", &M::isCompleted),
    };
    // clang-format on
    return list;
}

// The deadline and the task's two timestamps are marked localTime(); the timestamps in
// groupFields() are not. "comments" and "history" map to raw JSON arrays, so their entries have no
// table of their own here. "parentTask" leads back to this same table, which is why the member is
// a Box: a struct cannot contain itself by value.
const FieldList<TaskModel>& taskFields() {
    using M = TaskModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("location", &M::location),
        field("title", &M::title),
        field("isChild", &M::isChild),
        field("isCompleted", &M::isCompleted),
        field("parentTask", &M::parentTask),
        field("percentage", &M::percentage),
        field("assignedStaffs", &M::assignedStaffs),
        field("assignedTeam", &M::assignedTeam),
        field("deadline", &M::deadline).localTime(),
        field("priority", &M::priority),
        field("comments", &M::comments),
        field("history", &M::history),
        field("project", &M::project),
        field("lead", &M::lead),
        field("description", &M::description),
        field("tags", &M::tags),
        field("parentStage", &M::parentStage),
        field("taskGroup", &M::taskGroup),
        field("addedBy", &M::addedBy),
        field("checkLists", &M::checkLists),
        field("createdAt", &M::createdAt).localTime(),
        field("updatedAt", &M::updatedAt).localTime(),
    };
    // clang-format on
    return list;
}

// "sortIndex" is only carried along; nothing here orders the stages by it. The entries of
// "taskLines" are full tasks described by taskFields().
const FieldList<TaskStageModel>& stageFields() {
    using M = TaskStageModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("type", &M::type),
        field("color", &M::color),
        field("sortIndex", &M::sortIndex),
        field("taskLines", &M::taskLines),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(TaskGroupModel, groupFields)
KEMORA_RECORD_IMPL(CheckList, checkListFields)
KEMORA_RECORD_IMPL(TaskModel, taskFields)
KEMORA_RECORD_IMPL(TaskStageModel, stageFields)

QList<TaskModel> taskModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<TaskModel>(text, context);
}
// Reads one task. The return type has no empty state, so a caller who must know whether a task was
// found has to look at a member such as id.
TaskModel taskModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromJsonText<TaskModel>(text, context);
}
QList<TaskStageModel> stageModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<TaskStageModel>(text, context);
}
// The position of each stage in the argument decides its place in the body, so sort the list
// before calling. Neither this nor stageModelsFromJson is lifted into namespace kemora; callers
// qualify both with task_model.
QByteArray stagesToJson(const QList<TaskStageModel>& stages) {
    return recordsToJsonText(stages);
}

}  // namespace kemora::task_model
