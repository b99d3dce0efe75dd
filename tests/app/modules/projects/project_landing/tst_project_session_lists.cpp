// The projects area's start against a real HTTP server: its four loads in order, and their removal
// with the session.
#include "app/modules/projects/kit/controllers/project_groups_controller.h"
#include "app/modules/projects/kit/controllers/project_stage_groups_controller.h"
#include "app/modules/projects/kit/controllers/project_stages_controller.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/modules/projects/project_landing/bindings/project_landing_binding.h"
#include "tests/app/modules/projects/kit/project_list_fixture.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace tst_project_session_lists {

using namespace kemora;
using namespace kemora::test::project_lists;

class TestProjectSessionLists : public test::project_lists::ProjectListTest {
    Q_OBJECT

private Q_SLOTS:
    // The area's start loads the four lists in order; they live for the session, and a business
    // switch (the session's end) removes all five, so the next sign-in loads fresh ones.
    void sessionLoads() {
        Registry& registry = Registry::instance();
        // The four start one after another without waiting for each other's answer, each on a
        // connection of its own: the order they start in is the client's, the order they arrive
        // in is the network's. So the starts are read where the client hands them to the network.
        QStringList started;
        ApiReq::setStartObserver([&started](const QByteArray&, const QUrl& url) { started << url.path(); });
        const auto unwatch = qScopeGuard([] { ApiReq::setStartObserver({}); });
        {
            // Registered while a page of the area is bound, as a route's binding would.
            Registry::BindingScope page(7);
            registry.putPermanent<ProjectLandingController>(&ProjectLandingBinding::build, Scope::Session);
        }
        const QStringList inOrder{"/project/group", "/project", "/project/stage/get/all",
                                  "/project/stage-group/get/all"};
        QCOMPARE(started, inOrder);
        QTRY_COMPARE(server->requests.size(), 4);
        QSet<QString> received;
        for (const auto& r : server->requests) received << r.path;
        QCOMPARE(received, QSet<QString>(inOrder.begin(), inOrder.end()));
        auto* stagesList = registry.find<ProjectStagesController>();
        QTRY_COMPARE(stagesList->stages.size(), 3);
        // Closing the area's route leaves them: they are kept for the session.
        registry.releaseOwner(7);
        QCOMPARE(registry.find<ProjectStagesController>(), stagesList);
        QList<QByteArray> removed = registry.removeSessionScoped();
        std::sort(removed.begin(), removed.end());
        QCOMPARE(removed, QList<QByteArray>({"ProjectGroupsController", "ProjectLandingController",
                                             "ProjectStageGroupsController", "ProjectStagesController",
                                             "ProjectsViewController"}));
        registry.putPermanent<ProjectLandingController>(&ProjectLandingBinding::build, Scope::Session);
        QTRY_COMPARE(server->requests.size(), 8);
        QVERIFY(registry.find<ProjectStagesController>() != nullptr);
    }
};

KEMORA_TEST_MAIN(TestProjectSessionLists)
}  // namespace tst_project_session_lists

#include "tst_project_session_lists.moc"
