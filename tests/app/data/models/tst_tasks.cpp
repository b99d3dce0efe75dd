// Tasks, board stages, groups and check lists: nesting, history kept, dates.
#include "app/data/models/record_fields.h"
#include "app/data/models/task_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_tasks {

using namespace kemora;
using namespace kemora::test;

// The slots share no members, so each one builds its own records and can run alone or in any
// order.
class TestTasks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generic() {
        checkEmptyRecord<TaskModel>();
        checkEmptyRecord<TaskStageModel>();
        checkEmptyRecord<TaskGroupModel>();
        const QJsonObject task{
            {"_id", "t1"},
            {"title", "Fit shelves"},
            {"percentage", 40},
            {"isChild", true},
            {"parentTask", QJsonObject{{"_id", "t0"}, {"title", "Store fit-out"}}},
            {"assignedStaffs", QJsonArray{QJsonObject{{"_id", "u1"}, {"name", "Anu"}}}},
            {"deadline", "2024-05-01T10:20:30.000Z"},
            {"priority", "High"},
            {"comments", QJsonArray{"looks good", QJsonObject{{"by", "u1"}}}},
            {"history", QJsonArray{QJsonObject{{"action", "created"}, {"at", "2024-04-01"}}}},
            {"project", QJsonObject{{"_id", "prj1"}, {"title", "Store"}}},
            {"tags", QJsonArray{"Fast"}},
            {"parentStage", QJsonObject{{"_id", "ts1"},
                                        {"name", "Doing"},
                                        {"taskLines", QJsonArray{QJsonObject{{"_id", "t2"}, {"title", "Paint"}}}}}},
            {"taskGroup",
             QJsonObject{
                 {"_id", "g1"}, {"name", "Phase 1"}, {"percentage", 12.5}, {"createdAt", "2024-05-01T10:20:30.000Z"}}},
            {"checkLists", QJsonArray{QJsonObject{{"title", "Buy screws"}, {"isCompleted", false}}}}};
        // The task nests every record type that a task refers to, down to a task line inside its
        // parent stage, so one sample exercises the recursive readers and writers together.
        checkStable<TaskModel>(task);
        const TaskModel t = TaskModel::fromJson(task);
        // The input holds the integer 40, and the member is an optional double, which keeps a
        // missing percentage distinct from 0.
        QCOMPARE(t.percentage, std::optional<double>(40.0));
        QCOMPARE(t.parentStage->taskLines[0].title, QStringLiteral("Paint"));
        QCOMPARE(t.parentTask->title, QStringLiteral("Store fit-out"));
        // The history that came is written back, never replaced by [].
        QCOMPARE(t.toJson().value("history"), task.value("history"));
        // Compared as text, so the milliseconds and the trailing Z must survive reading and
        // writing; an equal instant in another format would fail.
        QCOMPARE(t.toJson().value("taskGroup").toObject().value("createdAt"), QJsonValue("2024-05-01T10:20:30.000Z"));
    }

    void emptyLists() {
        const QJsonObject out = TaskModel::fromJson({{"title", "x"}}).toJson();
        // A missing key gives an undefined QJsonValue, which is not equal to an empty array, so
        // the writer has to emit all five keys as [] even though only the title was given.
        for (const char* key : {"assignedStaffs", "comments", "history", "tags", "checkLists"}) {
            QCOMPARE(out.value(QLatin1String(key)), QJsonValue(QJsonArray()));
        }
        QCOMPARE(task_model::stageModelsFromJson(R"([{"name":"Hold"}])").at(0).taskLines.size(), 0);
    }

    void idWhereRecordIsDue() {
        QList<RecordIssue> issues;
        const TaskModel t = TaskModel::fromJson({{"title", "x"}, {"parentStage", "ts1"}}, &issues);
        // A bare id where an object is due costs exactly one issue and leaves that member empty,
        // while the rest of the task is still read.
        QCOMPARE(issues.size(), 1);
        QVERIFY(!t.parentStage);
        QCOMPARE(t.title, QStringLiteral("x"));
    }

    void depthCapped() {
        // A hostile chain of parent tasks stops at the cap instead of overflowing the stack.
        QJsonObject chain{{"title", "leaf"}};
        // Each pass wraps the chain built so far, so the outermost task is titled "199" and "leaf"
        // sits 200 parent links below it.
        for (int i = 0; i < 200; ++i) chain = QJsonObject{{"title", QString::number(i)}, {"parentTask", chain}};
        QList<RecordIssue> issues;
        const TaskModel t = TaskModel::fromJson(chain, &issues);
        QVERIFY(!issues.isEmpty());
        int depth = 0;
        // Counts links rather than tasks: the outermost task is not counted. Without a cut the
        // walk would reach 200. The pointers lead into records owned by t, which must outlive the
        // loop.
        for (const TaskModel* p = &t; p->parentTask; p = p->parentTask.get()) ++depth;
        QVERIFY(depth <= kMaxRecordDepth);
    }

    void stagesBody() {
        QList<TaskStageModel> stages{TaskStageModel::fromJson({{"_id", "ts1"}, {"name", "Doing"}, {"sortIndex", 0}}),
                                     TaskStageModel::fromJson({{"_id", "ts2"}, {"name", "Done"}, {"sortIndex", 1}})};
        // Text that is not a JSON array would parse to an empty one here, so the size check that
        // follows also catches a malformed body.
        const QJsonArray body = QJsonDocument::fromJson(task_model::stagesToJson(stages)).array();
        QCOMPARE(body.size(), 2);
        // The position is checked as well as the name: the body must keep the order of the list,
        // with "Done" second.
        QCOMPARE(body[1].toObject().value("name"), QJsonValue("Done"));
        QCOMPARE(body[0].toObject().value("taskLines"), QJsonValue(QJsonArray()));
    }
};

KEMORA_TEST_MAIN(TestTasks)
}  // namespace tst_tasks
#include "tst_tasks.moc"
