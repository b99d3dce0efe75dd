// Project and task calls against the loopback server: each operation's request and, for every
// kind of answer, its result and the toasts in order.
#include "app/data/api/services/project_services.h"
#include "app/data/api/services/task_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_project_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Every operation of the projects area, class by class, named by hand.
const QMap<QString, QStringList> kOperations{
    {"ProjectServices",
     {"ProjectServices.getAllProjects", "ProjectServices.getProjectDetails", "ProjectServices.getProjectReport",
      "ProjectServices.createProject", "ProjectServices.updateProjects", "ProjectServices.deleteProject",
      "ProjectServices.getAllProjectGroups", "ProjectServices.createProjectGroups", "ProjectServices.editProjectGroups",
      "ProjectServices.getStages", "ProjectServices.createStage", "ProjectServices.updateStage",
      "ProjectServices.getStageGroups", "ProjectServices.createStageGroup", "ProjectServices.updateStageGroup"}},
    {"TaskServices",
     {"TaskServices.getAllTask", "TaskServices.getTask", "TaskServices.addTask", "TaskServices.updateTask",
      "TaskServices.getStages", "TaskServices.addStages"}},
};

// Two short records that serve as the whole data of a list answer and as the docs inside kPage.
// Constants at namespace scope are initialised in the order written within one source file, so
// kTwo has to stay above kPage, which copies it.
const QJsonArray kTwo{QJsonObject{{"_id", "a"}, {"name", "A"}}, QJsonObject{{"_id", "b"}, {"name", "B"}}};
// The record that the single-record rows are answered with, tasks and project groups included. Its
// id pj1 differs from the tk1 that getTask asks for, so a result holding pj1 can only have come
// from the answer.
const QJsonObject kOne{{"_id", "pj1"}, {"name", "Website"}};
// totalDocs has to agree with kTwo: two docs, a total of 2, one page. A record added there means a
// higher total here.
const QJsonObject kPage{{"totalDocs", 2}, {"totalPages", 1}, {"docs", kTwo}};
const QJsonObject kReport{{"aioData", QJsonArray{}}, {"accountWiseSummary", QJsonArray{}}};

// Kept as text so that one constant gives both sides of a row: recordOf<ProjectModel> reads it
// into the record handed to the call, and sentOf<ProjectModel> makes from it the body the server
// should receive.
const QString kProject = R"({"_id":"pj1","name":"Website","status":"Open"})";
// The body that both project group writes are expected to send for kGroupSave. The wire key is
// spelled "parant" while the struct field is parentId, and the rows hold the service to exactly
// this spelling.
const QString kGroup = R"({"_id":"g1","name":"Web","description":"","isChild":true,"parant":"g0"})";
// Expected body of createStage and updateStage alike. The id of an update travels in the path
// (project/stage/update/s1), so it does not show up here.
const QString kStage = R"({"name":"Design","description":"first"})";
const QString kStageGroup = R"({"_id":"sg1","name":"Default","stages":["s1"]})";
const QString kTask = R"({"_id":"tk1","name":"Call back","stage":"ts1","tags":["urgent"]})";
// The second stage has no _id, so the list passes through the reader and the writer in both
// shapes, with an id and without one.
const QString kTaskStages = R"([{"_id":"ts1","name":"To do","index":0},{"name":"Done","index":1}])";

// The typed twin of kGroup, with parentId "g0" matching the key "parant". Neither is derived from
// the other, so a value changed in one has to be changed in the other or both group rows fail.
const ProjectGroupSave kGroupSave{.id = "g1", .name = "Web", .description = "", .isChild = true, .parentId = "g0"};
// Typed twin of kStage, kept in step by hand in the same way. emptyIds() uses it too, purely as a
// filler argument, since nothing may be sent there.
const ProjectStageSave kStageSave{.name = "Design", .description = "first"};
// What the task form sent for kTask: every key the board reads, null where unset, the lists [], and
// the members the record kept from what it read.
const QString kTaskSent = QStringLiteral(
    R"({"_id":"tk1","addedBy":null,"assignedStaffs":[],"assignedTeam":null,"business":null,"checkLists":[],"comments":[],)"
    R"("createdAt":null,"deadline":null,"description":null,"history":[],"isChild":null,"isCompleted":null,"lead":null,)"
    R"("location":null,"name":"Call back","parentStage":null,"parentTask":null,"percentage":null,"priority":null,)"
    R"("project":null,"stage":"ts1","tags":["urgent"],"taskGroup":null,"title":null,"updatedAt":null})");
// Reads kTaskStages through the model's own reader and keeps the order of the text. A text that
// does not parse would give an empty array and so an empty list, without an error from here.
QList<TaskStageModel> taskStages() {
    QList<TaskStageModel> out;
    for (const QJsonValue& v : QJsonDocument::fromJson(kTaskStages.toUtf8()).array())
        out << TaskStageModel::fromJson(v.toObject());
    return out;
}
// The expected body is made by the model's writer from the same list the call receives. The
// addStages row therefore checks that the service sends what stagesToJson makes; the keys the
// writer chooses are outside its reach.
QString taskStagesSent() {
    return QString::fromUtf8(task_model::stagesToJson(taskStages()));
}

// One row for each operation: name, call, method, path, query, body, kind of result, failure text
// and the data answered. table() picks a row by position from a freshly built list, so the order
// must be the same on each call. The id "pj 1" is there for its space, expected in the path as
// pj%201. createProject and updateProjects override the bare answer through .on(): no record ("-")
// and the operation's own error toast.
QList<Op> operations() {
    using P = ProjectServices;
    auto always = [](const char* t) { return FailText::always(t); };
    // Used by deleteProject alone; the other rows take the always rule above.
    auto onNoAnswer = [](const char* t) { return FailText::onNoAnswer(t); };
    return {
        {"ProjectServices.getAllProjects",
         [] {
             // The expected query follows the order of the add() calls, limit first, so reordering
             // them here means reordering the text below as well.
             return text(P::getAllProjects(QueryParams().add("limit", "10").add("pageNo", "1").add("search", "web")));
         },
         "GET", "project", "limit=10&pageNo=1&search=web", "", Result::page, always("Projects Fetching Failed"), kPage},
        {"ProjectServices.getProjectDetails", [] { return text(P::getProjectDetails("pj 1")); }, "GET",
         "project/detail/pj%201", "", "", Result::model, always("Project Data Fetching Failed"), kOne},
        {"ProjectServices.getProjectReport", [] { return text(P::getProjectReport("pj1")); }, "GET",
         "project/report/pj1", "", "", Result::raw, always("Project Report Fetching Failed"), kReport},
        Op{"ProjectServices.createProject", [] { return text(P::createProject(recordOf<ProjectModel>(kProject))); },
           "POST", "project", "", sentOf<ProjectModel>(kProject), Result::model, always("Project Adding Failed"), kOne}
            .on(Answer::bare, {"-", {err("Project Adding Failed")}}),
        Op{"ProjectServices.updateProjects", [] { return text(P::updateProjects(recordOf<ProjectModel>(kProject))); },
           "PATCH", "project", "", sentOf<ProjectModel>(kProject), Result::model, always("Projects Update Failed"),
           kOne}
            .on(Answer::bare, {"-", {err("Projects Update Failed")}}),
        {"ProjectServices.deleteProject",
         [] { return text(P::deleteProject("pj1")); },
         "DELETE",
         "project/delete/pj1",
         "",
         "",
         Result::flagSuccess,
         onNoAnswer("Project Delete Failed"),
         {}},
        {"ProjectServices.getAllProjectGroups", [] { return text(P::getAllProjectGroups()); }, "GET", "project/group",
         "", "", Result::list, always("Project Groups Fetching Failed"), kTwo},
        {"ProjectServices.createProjectGroups", [] { return text(P::createProjectGroups(kGroupSave)); }, "POST",
         "project/group", "", kGroup, Result::model, always("Project Groups Adding Failed"), kOne},
        {"ProjectServices.editProjectGroups", [] { return text(P::editProjectGroups(kGroupSave)); }, "PATCH",
         "project/group", "", kGroup, Result::model, always("Project Groups Edit Failed"), kOne},
        {"ProjectServices.getStages", [] { return text(P::getStages()); }, "GET", "project/stage/get/all", "", "",
         Result::list, always("Project Stage Fetching Failed"), kTwo},
        {"ProjectServices.createStage",
         [] { return text(P::createStage(kStageSave)); },
         "POST",
         "project/stage/create",
         "",
         kStage,
         Result::flagSuccess,
         always("Create Project Stage Failed"),
         {}},
        {"ProjectServices.updateStage",
         [] { return text(P::updateStage("s1", kStageSave)); },
         "PATCH",
         "project/stage/update/s1",
         "",
         kStage,
         Result::flagSuccess,
         always("Update Project Stage Failed"),
         {}},
        {"ProjectServices.getStageGroups", [] { return text(P::getStageGroups()); }, "GET",
         "project/stage-group/get/all", "", "", Result::list, always("Project Stage Group Fetching Failed"), kTwo},
        {"ProjectServices.createStageGroup",
         [] { return text(P::createStageGroup(recordOf<ProjectStageGroupModel>(kStageGroup))); },
         "POST",
         "project/stage-group/create",
         "",
         sentOf<ProjectStageGroupModel>(kStageGroup),
         Result::flagSuccess,
         always("Create Project Stage Group Failed"),
         {}},
        {"ProjectServices.updateStageGroup",
         [] { return text(P::updateStageGroup("sg1", recordOf<ProjectStageGroupModel>(kStageGroup))); },
         "PATCH",
         "project/stage-group/update/sg1",
         "",
         sentOf<ProjectStageGroupModel>(kStageGroup),
         Result::flagSuccess,
         always("Update Project Stage Group Failed"),
         {}},

        {"TaskServices.getAllTask",
         [] { return text(TaskServices::getAllTask(QueryParams().add("pageNo", "1").add("limit", "50"))); }, "GET",
         "task/get/all", "pageNo=1&limit=50", "", Result::page, always("Task Fetching Failed"), kPage},
        {"TaskServices.getTask", [] { return text(TaskServices::getTask("tk1")); }, "GET", "task/get/tk1", "", "",
         Result::model, always("Task Fetching Failed"), kOne},
        {"TaskServices.addTask",
         [] { return text(TaskServices::addTask(recordOf<TaskModel>(kTask))); },
         "POST",
         "task/create",
         "",
         kTaskSent,
         Result::flagNotRefused,
         always("Task Adding Failed"),
         {}},
        {"TaskServices.updateTask",
         [] { return text(TaskServices::updateTask(recordOf<TaskModel>(kTask))); },
         "PATCH",
         "task/update",
         "",
         kTaskSent,
         Result::flagNotRefused,
         always("Task Update Failed"),
         {}},
        {"TaskServices.getStages", [] { return text(TaskServices::getStages()); }, "GET", "task/stage/get/all", "", "",
         Result::list, always("STAGES Fetching Failed"), kTwo},
        {"TaskServices.addStages",
         [] { return text(TaskServices::addStages(taskStages())); },
         "PATCH",
         "task/stage/update",
         "",
         taskStagesSent(),
         Result::flagNotRefused,
         always("STAGES Adding Failed"),
         {}},
    };
}

// Calls that put an id in their path, each given an empty one, with the text its result must turn
// into: "-" where a record or report would come back, "false" where the result is a flag.
QList<EmptyIdCase> emptyIds() {
    using P = ProjectServices;
    return {
        {"getProjectDetails", [] { return text(P::getProjectDetails("")); }, "-"},
        {"getProjectReport", [] { return text(P::getProjectReport("")); }, "-"},
        {"deleteProject", [] { return text(P::deleteProject("")); }, "false"},
        {"updateStage", [] { return text(P::updateStage("", kStageSave)); }, "false"},
        {"updateStageGroup",
         [] { return text(P::updateStageGroup("", recordOf<ProjectStageGroupModel>(kStageGroup))); }, "false"},
        {"getTask", [] { return text(TaskServices::getTask("")); }, "-"},
    };
}

}  // namespace

class TestProjectServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Holds the hand-written names of kOperations against the rows. An operation added to one list
    // and forgotten in the other is meant to surface here, since a row that does not exist cannot
    // fail in table().
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    void table_data() { addRows(operations()); }
    // Qt runs this once for each row that table_data() added. Both columns are plain ints: op is
    // the position in operations(), and answer is cast back to the Answer enum before check()
    // plays it.
    void table() {
        QFETCH(int, op);
        QFETCH(int, answer);
        Fixture fx;
        check(fx, operations().at(op), Answer(answer));
    }

    void emptyIdSendsNothing_data() {
        // The column carries the position in emptyIds(), not the case itself.
        // emptyIdSendsNothing() builds the list again and picks by that number, so both builds
        // have to agree on the order.
        QTest::addColumn<int>("row");
        for (int i = 0; i < emptyIds().size(); ++i) QTest::addRow("%s", qPrintable(emptyIds()[i].name)) << i;
    }
    void emptyIdSendsNothing() {
        QFETCH(int, row);
        Fixture fx;
        checkEmptyId(fx, emptyIds().at(row));
    }

    // Task answers without "success" are done; a read or write with "success" false is told.
    void taskAnswersWithoutSuccess() {
        Fixture fx;
        // The answer has a "data" member and no "success" key at all. It serves both calls below:
        // addTask has to take it as done, getTask has to read the record out of it.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", kOne}}));
        QVERIFY(test::await(TaskServices::addTask(recordOf<TaskModel>(kTask))));
        const auto task = test::await(TaskServices::getTask("tk1"));
        QVERIFY(task.has_value());
        // The id is the pj1 of kOne although tk1 was asked for, which shows that the record was
        // read from the answer. value_or turns an absent id into an empty string, so the
        // comparison fails cleanly instead of throwing.
        QCOMPARE(task->id.value_or(QString()), QString("pj1"));
        QCOMPARE(toastTexts(fx.toasts), QStringList{});
    }

    // The picker sends "search" alone; a typed "&status=x" stays inside that one value.
    void pickerSendsSearchAlone() {
        Fixture fx;
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", kPage}}));
        (void)test::await(ProjectServices::getAllProjects(QueryParams().add("search", "web&status=x")));
        // The count is checked before first() is used, because first() needs a list that is not
        // empty and QCOMPARE leaves the function when it fails.
        QCOMPARE(fx.server.requests.size(), 1);
        // The typed "&" and "=" have to arrive as %26 and %3D. Sent raw, "web&status=x" would
        // split into search=web and a second parameter, status=x.
        QCOMPARE(fx.server.requests.first().rawQuery, QByteArray("search=web%26status%3Dx"));
        QCOMPARE(fx.server.requests.first().query.queryItems().size(), 1);
    }
};

// A class with Q_OBJECT declared in a .cpp needs its generated code in the same translation unit,
// hence the .moc include that closes the file, placed outside the namespace.
KEMORA_TEST_MAIN(TestProjectServices)
}  // namespace tst_project_services
#include "tst_project_services.moc"
