// The project form and the stage-group form against a real HTTP server: the stage entry row and its
// refusals, stage groups merged into a project, the save's checks in order, the bodies sent, the
// answers that refuse a save, and the round trip of a saved project through the detail and back
// into the edit form. The task-line page and its dialog run in a real window.
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/projects/add_project/controllers/add_project_controller.h"
#include "app/modules/projects/add_project_stage_group/bindings/add_project_stage_group_binding.h"
#include "app/modules/projects/add_project_stage_group/controllers/add_project_stage_group_controller.h"
#include "app/modules/projects/kit/controllers/add_project_task_line_controller.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/modules/projects/kit/widgets/project_task_widget.h"
#include "app/modules/projects/project_detail/controllers/project_detail_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

namespace tst_project_forms {

using namespace kemora;
using kemora::projects_kit::ProjectTaskWidget;
using project_model::StageGroupTask;
using test::ScriptedAnswer;

namespace {

// Sets the id and name alone; the other fields keep the model's defaults.
ProjectStageModel master(const char* id, const char* name) {
    ProjectStageModel s;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(name);
    return s;
}

// Gives the task a title and the priority "Normal" and leaves the rest unset, so it has no
// sub-tasks or check items.
StageGroupTask taskNamed(const QString& title) {
    StageGroupTask t;
    t.title = title;
    t.priority = QStringLiteral("Normal");
    return t;
}

// The shares follow the position: Design, Build and Handover get 10, 20 and 30, and each line has
// one task such as "Check Build". The same stage therefore has a different share in another group:
// Build alone holds 10, but as second of three it holds 20.
ProjectStageGroupModel groupOf(std::initializer_list<ProjectStageModel> stages) {
    ProjectStageGroupModel g;
    g.id = QStringLiteral("psg-1");
    g.name = QStringLiteral("Standard Fit-out");
    double share = 10;
    for (const ProjectStageModel& s : stages) {
        project_model::StageLine line;
        line.stage = s;
        line.percentage = share;
        share += 10;
        line.tasks = {taskNamed(QStringLiteral("Check ") + s.name.value_or(QString()))};
        g.stageLines.append(line);
    }
    return g;
}

// A project stage without a master stage gives an empty string and is not skipped, so the names
// keep the positions and count of the project's stages.
QStringList stageNames(const ProjectModel& p) {
    QStringList out;
    for (const project_model::Stage& s : p.stages) out << (s.stage ? s.stage->name.value_or(QString()) : QString());
    return out;
}

// Answers a save with the body it received. A new project sends a null _id, which reads as an
// empty string and is replaced by "pr-new"; an edited project keeps its own id. This lets one
// function serve both POST and PATCH.
ScriptedAnswer savedProject(const test::RecordedRequest& r) {
    QJsonObject data = r.json().toObject();
    if (data.value("_id").toString().isEmpty()) data.insert("_id", "pr-new");
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
}

// A form whose required fields are all filled, with a client.
void fillProject(AddProjectController* c, bool withClient = true) {
    c->nameText.setText(QStringLiteral("Shop Front"));
    c->descriptionText.setText(QStringLiteral("New glass front"));
    c->agreedAmountText.setText(QStringLiteral("1500"));
    // Dates are typed day first: this is 5 January, which saveBody expects on the wire as
    // 2027-01-05.
    c->startDateText.setText(QStringLiteral("05-01-2027"));
    c->endDateText.setText(QStringLiteral("28-02-2027"));
    c->selectGroup(QStringLiteral("pg-1"));
    c->selectStatus(QStringLiteral("Pending"));
    c->selectPriority(QStringLiteral("High"));
    // Without the client the form's own fields are still valid, so a save gets as far as the
    // separate customer check.
    if (withClient) {
        AccountModel a;
        a.id = QStringLiteral("c-anand");
        a.name = QStringLiteral("Anand Traders");
        c->selectClient(a);
    }
}

// A choice as the user makes it (the list answers "activated", not a change made in code).
void choose(CustomDropDownList* list, const QString& text) {
    QComboBox* box = list->comboBox();
    // The text must be one of the list's items. For an unknown text findText gives -1, which would
    // clear the selection and be announced as a choice.
    const int i = box->findText(text);
    box->setCurrentIndex(i);
    Q_EMIT box->activated(i);
}

// Finds a button by its title among the visible ones under root, so a hidden button with the same
// title does not get the click. The result is null if there is none.
IconButtonV2* buttonTitled(QWidget* root, const QString& title) {
    for (IconButtonV2* b : root->findChildren<IconButtonV2*>())
        if (b->isVisible() && b->options().title == title) return b;
    return nullptr;
}

// Searches the whole tree under root by object name and leaves out hidden cards, so the count is
// what a user would see.
QList<ProjectTaskWidget*> cardsShown(QWidget* root, const QString& name) {
    QList<ProjectTaskWidget*> out;
    for (ProjectTaskWidget* w : root->findChildren<ProjectTaskWidget*>(name))
        if (w->isVisible()) out << w;
    return out;
}

}  // namespace

// Drives the two form controllers mostly without widgets: a test makes a form through projectForm
// or groupForm, fills it, saves, and compares the recorded requests, toasts and closings. The
// fixture's fields stand in for the user: they hold the answer to a question and the result of the
// task-line page, and they count what the forms ask for. init points the application at a fresh
// server before a form exists, and cleanup drops the controllers before that server goes. Only
// taskLinePage opens the real page, through the binding and a host window.
class TestProjectForms : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    std::unique_ptr<test::ToastRecorder> toasts;
    // The texts the project form asked to have confirmed, in order. They are recorded before the
    // answer runs, so a "No" is counted too.
    QStringList questions;
    bool answerYes = true;
    int closedForms = 0, pagesOpened = 0;
    // What the scripted page hands back. Unset means the page was cancelled; a set but empty list
    // means it was saved without tasks. stageGroupLine depends on this difference.
    std::optional<TaskLines> pageAnswer;

    // The page the forms open, as the test answers it.
    QCoro::Task<std::optional<QVariant>> scriptedPage() {
        // Counted before the answer is chosen, so a cancelled visit is still a visit.
        ++pagesOpened;
        if (!pageAnswer) co_return std::optional<QVariant>(QVariant());  // "Cancel": closed without a value
        // Both endings fill the outer optional. A cancel carries an invalid QVariant and a save
        // carries the TaskLines, and the form has to tell them apart by that.
        co_return QVariant::fromValue(*pageAnswer);
    }
    // The forms as their routes' bindings make them, with the question, the closing and the task-line
    // page recorded.
    AddProjectController* projectForm() {
        // The callbacks capture this and write to the fixture's fields. They are set right after
        // the controller is made, before a test calls anything that could ask or close.
        auto* c = Registry::instance().put<AddProjectController>();
        // The question is answered at once, inside the call, so a test can check the outcome on
        // the next line without waiting.
        c->confirm = [this](QString message, std::function<void()> yes, std::function<void()> no) {
            questions << message;
            (answerYes ? yes : no)();
        };
        c->closeForm = [this] { ++closedForms; };
        c->openTaskLines = [this] { return scriptedPage(); };
        return c;
    }
    // The stage-group form gets no confirm callback here, so a test that needs a question answered
    // has to use the project form.
    AddProjectStageGroupController* groupForm() {
        auto* c = Registry::instance().put<AddProjectStageGroupController>();
        c->closeForm = [this] { ++closedForms; };
        c->openTaskLines = [this] { return scriptedPage(); };
        return c;
    }

private Q_SLOTS:
    // Runs before each test function and each data row. The server comes first because its address
    // goes into the installation settings, and both are ready before a test makes a controller
    // that sends requests.
    void init() {
        server = std::make_unique<test::TestServer>();
        toasts = std::make_unique<test::ToastRecorder>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        test::sessionAtMainLocation();
        questions.clear();
        answerYes = true;
        closedForms = pagesOpened = 0;
        pageAnswer.reset();
        // These are the default answers, all of them confirming a save. A test that needs another
        // one scripts the same path and method again before it saves.
        server->on("/project", &savedProject, "POST");
        server->on("/project", &savedProject, "PATCH");
        server->on("/project/stage-group/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        server->on("/project/stage-group/update/psg-1", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
    }
    // Undoes init from the top down: the registry is emptied first, so that controllers end while
    // the settings, the toast recorder and the server they may use still exist.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        toasts.reset();
        server.reset();
    }

    // The entry row of the project's stage table: each refusal in its order, and what an accepted
    // row adds. "existing" is what the project holds first: nothing, the stage Design, or the group.
    void stageEntry_data() {
        // The last two columns describe the state afterwards: the names of the project's stages in
        // order, and whether the entry row still holds its percentage and tasks.
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("stage");  // "chosen" Design, "typed" its name only, or "" none
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("stages");
        QTest::addColumn<bool>("entryKept");
        const QString exists = QStringLiteral("Stage Already Exist,Please Remove Existing One Before");
        QTest::newRow("no stage") << ""
                                  << ""
                                  << "20"
                                  << "Please Select Stage First" << QStringList{} << true;
        // The text alone is not a choice: the right name typed by hand is refused just like an
        // empty field.
        QTest::newRow("typed text only") << ""
                                         << "typed"
                                         << "20"
                                         << "Please Select Stage First" << QStringList{} << true;
        QTest::newRow("no percentage") << ""
                                       << "chosen"
                                       << ""
                                       << "Please enter percentage" << QStringList{} << true;
        QTest::newRow("stage already there") << "design"
                                             << "chosen"
                                             << "20" << exists << QStringList{"Design"} << true;
        // A stage that came in with a group counts as present in the same way as one added by
        // hand. Build, which came with it, stays in the list.
        QTest::newRow("already there from a group") << "group"
                                                    << "chosen"
                                                    << "20" << exists << QStringList{"Design", "Build"} << true;
        // "." is not empty, so the percentage message does not appear, but it holds no number
        // either. The row expects no toast, no stage, and an entry left as it was.
        QTest::newRow("a lone point adds nothing") << ""
                                                   << "chosen"
                                                   << "."
                                                   << "" << QStringList{} << true;
        QTest::newRow("added") << ""
                               << "chosen"
                               << "20"
                               << "" << QStringList{"Design"} << false;
        // A fractional share is accepted, and the new stage goes behind the one already there.
        QTest::newRow("added after another") << "build"
                                             << "chosen"
                                             << "12.5"
                                             << "" << QStringList{"Build", "Design"} << false;
    }
    void stageEntry() {
        QFETCH(QString, existing);
        QFETCH(QString, stage);
        QFETCH(QString, percent);
        QFETCH(QString, toast);
        QFETCH(QStringList, stages);
        QFETCH(bool, entryKept);
        auto* c = projectForm();
        const ProjectStageModel design = master("ps-design", "Design"), build = master("ps-build", "Build");
        // Design is put in through the model's own addStage, with a share of 5 and no tasks. An
        // empty result means that the stage was taken.
        if (existing == QLatin1String("design"))
            c->project.update([&design](ProjectModel& p) {
                QVERIFY(project_model::addStage(p, &design, 5, std::nullopt).isEmpty());
            });
        if (existing == QLatin1String("build")) c->stageGroupSetter(groupOf({build}));
        if (existing == QLatin1String("group")) c->stageGroupSetter(groupOf({design, build}));
        if (stage == QLatin1String("chosen")) c->handleStageSlect(design, -1);
        // Writes the name without going through the selection, which leaves the form with no
        // chosen stage.
        if (stage == QLatin1String("typed")) c->entryStageText.setText(QStringLiteral("Design"));
        c->entryPercentageText.setText(percent);
        const QList<StageGroupTask> tasks{taskNamed(QStringLiteral("Measure"))};
        // The entry has one task before the attempt, so a refusal can be seen to keep it and a
        // success to clear it.
        c->entryTasks.set(tasks);
        // Drops whatever the set-up said, so the comparison below covers just the messages of this
        // one attempt.
        toasts->clear();
        const bool added = c->handleStageAdd();
        QCOMPARE(toasts->messages(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QCOMPARE(stageNames(c->project.value()), stages);
        QCOMPARE(added, !entryKept);
        // A refused entry keeps what was typed so the user can correct it; an accepted one is
        // emptied for the next stage.
        QCOMPARE(c->entryPercentageText.text.value(), entryKept ? percent : QString());
        QCOMPARE(c->entryTasks.value().size(), entryKept ? 1 : 0);
        // Just the two rows that add a stage go on from here.
        if (!added) return;
        // The stage keeps the tasks of its moment; a stage added next without a visit has none.
        const project_model::Stage& last = c->project.value().stages.last();
        QCOMPARE(last.tasks.value_or(QList<StageGroupTask>{}).size(), 1);
        QCOMPARE(last.isCompleted, std::optional<bool>(false));
        // A second stage is added without setting entryTasks again. If the first add had left its
        // task behind, Survey would wrongly get "Measure".
        c->handleStageSlect(master("ps-survey", "Survey"));
        c->entryPercentageText.setText(QStringLiteral("5"));
        QVERIFY(c->handleStageAdd());
        QVERIFY(c->project.value().stages.last().tasks.value_or(QList<StageGroupTask>{}).isEmpty());
        // The last but one is the stage added first: in the row with Build the list is now Build,
        // Design, Survey, and index 3 - 2 = 1 is Design. Its task must survive the clearing of the
        // entry.
        QCOMPARE(c->project.value().stages.at(c->project.value().stages.size() - 2).tasks->size(), 1);
    }

    // A group partly in the project adds only the missing stages, in the group's order, after the
    // stages there; in edit mode it asks first, and "No" keeps the stages.
    void stageGroups_data() {
        // All rows start with Build in the project and choose a group of Design, Build and
        // Handover. Build keeps its first place and the two missing stages follow.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("stages");
        QTest::addColumn<int>("questionsAsked");
        QTest::newRow("add mode: no question") << false << true << QStringList{"Build", "Design", "Handover"} << 0;
        QTest::newRow("edit mode, yes") << true << true << QStringList{"Build", "Design", "Handover"} << 1;
        QTest::newRow("edit mode, no") << true << false << QStringList{"Build"} << 1;
    }
    void stageGroups() {
        QFETCH(bool, edit);
        QFETCH(bool, yes);
        QFETCH(QStringList, stages);
        QFETCH(int, questionsAsked);
        auto* c = projectForm();
        // The mode is set directly and not through arguments, so the project holds nothing but the
        // stages added below.
        c->isEditMode.set(edit);
        answerYes = yes;
        const ProjectStageModel design = master("ps-design", "Design"), build = master("ps-build", "Build"),
                                handover = master("ps-handover", "Handover");
        // This merges without asking, even in edit mode: the edit rows count one question in
        // total, and it belongs to handleStageGroupSelect below.
        c->stageGroupSetter(groupOf({build}));
        c->handleStageGroupSelect(groupOf({design, build, handover}));
        QCOMPARE(stageNames(c->project.value()), stages);
        QCOMPARE(questions.size(), questionsAsked);
        if (questionsAsked)
            QCOMPARE(
                questions.first(),
                QStringLiteral("Changing the stage group will create new tasks for all new stages and old stages will "
                               "not be updated. Are you sure?"));
        // Design is first in the group and so brings 10. Build came from a group of its own with
        // 10, while the larger group gives it 20.
        if (stages.size() == 3) {
            // The group's shares and tasks come along; the stage that was there keeps its own.
            QCOMPARE(c->project.value().stages.at(1).percentage, std::optional<double>(10));
            QCOMPARE(c->project.value().stages.at(2).tasks->first().title, std::optional<QString>("Check Handover"));
        }
        // Removing the second of three leaves two, the first and the third; clearing asks and empties.
        if (stages.size() != 3) return;
        // The index counts from 0, so 1 is Design in Build, Design, Handover.
        c->handleRemoveStage(1);
        QCOMPARE(stageNames(c->project.value()), (QStringList{"Build", "Handover"}));
        // The group's name is put into the field by hand, so that the reset is seen to clear the
        // text together with the stages.
        c->stageGroupText.setText(QStringLiteral("Standard Fit-out"));
        // The rows that get this far both answer yes, so the clearing is confirmed. In the edit
        // row the merge has already asked its own question, hence questions.last() below.
        c->handleResetStageGroup();
        QVERIFY(c->project.value().stages.isEmpty());
        QVERIFY(c->stageGroupText.text.value().isEmpty());
        QCOMPARE(questions.last(), QStringLiteral("Are You Sure Want To Clear Stages?"));
    }

    // The save's checks, in order, before any request.
    void saveChecks_data() {
        // The first row breaks both rules at once, no valid end date and no client, and expects
        // just the message about the required fields. That fixes the order: the fields are checked
        // before the customer.
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("client");  // "none", "empty id", "chosen"
        QTest::addColumn<QString>("toast");
        QTest::newRow("invalid form without a client") << false << "none"
                                                       << "Please fill all the required fields";
        QTest::newRow("invalid form with a client") << false << "chosen"
                                                    << "Please fill all the required fields";
        QTest::newRow("valid form without a client") << true << "none"
                                                     << "Please select customer";
        QTest::newRow("a client with an empty id counts as none") << true << "empty id"
                                                                  << "Please select customer";
    }
    void saveChecks() {
        QFETCH(bool, valid);
        QFETCH(QString, client);
        QFETCH(QString, toast);
        auto* c = projectForm();
        // The rows "none" and "empty id" both start without a client; the second one gets its
        // client below.
        fillProject(c, client == QLatin1String("chosen"));
        // The field is not empty, so a check for missing text would let it pass. The form has to
        // read the date to refuse it.
        if (!valid) c->endDateText.setText(QStringLiteral("31-31-2027"));  // no such day
        if (client == QLatin1String("empty id")) {
            AccountModel a;
            // The id is set but empty, which is not the same as an unset id. A check for mere
            // presence would take this client as chosen.
            a.id = QString();
            a.name = QStringLiteral("Walk-in");
            c->selectClient(a);
        }
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts->messages(), QStringList{toast});
        // The refusal comes from the form itself: nothing reached the server.
        QVERIFY(server->requests.isEmpty());
        QCOMPARE(closedForms, 0);
    }

    // The body of a new project: keys in order, the group reduced to its id, the dates at local
    // midnight, no stages as [], the current location; the form closes, then says so.
    void saveBody() {
        auto* c = projectForm();
        QVERIFY(!c->hasUnsavedEntries());  // an untouched form is left without a question
        // Filling in the fields is what turns the form into one with unsaved entries, and the
        // successful save below turns it back, so closing it afterwards needs no question.
        fillProject(c);
        QVERIFY(c->hasUnsavedEntries());
        QVERIFY(test::await(c->saveHandler()));
        QVERIFY(!c->hasUnsavedEntries());
        QCOMPARE(server->requestsTo("/project").size(), 1);
        const test::RecordedRequest sent = server->requestsTo("/project").first();
        QCOMPARE(sent.method, QByteArray("POST"));
        const QJsonObject body = sent.json().toObject();
        // The number of keys fixes the whole shape of the body: an extra or a missing key fails
        // here even if no line below names it.
        QCOMPARE(body.keys().size(), 16);
        // The key must be there with the value null. A missing key would read as undefined, for
        // which isNull is false.
        QVERIFY(body.value("_id").isNull());
        QCOMPARE(body.value("location").toString(), QStringLiteral("loc1"));
        QCOMPARE(body.value("customer").toObject().value("_id").toString(), QStringLiteral("c-anand"));
        const QJsonObject group = body.value("group").toObject();
        QCOMPARE(group.value("_id").toString(), QStringLiteral("pg-1"));
        // The same goes for the group: the keys are sent with null, not left out. The spelling
        // "parant" is the one used on the wire.
        for (const char* key : {"business", "name", "description", "isChild", "parant", "createdAt", "updatedAt"})
            QVERIFY2(group.value(key).isNull(), key);
        QCOMPARE(body.value("projectId").toString(), QString());
        QCOMPARE(body.value("agreedFee").toDouble(), 1500.0);
        QCOMPARE(body.value("isActive").toBool(), true);
        QCOMPARE(body.value("stages").toArray(), QJsonArray());
        // Local midnight of the day, without a zone designator.
        QCOMPARE(body.value("startDate").toString(), QString("2027-01-05T00:00:00.000"));
        // The end date is also the start of its day, not the end of it.
        QCOMPARE(body.value("endDate").toString(), QString("2027-02-28T00:00:00.000"));
        QCOMPARE(closedForms, 1);
        QCOMPARE(toasts->messages(), QStringList{"Project Created successfully"});
        // The form is free for another save once the answer has been handled.
        QCOMPARE(c->isSaving.value(), false);
    }

    // A new project saved while the projects list is open: the list reads its page again and shows
    // the project (it used to keep the page it had).
    void newProjectShowsInTheList() {
        // One flag ties the two answers together: the list is empty until a POST has set it. The
        // project can appear only if the list asks the server again after the save.
        bool saved = false;
        server->on(
            "/project",
            [&saved](const test::RecordedRequest&) {
                QJsonArray docs;
                if (saved) docs.append(QJsonObject{{"_id", "pr-new"}, {"name", "Shop Front"}});
                return ScriptedAnswer::json(
                    QJsonObject{{"success", true},
                                {"data", QJsonObject{{"docs", docs}, {"totalDocs", docs.size()}, {"totalPages", 1}}}});
            },
            "GET");
        // Replaces the default answer with one that also sets the flag, and leaves the reply
        // itself to savedProject.
        server->on(
            "/project",
            [&saved](const test::RecordedRequest& r) {
                saved = true;
                return savedProject(r);
            },
            "POST");
        auto* list = Registry::instance().put<ProjectsViewController>();
        // The first read has to be over before the save, or it could pick up the new project by
        // itself and prove nothing. Both conditions are needed, as loading may still be false
        // before the request has gone out.
        QTRY_VERIFY(server->requestsTo("/project").size() == 1 && !list->loading.value());
        QVERIFY(list->projects.isEmpty());
        auto* c = projectForm();
        fillProject(c);
        QVERIFY(test::await(c->saveHandler()));
        // The list reads again on its own, so the test waits for the result and does not expect it
        // as soon as the save returns.
        QTRY_COMPARE(list->projects.size(), 1);
        QCOMPARE(list->projects.at(0).name.value_or(QString()), QStringLiteral("Shop Front"));
    }

    // Saved, read back by the detail, opened in the edit form: the edit form sends what was saved.
    void roundTrip() {
        auto* form = projectForm();
        fillProject(form);
        form->projectIdText.setText(QStringLiteral("PRJ-9"));
        // The user is built in a lambda that is called on the spot, and the form receives the
        // finished value.
        form->selectStaff([] {
            UserModel u;
            u.id = QStringLiteral("u-admin");
            u.name = QStringLiteral("Arjun Menon");
            return u;
        }());
        // Two stages, with shares of 10 and 20 and a task each, so the trip also covers nested
        // data.
        form->stageGroupSetter(groupOf({master("ps-design", "Design"), master("ps-build", "Build")}));
        QVERIFY(test::await(form->saveHandler()));
        // The body the form sent becomes the server's record, with just the id added. Whatever
        // differs in the second save was therefore changed by reading it or by the edit form.
        QJsonObject stored = server->requestsTo("/project").first().json().toObject();
        stored.insert("_id", "pr-new");
        server->on("/project/detail/pr-new", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", stored}}),
                   "GET");
        server->on(
            "/project/report/pr-new",
            ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"aioData", QJsonArray{}}}}}),
            "GET");
        auto* detail = Registry::instance().put<ProjectDetailController>();
        test::await(detail->getData(QStringLiteral("pr-new")));
        QCOMPARE(detail->project.value().name, std::optional<QString>("Shop Front"));
        QCOMPARE(detail->project.value().stages.size(), 2);
        // The first form goes away so that the edit form has to fill itself from its arguments and
        // cannot reuse the old fields.
        Registry::instance().remove<AddProjectController>(true);
        auto* edit = projectForm();
        bool closed = false;
        // This form takes the edit flag, the project and the closing callback by position, without
        // the leading route name that the stage-group form expects.
        edit->setArguments(QVariantList{true, QVariant::fromValue(detail->project.value()),
                                        QVariant::fromValue(RouteCallback([&closed] { closed = true; }))});
        QCOMPARE(edit->nameText.text.value(), QStringLiteral("Shop Front"));
        QCOMPARE(edit->clientText.text.value(), QStringLiteral("Anand Traders"));
        QCOMPARE(edit->startDateText.text.value(), QStringLiteral("05-01-2027"));
        QCOMPARE(edit->endDateText.text.value(), QStringLiteral("28-02-2027"));
        // "1500" comes back as "1500.0" because the amount passes through a floating-point number
        // on its way to the field.
        QCOMPARE(edit->agreedAmountText.text.value(), QStringLiteral("1500.0"));
        QCOMPARE(edit->staffText.text.value(), QStringLiteral("Arjun Menon"));
        // Fields filled from the arguments are not the user's entries, so a freshly opened edit
        // form can be left without a question.
        QVERIFY(!edit->hasUnsavedEntries());
        toasts->clear();
        QVERIFY(test::await(edit->saveHandler()));
        // The POST of the first save went to the same path, so the update is the last request and
        // not the first.
        const test::RecordedRequest patch = server->requestsTo("/project").last();
        QCOMPARE(patch.method, QByteArray("PATCH"));
        const QJsonObject sentAgain = patch.json().toObject();
        // The account record reads a null switch as off: the client compares by what it names.
        QCOMPARE(sentAgain.value("customer").toObject().value("_id"), stored.value("customer").toObject().value("_id"));
        QCOMPARE(sentAgain.value("customer").toObject().value("name"),
                 stored.value("customer").toObject().value("name"));
        // Compares whole values, nested stages and group included, and prints both sides on a
        // difference. The loop covers the keys of the stored record; the comparison of the key
        // lists below catches a key that only the second body has.
        for (const QString& key : stored.keys())
            if (key != QLatin1String("customer"))
                QVERIFY2(sentAgain.value(key) == stored.value(key),
                         qPrintable(key + QStringLiteral(": ") +
                                    QString::fromUtf8(QJsonDocument(QJsonObject{{"sent", sentAgain.value(key)},
                                                                                {"stored", stored.value(key)}})
                                                          .toJson(QJsonDocument::Compact))));
        QCOMPARE(sentAgain.keys(), stored.keys());
        QCOMPARE(toasts->messages(), QStringList{"Project Updated successfully"});
        Registry::instance().remove<AddProjectController>(true);
        // Read after the edit form has been removed, since the callback belongs to its end.
        QVERIFY(closed);
    }

    // A save the server does not confirm keeps the form open with its data and says why.
    void refusedSave_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("toasts");
        // A text in "response" is shown to the user as it came.
        QTest::newRow("success false") << QJsonObject{{"success", false}, {"response", "Name taken"}}
                                       << QStringList{"Name taken"};
        // Data with an id is not taken as a confirmation. Without "success" the save counts as
        // failed, and with no text from the server the form uses its own message.
        QTest::newRow("no success key") << QJsonObject{{"data", QJsonObject{{"_id", "x"}}}}
                                        << QStringList{"Project Adding Failed"};
    }
    void refusedSave() {
        QFETCH(QJsonObject, answer);
        // This local list hides the recorder of the same name, which is why the recorder is
        // reached through this-> below.
        QFETCH(QStringList, toasts);
        server->on("/project", ScriptedAnswer::json(answer), "POST");
        auto* c = projectForm();
        fillProject(c);
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(this->toasts->messages(), toasts);
        QCOMPARE(closedForms, 0);
        // The entries are still there for another try, and the busy flag is down so that a new
        // save is possible.
        QCOMPARE(c->nameText.text.value(), QStringLiteral("Shop Front"));
        QVERIFY(!c->isSaving.value());
    }

    // One save at a time, in both forms: a second save while the first is on its way is refused and
    // sends nothing; the form closes once, when the answer comes.
    void oneSaveAtATime_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("path");
        QTest::newRow("project") << "project"
                                 << "/project";
        QTest::newRow("stage group") << "stage group"
                                     << "/project/stage-group/create";
    }
    void oneSaveAtATime() {
        QFETCH(QString, form);
        QFETCH(QString, path);
        const bool project = form == QLatin1String("project");
        // The answer is kept back until releaseHeld, so the first save is certain to be under way
        // when the second one starts, whatever the timing.
        server->on(path,
                   ScriptedAnswer::heldBack(
                       ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", "x"}}}})),
                   "POST");
        // The controllers have no type in common here, so a function that starts a save and a
        // pointer to the busy flag let the rest of the test treat both alike.
        std::function<QCoro::Task<bool>()> save;
        Rx<bool>* busy = nullptr;
        if (project) {
            auto* c = projectForm();
            fillProject(c);
            save = [c] { return c->saveHandler(); };
            busy = &c->isSaving;
        } else {
            auto* c = groupForm();
            // A name is enough to make the stage-group form valid.
            c->nameText.setText(QStringLiteral("Quick"));
            save = [c] { return c->saveHandler(); };
            busy = &c->isSaving;
        }
        // The save starts running with this call and stops at the server's answer. It is not
        // awaited yet, because that would block on an answer that is still held.
        auto first = save();
        // Waits until the request has reached the server, so the count of 1 further down means
        // exactly this one.
        QTRY_COMPARE(server->heldCount(), 1);
        QVERIFY(busy->value());
        // The second call ends with false at once, while the first still waits. If it had been
        // sent as well, two requests would be recorded.
        QVERIFY(!test::await(save()));
        QCOMPARE(server->requestsTo(path).size(), 1);
        server->releaseHeld();
        // A QCoro task can be moved but not copied, hence the move into await.
        QVERIFY(test::await(std::move(first)));
        QCOMPARE(closedForms, 1);
        QVERIFY(!busy->value());
    }

    // A project edited without start or end date opens with both empty, and its save asks for them.
    void editWithoutDates() {
        auto* c = projectForm();
        // The project has everything a save needs except the two dates, so the refusal below can
        // be put down to them.
        ProjectModel p = ProjectModel::fromJson(QJsonObject{{"_id", "pr-1"},
                                                            {"name", "Old"},
                                                            {"description", "d"},
                                                            {"agreedFee", 10},
                                                            {"status", "Pending"},
                                                            {"priority", "Low"},
                                                            {"group", QJsonObject{{"_id", "pg-1"}}},
                                                            {"customer", QJsonObject{{"_id", "c1"}, {"name", "A"}}}});
        // No callback is passed: the third argument may be left out.
        c->setArguments(QVariantList{true, QVariant::fromValue(p)});
        QVERIFY(c->isEditMode.value());
        QVERIFY(c->startDateText.text.value().isEmpty());
        QVERIFY(c->endDateText.text.value().isEmpty());
        QCOMPARE(c->agreedAmountText.text.value(), QStringLiteral("10.0"));
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts->messages(), QStringList{"Please fill all the required fields"});
        // Filling in the dates and nothing else turns the refusal into a successful update.
        c->startDateText.setText(QStringLiteral("01-02-2027"));
        c->endDateText.setText(QStringLiteral("02-02-2027"));
        toasts->clear();
        QVERIFY(test::await(c->saveHandler()));
        QCOMPARE(server->requestsTo("/project").last().method, QByteArray("PATCH"));
        QCOMPARE(server->requestsTo("/project").last().json().toObject().value("_id").toString(),
                 QStringLiteral("pr-1"));
    }

    // The share field of the stage-group form: above 100 is written as 100.
    void percentageCap_data() {
        // Just a number above 100 is rewritten. "120.5" becomes "100", while 100 itself is still
        // allowed, and a text that is no number yet is left alone so that typing can go on.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("150") << "150"
                             << "100";
        QTest::newRow("120.5") << "120.5"
                               << "100";
        QTest::newRow("100 stays") << "100"
                                   << "100";
        QTest::newRow("99.5 stays") << "99.5"
                                    << "99.5";
        QTest::newRow("a lone point stays") << "."
                                            << ".";
    }
    void percentageCap() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto* c = groupForm();
        // Setting the text from code goes through the cap as well, so no widget is needed to test
        // it.
        c->entryPercentageText.setText(typed);
        QCOMPARE(c->entryPercentageText.text.value(), shown);
    }

    // A stage line needs a chosen stage and a share; the task-line page decides the rest.
    void stageGroupLine_data() {
        // The columns "pages" and "lines" show how far an attempt gets: refused before the page
        // opens (0 and 0), cancelled on the page (1 and 0), or saved (1 and 1).
        QTest::addColumn<QString>("stage");  // "chosen", "typed", "typed over"
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("pageSaves");  // the page's "Save" (with no tasks), else "Cancel"
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lines");
        QTest::newRow("typed text without a choice") << "typed"
                                                     << "20" << true << "Please project select stage" << 0 << 0;
        // Design is chosen first and the text then changed to "Designs". The choice no longer
        // matches what is shown, so it is dropped and the row is refused.
        QTest::newRow("a choice typed over") << "typed over"
                                             << "20" << true << "Please project select stage" << 0 << 0;
        QTest::newRow("no percentage") << "chosen"
                                       << "" << true << "Please enter percentage" << 0 << 0;
        // As in the project form, a lone point passes the check for an empty field but gives no
        // number. Nothing is said and the page stays closed.
        QTest::newRow("a lone point") << "chosen"
                                      << "." << true << "" << 0 << 0;
        QTest::newRow("page cancelled") << "chosen"
                                        << "20" << false << "" << 1 << 0;
        // A line without tasks is valid, so an empty list from the page still adds the stage.
        QTest::newRow("page saved empty") << "chosen"
                                          << "20" << true << "" << 1 << 1;
    }
    void stageGroupLine() {
        QFETCH(QString, stage);
        QFETCH(QString, percent);
        QFETCH(bool, pageSaves);
        QFETCH(QString, toast);
        QFETCH(int, pages);
        QFETCH(int, lines);
        auto* c = groupForm();
        // The order counts for "typed over": the stage has to be chosen before the text changes,
        // or there would be no choice to lose.
        if (stage != QLatin1String("typed")) c->selectStage(master("ps-design", "Design"));
        if (stage == QLatin1String("typed")) c->entryStageText.setText(QStringLiteral("Design"));
        if (stage == QLatin1String("typed over")) c->entryStageText.setText(QStringLiteral("Designs"));
        c->entryPercentageText.setText(percent);
        // An empty but set list is the page's "Save"; leaving pageAnswer unset is its "Cancel".
        if (pageSaves) pageAnswer = TaskLines{};
        const bool added = test::await(c->addTaskLineDialog());
        QCOMPARE(toasts->messages(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QCOMPARE(pagesOpened, pages);
        QCOMPARE(c->stageGroup.value().stageLines.size(), lines);
        // The return value agrees with the list: true exactly where a line was added, and false
        // for a cancelled page as well as for a refusal.
        QCOMPARE(added, lines == 1);
        if (lines == 1) {
            const project_model::StageLine& line = c->stageGroup.value().stageLines.first();
            QCOMPARE(line.stage->id, std::optional<QString>("ps-design"));
            QCOMPARE(line.percentage, std::optional<double>(20));
            QVERIFY(line.tasks.isEmpty());
            QVERIFY(c->entryStageText.text.value().isEmpty());
            QVERIFY(c->entryPercentageText.text.value().isEmpty());
        } else {
            // After a refusal or a cancel the percentage stays in the field, so the user need not
            // type it again.
            QCOMPARE(c->entryPercentageText.text.value(), percent);
        }
    }

    // New and edited groups: the bodies, the path, the success texts, a refusal told.
    void stageGroupSave() {
        auto* c = groupForm();
        // By position: route, edit flag, group, callback. A new group has neither of the last two,
        // so they are passed as invalid values.
        c->setArguments(QVariantList{QStringLiteral("/add-project-stage-group"), false, QVariant(), QVariant()});
        QVERIFY(!c->hasUnsavedEntries());
        c->nameText.setText(QStringLiteral("Quick"));
        QVERIFY(c->hasUnsavedEntries());
        QVERIFY(test::await(c->saveHandler()));
        QVERIFY(!c->hasUnsavedEntries());
        // QJsonObject keeps its keys sorted, so the comparison is about the content of the body
        // and not the order in which the keys were sent.
        QCOMPARE(QJsonDocument(server->requestsTo("/project/stage-group/create").first().json().toObject())
                     .toJson(QJsonDocument::Compact),
                 QByteArray(R"({"_id":null,"business":null,"isPrivate":true,"name":"Quick","stageLines":[]})"));
        QCOMPARE(toasts->messages(), QStringList{"Project Stage Group Added Successfully"});
        QCOMPARE(closedForms, 1);
        // The next groupForm call has to give an empty form, so the first one is removed before
        // the edit case starts.
        Registry::instance().remove<AddProjectStageGroupController>(true);

        auto* e = groupForm();
        ProjectStageGroupModel g = groupOf({master("ps-design", "Design"), master("ps-build", "Build")});
        // The form has no part in this value here; it is set to show that an update sends the
        // group's business back and does not reset it to null as for a new group.
        g.business = QStringLiteral("b-demo");
        bool reloaded = false;
        e->setArguments(QVariantList{QStringLiteral("/add-project-stage-group"), true, QVariant::fromValue(g),
                                     QVariant::fromValue(RouteCallback([&reloaded] { reloaded = true; }))});
        QCOMPARE(e->nameText.text.value(), QStringLiteral("Standard Fit-out"));
        // Index 0 is Design, so Build is the one line left to be sent.
        e->stageRemoveHandler(0);
        QCOMPARE(e->stageGroup.value().stageLines.size(), 1);
        toasts->clear();
        QVERIFY(test::await(e->saveHandler()));
        const QJsonObject body = server->requestsTo("/project/stage-group/update/psg-1").first().json().toObject();
        QCOMPARE(body.value("_id").toString(), QStringLiteral("psg-1"));
        QCOMPARE(body.value("business").toString(), QStringLiteral("b-demo"));
        QCOMPARE(body.value("isPrivate").toBool(), true);
        QCOMPARE(body.value("stageLines").toArray().size(), 1);
        QCOMPARE(
            body.value("stageLines").toArray().first().toObject().value("stage").toObject().value("name").toString(),
            QStringLiteral("Build"));
        QCOMPARE(toasts->messages(), QStringList{"Project Stage Group Updated Successfully"});
        Registry::instance().remove<AddProjectStageGroupController>(true);
        // Read after the removal, because the reload belongs to the end of the form.
        QVERIFY(reloaded);

        // Refused: told, and the form stays with its data.
        server->on("/project/stage-group/create", ScriptedAnswer::json(QJsonObject{{"success", false}}), "POST");
        auto* r = groupForm();
        r->nameText.setText(QStringLiteral("Again"));
        toasts->clear();
        // The two successful saves above have already counted 2, so the counter starts again for
        // the refusal.
        closedForms = 0;
        QVERIFY(!test::await(r->saveHandler()));
        QCOMPARE(toasts->messages(), QStringList{"Create Project Stage Group Failed"});
        QCOMPARE(closedForms, 0);
        QCOMPARE(r->nameText.text.value(), QStringLiteral("Again"));
    }

    // The task-line page and its dialog in a real window: the dialog's required fields, three tasks
    // in order, a sub-task under its parent one level deep, an empty check item ignored, "Save"
    // handing the list back.
    void taskLinePage() {
        // The widgets are tested in a window that is really shown, because the helpers below look
        // for visible widgets and send them real keys and clicks.
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("form")));
        // Two levels: the outer one is empty until the visit has ended, and the inner one tells a
        // saved list from a visit that ended without one.
        std::optional<std::optional<TaskLines>> result;
        // The page as the stage-group form's binding opens it.
        AddProjectStageGroupBinding::dependencies();
        // The opener is taken from the controller that the binding registered, not from
        // scriptedPage, so the visit uses the same way into the page as the application.
        const AddProjectTaskLineController::PageOpener opener =
            Registry::instance().find<AddProjectStageGroupController>()->openTaskLines;
        // The captures live in the lambda object and not in the coroutine, so run has to stay
        // alive until the visit has ended. Calling a temporary lambda here would leave the
        // captures dangling.
        auto run = [&result, opener]() -> QCoro::Task<> {
            result = co_await AddProjectTaskLineController::taskLinesPage(opener);
        };
        // The visit starts here and stays suspended while the test works on the page; it ends with
        // the page's "Save" near the end.
        QCoro::Task<> visit = run();
        QWidget* window = host.host();
        // The page opens through the event loop, so the test waits until its controller has been
        // built before it takes the pointer.
        QTRY_VERIFY(Registry::instance().isBuilt<AddProjectTaskLineController>());
        auto* c = Registry::instance().find<AddProjectTaskLineController>();
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddTaskLineViewLargeScreen")));
        QVERIFY(!test::shown<QWidget>(window, QStringLiteral("taskLineButtons")));  // no task yet

        // Shared with addTask, which points it at the dialog it filled in; the checks on error
        // texts and the clicks afterwards use it.
        QWidget* dialog = nullptr;
        auto addTask = [&](const QString& title, const QString& completion, const QString& priority,
                           const QString& check) {
            // Forgets the previous dialog first, so the wait below cannot pass on an old pointer.
            dialog = nullptr;
            // The assignment inside the condition is intended: each try looks for the dialog again
            // and keeps the one found. The extra parentheses hold it together as one macro
            // argument.
            QTRY_VERIFY((dialog = test::shown<QWidget>(window, QStringLiteral("taskDialog"))));
            // An empty argument leaves its field untouched, which lets the same helper send an
            // incomplete dialog.
            if (!title.isEmpty())
                QTest::keyClicks(test::shown<CustomInputFormField>(dialog, QStringLiteral("taskName"))->lineEdit(),
                                 title);
            if (!completion.isEmpty())
                QTest::keyClicks(
                    test::shown<CustomInputFormField>(dialog, QStringLiteral("taskCompletion"))->lineEdit(),
                    completion);
            if (!priority.isEmpty())
                choose(test::shown<CustomDropDownList>(dialog, QStringLiteral("taskPriority")), priority);
            // "+" with an empty text adds nothing; a typed item is added.
            QTest::mouseClick(test::shown<QWidget>(dialog, QStringLiteral("addCheckListButton")), Qt::LeftButton);
            // Besides the empty "+", this shows that a new dialog does not carry over the items of
            // the last one, such as "Tape".
            QVERIFY(c->task.value().checkLists.isEmpty());
            if (!check.isEmpty()) {
                QTest::keyClicks(
                    test::shown<CustomInputFormField>(dialog, QStringLiteral("newCheckListText"))->lineEdit(), check);
                QTest::mouseClick(test::shown<QWidget>(dialog, QStringLiteral("addCheckListButton")), Qt::LeftButton);
                // Exactly one item, although the button was clicked twice: the first click, with
                // no text, left nothing behind.
                QTRY_COMPARE(c->task.value().checkLists.size(), 1);
            }
            // Does not wait for the dialog to close, as the caller knows whether it should: the
            // empty task has to keep it open.
            QTest::mouseClick(buttonTitled(dialog, QStringLiteral("Save")), Qt::LeftButton);
        };

        // Nothing typed: the dialog stays with its fields' messages.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("addTaskLineButton")), Qt::LeftButton);
        addTask({}, {}, {}, {});
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("taskDialog")));
        QCOMPARE(test::shown<CustomInputFormField>(dialog, QStringLiteral("taskName"))->errorText(),
                 QStringLiteral("This field can't be empty"));
        QCOMPARE(test::shown<CustomInputFormField>(dialog, QStringLiteral("taskCompletion"))->errorText(),
                 QStringLiteral("This field can't be empty"));
        QCOMPARE(test::shown<CustomDropDownList>(dialog, QStringLiteral("taskPriority"))->errorText(),
                 QStringLiteral("field required"));
        // A completion that is no number is refused, never saved unset.
        QTest::keyClicks(test::shown<CustomInputFormField>(dialog, QStringLiteral("taskName"))->lineEdit(),
                         QStringLiteral("Survey"));
        // The letters and the space are dropped and "." remains. The field is then not empty, so
        // the required check passes and the separate check for a number has to refuse it.
        QTest::keyClicks(test::shown<CustomInputFormField>(dialog, QStringLiteral("taskCompletion"))->lineEdit(),
                         QStringLiteral("half ."));
        QCOMPARE(c->completionText.text.value(), QStringLiteral("."));  // letters never reach the field
        choose(test::shown<CustomDropDownList>(dialog, QStringLiteral("taskPriority")), QStringLiteral("Low"));
        QTest::mouseClick(buttonTitled(dialog, QStringLiteral("Save")), Qt::LeftButton);
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("taskDialog")));
        // This message has a label of its own, apart from the field's error text used for an empty
        // value.
        QCOMPARE(test::shown<QLabel>(dialog, QStringLiteral("taskCompletionError"))->text(),
                 QStringLiteral("Enter a number"));
        QVERIFY(c->taskLines.value().isEmpty());
        // Cancelling throws away a dialog with a valid name and priority; the list has to stay
        // empty.
        QTest::mouseClick(buttonTitled(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("taskDialog")));
        QVERIFY(c->taskLines.value().isEmpty());

        // Three tasks, in the order added; each dialog starts empty.
        for (const auto& [title, check] :
             {std::pair{"Survey", "Tape"}, std::pair{"Drawings", ""}, std::pair{"Approval", ""}}) {
            QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("addTaskLineButton")), Qt::LeftButton);
            QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("taskDialog")));
            QTRY_COMPARE(test::readShown<CustomInputFormField>(
                             window, QStringLiteral("taskName"),
                             [](CustomInputFormField* f) { return f->lineEdit()->text(); }, QStringLiteral("<none>")),
                         QString());
            addTask(QString::fromLatin1(title), QStringLiteral("25"), QStringLiteral("High"),
                    QString::fromLatin1(check));
            // The next round clicks a button on the page behind the dialog, so the dialog has to
            // be gone first.
            QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("taskDialog")));
        }
        QTRY_COMPARE(cardsShown(window, QStringLiteral("projectTaskCard")).size(), 3);
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("taskLineButtons")));

        // A sub-task under the first card; a sub-task card offers no sub-task of its own.
        QList<ProjectTaskWidget*> cards = cardsShown(window, QStringLiteral("projectTaskCard"));
        // The button is looked up inside the first card, which puts the new task under "Survey"
        // and not at the top level.
        QTest::mouseClick(test::shown<QWidget>(cards.first(), QStringLiteral("addSubTaskButton")), Qt::LeftButton);
        addTask(QStringLiteral("Site photos"), QStringLiteral("10"), QStringLiteral("Normal"), {});
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("taskDialog")));
        QTRY_COMPARE(cardsShown(window, QStringLiteral("projectSubTaskCard")).size(), 1);
        ProjectTaskWidget* sub = cardsShown(window, QStringLiteral("projectSubTaskCard")).first();
        // Uses findChild and not the lookup for visible widgets: the button must not exist at all
        // on a sub-task, not even hidden. This keeps the nesting to one level.
        QVERIFY(!sub->findChild<QWidget*>(QStringLiteral("addSubTaskButton")));
        // The sub-task has its own card name and does not count as a fourth task.
        QCOMPARE(cardsShown(window, QStringLiteral("projectTaskCard")).size(), 3);
        const QString shot = test::screenshotDir() + QStringLiteral("/projects_task_lines_1366x768.png");
        // The picture is taken once the window has settled, and failing to write it fails the
        // test.
        QVERIFY(test::grabSettled(window).save(shot));

        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("taskLinesSave")), Qt::LeftButton);
        // The click ends the page, but the coroutine takes up the result later through the event
        // loop, so the test has to wait.
        QTRY_VERIFY(result.has_value());
        QVERIFY(result->has_value());
        // The first star unwraps the end of the visit and the second the list; both were checked
        // just above.
        const TaskLines lines = **result;
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0).title, std::optional<QString>("Survey"));
        QCOMPARE(lines.at(1).title, std::optional<QString>("Drawings"));
        QCOMPARE(lines.at(2).title, std::optional<QString>("Approval"));
        QCOMPARE(lines.at(0).completionPercentage, std::optional<double>(25));
        QCOMPARE(lines.at(0).priority, std::optional<QString>("High"));
        QCOMPARE(lines.at(0).checkLists.size(), 1);
        QCOMPARE(lines.at(0).checkLists.first().title, std::optional<QString>("Tape"));
        // A new check item is stored as not done, with an explicit false and not an unset value.
        QCOMPARE(lines.at(0).checkLists.first().isCompleted, std::optional<bool>(false));
        QCOMPARE(lines.at(0).childTasks.size(), 1);
        QCOMPARE(lines.at(0).childTasks.first().title, std::optional<QString>("Site photos"));
        // The sub-task belongs to the first task alone; its neighbour has none.
        QVERIFY(lines.at(1).childTasks.isEmpty());
        // The page went with its controller: the next visit starts empty.
        QTRY_VERIFY(!Registry::instance().isRegistered<AddProjectTaskLineController>());
        host.close();
    }
};

KEMORA_TEST_MAIN(TestProjectForms)

}  // namespace tst_project_forms

#include "tst_project_forms.moc"
