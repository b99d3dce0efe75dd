// The project stage form against a real HTTP server: its checks and what a save sends.
#include "app/modules/projects/add_project_stage/controllers/add_project_stage_controller.h"
#include "app/modules/projects/kit/controllers/project_stages_controller.h"
#include "tests/app/modules/projects/kit/project_list_fixture.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace tst_project_stage_form {

using namespace kemora;
using namespace kemora::test::project_lists;

// A table-driven test: it scripts the server's answers, hands the form controller its route
// arguments, renames the stage and saves, then checks the request, the closing and the reload. The
// answers have to be in place before the save. The reload count is read last, after the controller
// has left the registry, because it belongs to the end of the form and not to the save.
class TestProjectStageForm : public test::project_lists::ProjectListTest {
    Q_OBJECT

private Q_SLOTS:
    // The stage form: its own route's arguments fill it; another route's give an empty add form whose
    // closing reloads nothing; "success" not true keeps the form with a message.
    void stageForm_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("success");
        QTest::addColumn<bool>("saved");
        QTest::newRow("edit, saved") << "/add-project-stage" << QJsonValue(true) << true;
        QTest::newRow("edit, success false") << "/add-project-stage" << QJsonValue(false) << false;
        QTest::newRow("another route's arguments") << "/add-project" << QJsonValue(true) << true;
    }
    void stageForm() {
        QFETCH(QString, route);
        QFETCH(QJsonValue, success);
        QFETCH(bool, saved);
        // Both endpoints give the same answer, so a form in the wrong mode shows up as a wrong
        // path below.
        server->on("/project/stage/update/ps-1", ScriptedAnswer::json(QJsonObject{{"success", success}}), "PATCH");
        server->on("/project/stage/create", ScriptedAnswer::json(QJsonObject{{"success", success}}), "POST");
        test::ToastRecorder toasts;
        int closed = 0, reloads = 0;
        const ProjectStageModel stage =
            ProjectStageModel::fromJson(QJsonObject{{"_id", "ps-1"}, {"name", "Design"}, {"description", "Drawings"}});
        auto* c = Registry::instance().put<AddProjectStageController>();
        c->closeForm = [&] { ++closed; };
        // The arguments go by position: route, edit flag, stage, reload callback. The flag is true
        // in all three rows, so add mode can only come from the route.
        c->setArguments(QVariantList{route, true, QVariant::fromValue(stage),
                                     QVariant::fromValue(RouteCallback([&] { ++reloads; }))});
        const bool own = route == "/add-project-stage";
        QCOMPARE(c->isEditMode.value(), own);
        QCOMPARE(c->name.text(), own ? QStringLiteral("Design") : QString());
        c->name.setText("Design Review");
        test::await(c->saveHandler());
        const test::RecordedRequest sent = server->requests.last();
        QCOMPARE(sent.path,
                 own ? QStringLiteral("/project/stage/update/ps-1") : QStringLiteral("/project/stage/create"));
        // The test changes just the name, so "Drawings" in the body must come from the stage
        // passed in.
        QCOMPARE(sent.body, own ? QByteArray(R"({"name":"Design Review","description":"Drawings"})")
                                : QByteArray(R"({"name":"Design Review","description":""})"));
        QCOMPARE(closed, saved ? 1 : 0);
        if (!saved) QVERIFY(toasts.messages().contains("Update Project Stage Failed"));
        QVERIFY(Registry::instance().remove("AddProjectStageController", true));
        // The row with success false expects 0 closings but still 1 reload.
        QCOMPARE(reloads, own ? 1 : 0);
    }
};

KEMORA_TEST_MAIN(TestProjectStageForm)
}  // namespace tst_project_stage_form

#include "tst_project_stage_form.moc"
