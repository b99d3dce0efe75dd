// The CRM home and the pipelines settings against a loopback server, in a real window: the opening
// loads, the lead table and its export, stage colours, moves on the board by mouse (the reorder
// through the real socket.io server, the move to another stage through the REST update), the
// "Change Stage" sheet, the stage manager and the pipeline form and list; PNGs at 1366 × 768 and
// 400 × 800; a board of 20 stages of 200 leads built in under 500 ms.
#include "app/data/theme/color_helper.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/socket_service.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/crm/crm_landing/views/leads_home.h"
#include "app/modules/crm/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"
#include "app/modules/crm/kit/bindings/pipeline_dialogs_binding.h"
#include "app/modules/crm/kit/bindings/pipeline_field_editor_binding.h"
#include "app/modules/crm/kit/controllers/create_pipeline_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/manage_stage_controller.h"
#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/board/board_kit.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/modules/crm/kit/crm_home_probe.h"
#include "tests/app/modules/crm/kit/crm_window_fixture.h"
#include "tests/support/bench.h"
#include "tests/support/board_probe.h"
#include "tests/support/caught_exports.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/recording_opener.h"
#include "tests/support/service_answer.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace tst_crm_home {

using namespace kemora;
using test::click;
using test::ScriptedAnswer;
using test::shown;
using test::shownAll;

namespace {

// Shared front of the REST routes. The helpers add it, and opening() cuts its eight characters off
// again, so "/api/v1/crm/contact/get" is compared as "crm/contact/get".
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// Builds one lead in the shape the stages answer carries, with "parent" naming its stage. An empty
// name or staff=false leaves the key out altogether instead of sending an empty value. l-3 is
// seeded that way, and the table test expects blank name and "Added By" cells for it.
QJsonObject lead(const QString& id, const QString& name, const QString& stage, bool staff = true) {
    QJsonObject l{{"_id", id}, {"parent", stage}, {"createdAt", "2026-12-15T10:30:00"}};
    if (!name.isEmpty()) l.insert("name", name);
    if (staff) l.insert("staff", QJsonObject{{"_id", "u-1"}, {"name", "Asha"}});
    // Only l-1 carries a contact; the card button tests rely on it being the first card of "New"
    // and on l-2 below it having none. The phone is sent as a JSON number and needs qint64,
    // because 9847012345 is above the 32-bit limit of 2147483647.
    if (id == "l-1")
        l.insert("contact", QJsonObject{{"_id", "c-1"},
                                        {"firstName", "Meera"},
                                        {"lastName", "Nair"},
                                        {"phone", qint64(9847012345)},
                                        {"email", "meera@example.com"}});
    return l;
}

}  // namespace

// Each test drives the real pages in m_window while m_server answers their requests from
// m_pipelines and m_stages. The handlers read these two members when a request arrives, so a test
// can change the data at any point and the next load sees it. Moves are written back by
// moveLeadOnServer, which lets the reload after a move show the new place. m_peer is the live
// channel's far end and runs across all the tests. QObject has to stay the first base class for
// moc.
class TestCrmHome : public QObject, test::crm::WindowFixture {
    Q_OBJECT
    test::PeerServer m_peer{{}};
    // The server's side: the pipelines and, per pipeline, its stages (each with its leads).
    QJsonArray m_pipelines;
    // Keyed by pipeline id. A stage holds its leads under "stageItemLines", in the order the board
    // shows them.
    QHash<QString, QJsonArray> m_stages;

    // Saves a picture of the whole window under the "crm_" prefix. The default waits for a still
    // picture, so a caller with something turning on screen has to pass another settle mode, as
    // moveToAnotherStage does.
    void shot(const QString& name, test::Settle settle = test::Settle::Still) {
        test::saveSettled(m_window.host(), QStringLiteral("crm_") + name, settle);
    }
    // The count runs up over the whole test. A test that checks the effect of one action therefore
    // notes the count first and expects that number plus one, or the same number when nothing may
    // be sent.
    int requestsTo(const QString& path, const QByteArray& method = {}) const {
        return int(m_server->requestsTo(kApi + path, method).size());
    }
    // Gives back the whole recorded requests, so the tests read queries of GET calls through it as
    // well as bodies. first() and last() pick the oldest and the newest.
    QList<test::RecordedRequest> bodiesTo(const QString& path) const { return m_server->requestsTo(kApi + path); }
    CrmLandingController* landing() const { return Registry::instance().findIfRegistered<CrmLandingController>(); }
    // Read anew at each use, because the current widget changes with navigation: after a click on
    // the "Pipelines" tile the same call yields the settings page.
    QWidget* page() const { return m_window.nav()->currentWidget(); }

    // Opens the CRM home on its pipelines section and waits for the board's columns.
    CrmLandingController* openBoard(QSize size = {1366, 768}, int stages = 3) {
        // The size decides the layout: 1366 wide gives one column per stage, 400 wide gives a
        // single column with chips. Both pass the number of stages, which is 3 for the seeded
        // pipeline; a test that seeds more has to say so, as the scrolling test does with 7.
        // Callers check the result for null before they go on.
        open(size);
        return test::openCrmBoard(m_window.nav(), stages);
    }
    // Looked up on each call. After a reload the tests ask again instead of using pointers they
    // took before it, since a reload may put other columns in place.
    QList<BoardColumn*> columns() const { return test::boardColumns(page()); }

    // Plays the server's part in a stage change: takes the lead out of the stage that holds it and
    // appends it to the target. JSON arrays and objects are values here, so each changed level is
    // written back into the one above it. Moving l-2 to s-2 turns s-1 into l-1, l-3 and s-2 into
    // l-4, l-5, l-2.
    void moveLeadOnServer(const QString& leadId, const QString& stageId) {
        // keys() returns a list of its own, so the insert at the end of the loop body can't
        // disturb the iteration over the hash.
        for (const QString& pipeline : m_stages.keys()) {
            QJsonArray stages = m_stages.value(pipeline);
            QJsonObject moved;
            for (int i = 0; i < stages.size(); ++i) {
                QJsonObject s = stages.at(i).toObject();
                QJsonArray leads = s.value("stageItemLines").toArray();
                for (int j = 0; j < leads.size(); ++j)
                    if (leads.at(j).toObject().value("_id").toString() == leadId) {
                        // The lead is copied before it is removed, and the inner loop ends at once
                        // because the removal shifts the indexes behind it.
                        moved = leads.at(j).toObject();
                        leads.removeAt(j);
                        break;
                    }
                // Written back for stages without the lead too. A stage that had no
                // "stageItemLines", such as s-3, gains an empty array, but this working copy is
                // stored only when the lead was found.
                s.insert("stageItemLines", leads);
                stages.replace(i, s);
            }
            // An empty object means this pipeline doesn't hold the lead. Its working copy is
            // dropped and the next pipeline is tried, so an unknown lead id changes nothing.
            if (moved.isEmpty()) continue;
            // Keeps the lead's own "parent" in step with the stage that lists it.
            moved.insert("parent", stageId);
            // A second pass is needed because the target may come before the source in the array.
            // The target has to belong to the same pipeline, as only its stages are searched.
            for (int i = 0; i < stages.size(); ++i) {
                QJsonObject s = stages.at(i).toObject();
                if (s.value("_id").toString() != stageId) continue;
                QJsonArray leads = s.value("stageItemLines").toArray();
                leads.append(moved);
                s.insert("stageItemLines", leads);
                stages.replace(i, s);
            }
            m_stages.insert(pipeline, stages);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        // One peer serves the whole run, so the lines it records add up from test to test. A
        // failure here stops the run before the first test, since Qt Test runs no test function
        // after a failed initTestCase.
        if (!m_peer.start()) QFAIL(qPrintable(m_peer.error()));
    }
    void cleanupTestCase() { m_peer.stop(); }

    void init() {
        // Runs before every test and every data row, so what a test does to the pipelines or
        // stages lasts for that row only.
        beginCrm();
        // p-2 is deliberately sparse. Without "isActive" it stays out of the home's list, without
        // plural and singular names it tests the blank texts of the settings page, and its icon
        // key is one the form has to hand back unchanged.
        m_pipelines = {QJsonObject{{"_id", "p-1"},
                                   {"name", "Sales"},
                                   {"pluralName", "Deals"},
                                   {"singularName", "Deal"},
                                   {"icon", "coins"},
                                   {"isActive", true}},
                       QJsonObject{{"_id", "p-2"}, {"name", "Service"}, {"icon", "unknown"}}};
        m_stages.clear();
        // Three, two and no leads make the five rows of the lead table. s-3 has no lead list at
        // all and a colour text that is not plain hex digits, so the board tests load those two
        // cases as well.
        m_stages.insert(
            "p-1",
            QJsonArray{
                QJsonObject{
                    {"_id", "s-1"},
                    {"parent", "p-1"},
                    {"name", "New"},
                    {"type", "Open"},
                    {"color", "0xFF7c5ee9"},
                    {"stageItemLines", QJsonArray{lead("l-1", "Bakery POS", "s-1"), lead("l-2", "Hotel billing", "s-1"),
                                                  lead("l-3", "", "s-1", false)}}},
                QJsonObject{
                    {"_id", "s-2"},
                    {"parent", "p-1"},
                    {"name", "Won"},
                    {"type", "Closed Won"},
                    {"color", "0xFF3BCF88"},
                    {"stageItemLines", QJsonArray{lead("l-4", "Pharmacy", "s-2"), lead("l-5", "Textiles", "s-2")}}},
                QJsonObject{
                    {"_id", "s-3"}, {"parent", "p-1"}, {"name", "Lost"}, {"type", "Closed Lost"}, {"color", "#bad"}}});
        m_stages.insert("p-2", QJsonArray{});
        // The home asks for the dashboard figures and the contacts whenever it opens, whatever the
        // test is about, so these get fixed answers. Tests look only at how often and with which
        // query they were asked for.
        m_server->on(kApi + "crm/dashboard/get", ScriptedAnswer::json(ok(QJsonObject{{"totalLeads", 5}})), "GET");
        m_server->on(kApi + "crm/contact/get",
                     ScriptedAnswer::json(
                         ok(QJsonObject{{"docs", QJsonArray()}, {"totalDocs", 0}, {"pageNo", 0}, {"limit", 25}})),
                     "GET");
        m_server->on(kApi + "user-role/all",
                     ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "r-1"}, {"name", "Manager"}},
                                                        QJsonObject{{"_id", "r-2"}, {"name", "Cashier"}}})),
                     "GET");
        m_server->on(kApi + "crm/settings/get",
                     ScriptedAnswer::json(ok(QJsonObject{{"_id", "set-1"}, {"leadSources", QJsonArray()}})), "GET");
        // Filters only when the query says isActive=true. The home sends that and gets p-1 alone;
        // the settings page sends no filter and gets both pipelines.
        m_server->on(
            kApi + "crm/pipeline/get",
            [this](const test::RecordedRequest& r) {
                QJsonArray out;
                // A pipeline without the key counts as inactive, because toBool() on an absent
                // value gives false. A test that wants p-2 on the home has to give it "isActive"
                // first.
                for (const QJsonValue& p : m_pipelines)
                    if (r.query.queryItemValue("isActive") != "true" || p.toObject().value("isActive").toBool())
                        out.append(p);
                return ScriptedAnswer::json(ok(out));
            },
            "GET");
        // Answers with the stages of the pipeline named by "parent". For an unknown id the hash
        // yields an empty array, so the answer is a success without stages, not an error.
        m_server->on(
            kApi + "crm/pipeline/stages/get",
            [this](const test::RecordedRequest& r) {
                return ScriptedAnswer::json(ok(m_stages.value(r.query.queryItemValue("parent"))));
            },
            "GET");
        // The move is carried out before the answer goes back. The board reloads its stages after
        // that answer, and without this step the reload would bring the card back to its old
        // column.
        m_server->on(
            kApi + "crm/lead/update",
            [this](const test::RecordedRequest& r) {
                const QJsonObject body = r.json().toObject();
                moveLeadOnServer(body.value("_id").toString(), body.value("parent").toString());
                return ScriptedAnswer::json(ok(body));
            },
            "PATCH");
        test::adminSession();
        // Opened anew for each test, as cleanup closes the channel. The reorder tests need it up
        // before the board sends its event.
        test::openLiveChannel(m_peer.url(), QStringLiteral("tok-crm"));
    }
    void cleanup() {
        // Undoes init in reverse: the live channel was opened last and is closed first.
        SocketService::closeSocket();
        endCrm();
    }

    // ---- the CRM home's loads ---------------------------------------------------------------------

    void opening_data() {
        QTest::addColumn<bool>("withPipelines");
        // The flag only decides whether opening() empties the server's pipeline list before the
        // window opens.
        QTest::newRow("two active pipelines, the first loaded") << true;
        QTest::newRow("no active pipeline: no stage request") << false;
    }
    void opening() {
        QFETCH(bool, withPipelines);
        // Has to happen before the home opens, because its first pipeline request already reads
        // this list.
        if (!withPipelines) m_pipelines = {};
        open({1366, 768});
        CrmLandingController* c = test::openCrmHome(m_window.nav());
        QVERIFY(c);
        QTRY_VERIFY(requestsTo("crm/settings/get") == 1 && requestsTo("crm/pipeline/get") == 1 &&
                    requestsTo("user-role/all") == 1);
        QStringList seen;
        for (const auto& r : m_server->requests) seen << r.path.mid(kApi.size());
        // The dashboard's and contacts' loads, then the home's three side by side.
        QCOMPARE(seen.mid(0, 2), (QStringList{"crm/dashboard/get", "crm/contact/get"}));
        QStringList three = seen.mid(2, 3);
        // Sent side by side, the three may arrive in any order, so they are sorted before the
        // comparison. Only the first two places of the sequence are fixed.
        three.sort();
        QCOMPARE(three, (QStringList{"crm/pipeline/get", "crm/settings/get", "user-role/all"}));
        QCOMPARE(bodiesTo("crm/pipeline/get").first().query.queryItemValue("isActive"), QString("true"));
        QCOMPARE(bodiesTo("crm/contact/get").first().query.queryItemValue("limit"), QString("25"));
        if (!withPipelines) {
            // Once the answer is in (awaiting a second load), still no stage was asked for.
            test::await(c->getPipelines());
            QCOMPARE(requestsTo("crm/pipeline/stages/get"), 0);
            // With no pipeline selected there is nothing to ask stages for, so the list stays
            // empty and the other opening loads are unaffected.
            QVERIFY(c->stages.isEmpty());
            return;
        }
        QTRY_COMPARE(c->stages.size(), 3);
        // Nobody chose a pipeline: the first one of the answer was selected, and its id went out
        // as "parent". The stage request can only follow the pipeline answer, which is why it
        // isn't among the five opening requests.
        QCOMPARE(bodiesTo("crm/pipeline/stages/get").first().query.queryItemValue("parent"), QString("p-1"));
        QCOMPARE(c->userRoles.size(), 2);
        QCOMPARE(c->selectedPipelineId.value(), QString("p-1"));
    }

    // "Dashboard" chosen while it is shown reloads its figures; the sections follow the menu.
    void sectionsAndDashboardReload() {
        open({1366, 768});
        CrmLandingController* c = test::openCrmHome(m_window.nav());
        QVERIFY(c);
        QTRY_COMPARE(requestsTo("crm/dashboard/get"), 1);
        QTRY_VERIFY(shown(page(), "crmSection0"));
        QCOMPARE(c->selectedSection.value(), 0);
        // The section index is 0 before and after this click, so no change of section can trigger
        // the load. The second request shows that the click itself does.
        click(shown(page(), "crmSection0"));
        QTRY_COMPARE(requestsTo("crm/dashboard/get"), 2);
        click(shown(page(), "crmSection1"));
        QTRY_VERIFY(shown(page(), "LeadsHome"));
        QCOMPARE(c->selectedSection.value(), 1);
        click(shown(page(), "crmSection4"));
        QTRY_VERIFY(shown(page(), "pipelinesTile"));
        // Still 2 after visits to two other sections: leaving the dashboard doesn't load its
        // figures again.
        QCOMPARE(requestsTo("crm/dashboard/get"), 2);
    }

    // A reload with fewer pipelines than the kept place selects the first; answers of older loads are dropped.
    void reloadFallsBackAndKeepsTheLatest() {
        // p-2 is made active before the board opens. Otherwise the home's filter would drop it,
        // and index 1 would name no pipeline.
        m_pipelines.replace(1, QJsonObject{{"_id", "p-2"}, {"name", "Service"}, {"isActive", true}});
        CrmLandingController* c = openBoard();
        QVERIFY(c);
        c->selectPipeline(1);
        QTRY_COMPARE(c->selectedPipelineId.value(), QString("p-2"));
        // p-2 has no stages, so an empty list alone could also be a passing state during the
        // switch. The count shows that the loads were one for p-1 and one for p-2.
        QTRY_VERIFY(c->stages.isEmpty() && requestsTo("crm/pipeline/stages/get") == 2);
        // The server now knows p-1 only, while the home still has index 1 selected. The reload
        // finds that index out of range, falls back to 0 and loads the three stages of p-1 again.
        m_pipelines.removeAt(1);
        test::await(c->getPipelines());
        QCOMPARE(c->selectedPipelineIndex.value(), 0);
        QCOMPARE(c->selectedPipelineId.value(), QString("p-1"));
        QTRY_COMPARE(c->stages.size(), 3);
        // Two stage loads at once: the answer of the first, held back, lands last and is dropped.
        m_server->on(kApi + "crm/pipeline/stages/get", ScriptedAnswer::heldBack(ScriptedAnswer::json(ok(QJsonArray{}))),
                     "GET");
        // The task starts at once and is kept, so that its end can be awaited further down. Its
        // answer would be an empty list, which makes a wrong overwrite visible as 0 stages in
        // place of 3.
        auto stale = c->getStages();
        // The older request must have reached the server before the route is replaced. Otherwise
        // it could be answered by the new handler, and no stale answer would exist.
        QTRY_COMPARE(m_server->heldCount(), 1);
        m_server->on(
            kApi + "crm/pipeline/stages/get",
            [this](const test::RecordedRequest& r) {
                return ScriptedAnswer::json(ok(m_stages.value(r.query.queryItemValue("parent"))));
            },
            "GET");
        // The newer load starts and ends while the older is still held, so its three stages are in
        // place when the old answer arrives.
        test::await(c->getStages());
        QCOMPARE(c->stages.size(), 3);
        // A result of 1 proves the older request was still waiting, so its answer does come last.
        QCOMPARE(m_server->releaseHeld(), 1);
        test::await(std::move(stale));  // the older load has ended: its empty answer was dropped
        QCOMPARE(c->stages.size(), 3);
    }

    // ---- the lead table ----------------------------------------------------------------------------

    void leadTable() {
        test::TempEnv env;
        test::ExcelJsPeer excel;
        // Without exceljs the test fails and is not skipped, because the workbook's content is
        // read back through it.
        if (!excel.available()) QFAIL(qPrintable(excel.error));
        CrmLandingController* c = openBoard();
        QVERIFY(c);
        QTRY_VERIFY(shown(page(), "viewSwitch"));
        // The switch's icon is the mode in force: the board's columns, then the table.
        auto* viewSwitch = qobject_cast<RoundedIconButton*>(shown(page(), "viewSwitch"));
        QVERIFY(viewSwitch);
        QCOMPARE(viewSwitch->iconKind(), IconKind::grid);
        click(viewSwitch);
        QTRY_VERIFY(shown(page(), "StagesTableView"));
        QCOMPARE(viewSwitch->iconKind(), IconKind::table);
        auto* list = shown<ListGrid>(page(), "StagesTable");
        QVERIFY(list);
        // One row per lead across the stages: 3 from "New", 2 from "Won" and none from "Lost".
        QTRY_VERIFY(list->grid() && list->grid()->shown()->rowCount() == 5);
        QAbstractItemModel* rows = list->grid()->shown();
        const QList<GridColumn>& cols = c->grid.tableColumns;
        // Finds the column by its key, so the expectations below hold in whatever order the
        // columns stand.
        auto cell = [&](int r, const char* key) {
            return rows->data(rows->index(r, columnIndex(cols, QString::fromLatin1(key)))).toString();
        };
        QStringList sn, stage, names, added, sources;
        for (int r = 0; r < 5; ++r) {
            sn << cell(r, "sn");
            stage << cell(r, "stage");
            names << cell(r, "name");
            added << cell(r, "addedBy");
            sources << cell(r, "lead_source");
        }
        // The serial number runs on across stages: the first "Won" lead is 4, not 1. The rows
        // follow the order of the stages and, within a stage, of its leads.
        QCOMPARE(sn, (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(stage, (QStringList{"New", "New", "New", "Won", "Won"}));
        QCOMPARE(names, (QStringList{"Bakery POS", "Hotel billing", "", "Pharmacy", "Textiles"}));
        QCOMPARE(added, (QStringList{"Asha", "Asha", "", "Asha", "Asha"}));
        // No seeded lead has a source, so five blanks are expected.
        QCOMPARE(sources, QStringList(5, QString()));
        shot("table");
        // The exports: the workbook read back by exceljs, and the PDF titled the same.
        QStringList opened;
        // Exported files are noted in "opened" as paths. The result is held in a named variable so
        // that the catch lasts through the clicks below.
        const auto restore = test::catchExports(opened);
        click(shown(page(), "exportExcel"));
        QTRY_COMPARE(opened.size(), 1);
        // Only the end of the name is compared; what stands before it is left open.
        QVERIFY(QFileInfo(opened.first()).fileName().endsWith(QStringLiteral("-Reports-Stage Items.xlsx")));
        const QJsonArray sheet = excel.firstSheetRows(opened.first());
        QStringList titles;
        for (const QJsonValue& v : sheet.at(0).toArray()) titles << v.toObject().value("value").toString();
        QCOMPARE(titles, (QStringList{"S/n", "Name", "Stage", "Lead Source", "Added By"}));
        // Row 0 holds the titles, so row 5 is the fifth lead, l-5, and column 1 is "Name" after
        // "S/n".
        QCOMPARE(sheet.at(5).toArray().at(1).toObject().value("value").toString(), QString("Textiles"));
        QString pdfTitle;
        // The replacement writes no PDF and notes just the title it is handed; co_return makes it
        // a coroutine of the type the hook expects. pdfTitle is declared before the guard, so it
        // outlives the lambda that refers to it.
        const auto restorePdf = test::swapHook(c->exportPdf, [&](QString title, GridSnapshot) -> QCoro::Task<> {
            pdfTitle = title;
            co_return;
        });
        click(shown(page(), "exportPdf"));
        QTRY_COMPARE(pdfTitle, QString("Stage Items"));
    }

    // ---- colours -----------------------------------------------------------------------------------

    void stageColors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("0x and eight digits") << "0xFF7c5ee9" << 0xFF7C5EE9u;
        QTest::newRow("eight digits") << "FF7c5ee9" << 0xFF7C5EE9u;
        // Six digits are taken as one bare number with no alpha added: 7c5ee9 becomes 0x007C5EE9,
        // which is fully transparent.
        QTest::newRow("six digits: alpha 0") << "7c5ee9" << 0x007C5EE9u;
        // Empty text falls back to 0xFF7C5EE9, and so do the two rows below.
        QTest::newRow("empty") << "" << 0xFF7C5EE9u;
        QTest::newRow("a leading #") << "#7c5ee9" << 0xFF7C5EE9u;
        QTest::newRow("letters beyond F") << "0xFFGG0000" << 0xFF7C5EE9u;
        // The first two rows name the fallback colour itself and would pass without any parsing.
        // This row, with the six-digit one, shows that the digits are really read.
        QTest::newRow("green") << "0xFF3BCF88" << 0xFF3BCF88u;
    }
    void stageColors() {
        QFETCH(QString, text);
        QFETCH(quint32, argb);
        const QColor primary = ThemeHelper::primaryColor();
        // rgba() packs the colour as 0xAARRGGBB, so the alpha is compared along with the three
        // channels.
        QCOMPARE(CrmLandingController::getStringToColor(text).rgba(), argb);
        // Reading a stage's colour never touches the theme.
        QCOMPARE(ThemeHelper::primaryColor(), primary);
    }
    // An open stage's type colour ignores the stage's own colour: it is near black or white, as
    // the flag says. A "Closed Won" stage shows its own colour with the flag either way.
    void typeColors() {
        crm_pipeline_model::StageModel open;
        open.type = QStringLiteral("Open");
        open.color = QStringLiteral("0xFF3BCF88");
        QCOMPARE(CrmLandingController::getTypeColor(open, false).rgba(), 0xFF111111u);
        QCOMPARE(CrmLandingController::getTypeColor(open, true).rgba(), 0xFFFFFFFFu);
        // A copy that differs in its type alone, so the other result can come only from the type.
        crm_pipeline_model::StageModel won = open;
        won.type = QStringLiteral("Closed Won");
        QCOMPARE(CrmLandingController::getTypeColor(won, false).rgba(), 0xFF3BCF88u);
        QCOMPARE(CrmLandingController::getTypeColor(won, true).rgba(), 0xFF3BCF88u);
    }

    // ---- moves on the board --------------------------------------------------------------------------

    void reorderThroughTheLiveChannel_data() {
        QTest::addColumn<int>("from");
        // Gaps are numbered from the top: 0 is above the first card, and gap k lies between cards
        // k-1 and k.
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("id");
        // The gap is sent as it is, not corrected for the card that left. l-1 dropped between the
        // second and third card ends at position 1, yet "newIndex" is 2.
        QTest::newRow("first of three one down") << 0 << 2 << "l-1";
        QTest::newRow("last of three to the top") << 2 << 0 << "l-3";
    }
    void reorderThroughTheLiveChannel() {
        QFETCH(int, from);
        QFETCH(int, gap);
        QFETCH(QString, id);
        test::ToastRecorder toasts;
        CrmLandingController* c = openBoard();
        QVERIFY(c);
        QTRY_COMPARE(columns().size(), 3);
        BoardColumn* col = columns().first();
        // Both rows use the third card, as start or as edge of the gap, so the test waits until
        // that card has a place.
        QTRY_VERIFY(test::boardCardRect(col, 2).isValid());
        const QRect card = test::boardCardRect(col, from);
        auto* delegate = static_cast<BoardCardDelegate*>(col->delegate());
        // The drag begins on the card's handle. moveToAnotherStage takes the card by its body
        // instead.
        const QPoint handle = delegate->handleRect(card).center();
        // For gap 0 the drop point is 4 pixels below the top of the first card. For other gaps it
        // is halfway between the centres of the neighbouring cards: with centres at 50 and 150, y
        // is 100.
        const QPoint end = gap == 0 ? test::boardCardRect(col, 0).topLeft() + QPoint(20, 4)
                                    : QPoint(20, (test::boardCardRect(col, gap - 1).center().y() +
                                                  test::boardCardRect(col, gap).center().y()) /
                                                     2);
        const int pipelineLoads = requestsTo("crm/pipeline/get");
        // The peer still holds the events of earlier tests and rows, so the wait below is for one
        // more than this count.
        const int peerEvents = m_peer.count("EVENT onStageItemIndexUpdated");
        test::dragBoardCard(col, handle, col, end);
        // The event reaches the real socket.io server with an acknowledgement request.
        QVERIFY(m_peer.waitFor("EVENT onStageItemIndexUpdated", peerEvents + 1));
        QString line;
        // The loop runs to the end and keeps the last match, which is the event of this drag and
        // not one from an earlier row.
        for (const QString& l : m_peer.lines)
            if (l.startsWith("EVENT onStageItemIndexUpdated")) line = l;
        QVERIFY2(line.contains(" ack "), qPrintable(line));
        // Everything after " ack " is the JSON array of the event's arguments, and the payload is
        // the first of them. The comparison is on the whole object, so an extra key would fail
        // too.
        const QJsonObject payload = QJsonDocument::fromJson(line.section(" ack ", 1).toUtf8()).array().at(0).toObject();
        QCOMPARE(payload, (QJsonObject{{"id", id}, {"oldIndex", from}, {"newIndex", gap}}));
        // No acknowledgement from this server: the board reloads after the wait, in the order the
        // server holds, and says the new order was not kept (it used to snap back in silence).
        QTRY_COMPARE(requestsTo("crm/pipeline/get"), pipelineLoads + 1);
        QTRY_COMPARE(c->stages.size(), 3);
        QTRY_COMPARE(toasts.messages().count(QStringLiteral("The new order of the leads was not saved")), 1);
        // The seeded order never changed on the server, so l-1 is first again for both rows,
        // whichever card was dragged.
        QCOMPARE(c->stages.at(0).stageItemLines.first().id.value_or(QString()), QStringLiteral("l-1"));
        // A reorder travels over the live channel alone; the REST update is for a change of stage.
        QCOMPARE(requestsTo("crm/lead/update"), 0);
    }

    // A server that keeps the new order and then acknowledges: the board reloads on the
    // acknowledgement, not after the wait (stretched here far past the test's patience).
    void reorderReloadsOnTheAcknowledgement() {
        // This second peer passes each event on as a POST to "/ack/" on the test's own HTTP
        // server. That puts the moment of the acknowledgement in the test's hands: it comes once
        // the held POST is answered.
        test::PeerServer acking{
            {QStringLiteral("--forward=") + m_server->baseUrl().toString() + QStringLiteral("/ack/")}};
        if (!acking.start()) QFAIL(qPrintable(acking.error()));
        // init connected the app to m_peer, so that channel is closed before the one to this peer
        // is opened.
        SocketService::closeSocket();
        test::openLiveChannel(acking.url(), QStringLiteral("tok-crm"));
        // A failed check inside a helper only leaves the helper. The test has to look for the
        // failure and stop by itself.
        if (QTest::currentTestFailed()) return;
        m_server->on("/ack/onStageItemIndexUpdated",
                     ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", true}})), "POST");
        CrmLandingController* c = openBoard();
        QVERIFY(c);
        QTRY_COMPARE(columns().size(), 3);
        BoardColumn* col = columns().first();
        QTRY_VERIFY(test::boardCardRect(col, 2).isValid());
        auto* delegate = static_cast<BoardCardDelegate*>(col->delegate());
        const QPoint handle = delegate->handleRect(test::boardCardRect(col, 0)).center();
        // Halfway between the second and third card, which is gap 2 for the first card.
        const QPoint end(20, (test::boardCardRect(col, 1).center().y() + test::boardCardRect(col, 2).center().y()) / 2);
        // Stretched only now, so that the board opened at the usual pace. From here on the wait
        // for an acknowledgement can't run out during the test, and a reload can only come from
        // the acknowledgement.
        timing::setScale(100);
        const int pipelineLoads = requestsTo("crm/pipeline/get");
        test::dragBoardCard(col, handle, col, end);
        // The event reached the server, which has not answered yet: nothing is reloaded.
        QTRY_COMPARE(m_server->requestsTo("/ack/onStageItemIndexUpdated").size(), qsizetype(1));
        QCOMPARE(m_server->requestsTo("/ack/onStageItemIndexUpdated").first().json().toObject(),
                 (QJsonObject{{"id", "l-1"}, {"oldIndex", 0}, {"newIndex", 2}}));
        // The event has arrived and is still unanswered. A board that reloaded right after sending
        // would already be one request ahead here.
        QCOMPARE(requestsTo("crm/pipeline/get"), pipelineLoads);
        m_server->releaseHeld();
        // The peer reports the forwarded event with the HTTP status, so the acknowledgement had
        // its answer before the reload is looked for.
        QVERIFY(acking.waitFor("FORWARDED onStageItemIndexUpdated 200", 1));
        QTRY_COMPARE(requestsTo("crm/pipeline/get"), pipelineLoads + 1);
        // Brought down again so that later waits in this process are short.
        timing::setScale(0.05);
        QTRY_COMPARE(c->stages.size(), 3);
        // The client is closed before its server stops, because "acking" ends with this test while
        // cleanup still follows.
        SocketService::closeSocket();
        acking.stop();
    }

    // Follows l-2 from "New" to "Won": drag, held request, busy columns, a refused second move,
    // then the answer and one reload. Three cases follow that must not move anything or must do
    // something else: a drop on the own column, an unknown stage and a plain tap.
    void moveToAnotherStage() {
        test::ToastRecorder toasts;
        CrmLandingController* c = openBoard();
        QVERIFY(c);
        QTRY_COMPARE(columns().size(), 3);
        shot("board");
        // Both pointers are taken before the drag. "source" is used again while the request is
        // held, to see that the same column object gave up the card.
        BoardColumn* source = columns().at(0);
        BoardColumn* target = columns().at(1);
        QTRY_VERIFY(test::boardCardRect(source, 1).isValid());
        // The answer is held: meanwhile both columns are busy and nothing is reloaded.
        m_server->on(
            kApi + "crm/lead/update",
            [this](const test::RecordedRequest& r) {
                const QJsonObject body = r.json().toObject();
                // The server's data change at once and only the answer waits. The checks on the
                // load count below make sure the board doesn't fetch this new state early.
                moveLeadOnServer(body.value("_id").toString(), body.value("parent").toString());
                return ScriptedAnswer::heldBack(ScriptedAnswer::json(ok(body)));
            },
            "PATCH");
        const int stageLoads = requestsTo("crm/pipeline/stages/get");
        // The height of the drop in the target column doesn't matter: the body names only the lead
        // and its new stage, and the lead comes back as the last one there.
        test::dragBoardCard(source, test::boardCardRect(source, 1).center() - QPoint(40, 0), target, QPoint(40, 20));
        QTRY_COMPARE(m_server->heldCount(), 1);
        const QJsonObject body = bodiesTo("crm/lead/update").last().json().toObject();
        QCOMPARE(body, (QJsonObject{{"_id", "l-2"}, {"parent", "s-2"}}));
        QCOMPARE(QJsonDocument::fromJson(bodiesTo("crm/lead/update").last().body).object().keys(),
                 (QStringList{"_id", "parent"}));
        // Source first, then target. These two ids mark the columns that are busy.
        QCOMPARE(c->changingStageIds.value(), (QStringList{"s-1", "s-2"}));
        QVERIFY(c->isChangingStage.value());
        QTRY_COMPARE(shownAll(page(), "columnBusy").size(), 2);
        // The source column took the card out in place (its model's removeRows): not rebuilt.
        QCOMPARE(columns().size(), 3);
        // Three cards less one. l-3 has moved up from index 2 to index 1 without any answer from
        // the server.
        QCOMPARE(source->model()->rowCount(), 2);
        QCOMPARE(source->model()->cards().at(1).id, QString("l-3"));
        shot("board_moving",
             test::Settle::AroundSpinners);  // the busy columns' spinners turn until the move is answered
        // A second move while the first is sent is refused.
        fire(c->onDragStageItemToStageHandler("s-1", 0, "s-3"));
        QCOMPARE(requestsTo("crm/lead/update"), 1);
        QVERIFY(toasts.messages().contains("Please Wait While We Save Changes"));
        QCOMPARE(requestsTo("crm/pipeline/stages/get"), stageLoads);
        QCOMPARE(m_server->releaseHeld(), 1);
        // One reload for the whole move, and only after the answer was released.
        QTRY_COMPARE(requestsTo("crm/pipeline/stages/get"), stageLoads + 1);
        QTRY_COMPARE(c->stages.size(), 3);
        QTRY_VERIFY(!c->isChangingStage.value());
        // Two seeded leads plus the moved one, which stands last because the server appended it.
        QCOMPARE(c->stages.at(1).stageItemLines.size(), 3);
        QCOMPARE(c->stages.at(1).stageItemLines.last().id.value_or(QString()), QString("l-2"));
        QTRY_COMPARE(columns().size(), 3);
        QCOMPARE(columns().at(1)->model()->rowCount(), 3);
        // The drag and drop shows no toast of its own.
        QVERIFY(!toasts.messages().contains("Lead Stage Updated"));
        // A drop on the card's own column sends nothing.
        BoardColumn* own = columns().at(0);
        QTRY_VERIFY(test::boardCardRect(own, 0).isValid());
        // Taken by the body and dropped on the second card of the same column. There is no new
        // stage, so the columns must not be marked busy either.
        test::dragBoardCard(own, test::boardCardRect(own, 0).center() - QPoint(40, 0), own,
                            test::boardCardRect(own, 1).center());
        QCOMPARE(requestsTo("crm/lead/update"), 1);
        QVERIFY(!c->isChangingStage.value());
        // A lead whose stage is none of the board's sends nothing either.
        test::await(c->onDragStageItemToStageHandler("s-gone", 0, "s-2"));
        QCOMPARE(requestsTo("crm/lead/update"), 1);
        // A tap on a card opens the lead's detail page with its id.
        QTRY_VERIFY(test::boardCardRect(columns().at(0), 0).isValid());
        QTest::mouseClick(columns().at(0)->list()->viewport(), Qt::LeftButton, {},
                          test::boardCardRect(columns().at(0), 0).center() - QPoint(40, 0));
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/lead-detail"));
        // The page's argument is a list with the lead's id as its one element.
        QCOMPARE(m_window.nav()->currentArguments(), QVariant(QVariantList{"l-1"}));
    }

    // The board in the dark theme at both sizes (looked at: text and cards on the dark ground).
    void darkBoard_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    void darkBoard() {
        QFETCH(QSize, size);
        auto* state = Registry::instance().find<UserstateController>();
        // getThemeStatus() is true in the light theme, so this toggles only when the dark one
        // isn't on yet. A toggle without the check could switch the wrong way.
        if (getThemeStatus()) state->toggleDarkMode();
        // The theme is shared by the whole process. The guard brings the light one back even when
        // a check below ends the test early; otherwise later tests and pictures would be dark.
        const auto light = qScopeGuard([state] {
            if (!getThemeStatus()) state->toggleDarkMode();
        });
        QVERIFY(!getThemeStatus());
        CrmLandingController* c = openBoard(size);
        QVERIFY(c);
        // Below a width of 768 the board shows one stage at a time; from there on it shows the
        // three side by side.
        QTRY_COMPARE(columns().size(), size.width() < 768 ? 1 : 3);
        QTRY_VERIFY(test::boardCardRect(columns().first(), 0).isValid());
        shot("board_dark");
    }

    // A column out of sight is reached by holding the card near the board's right edge.
    void dragScrollsToAColumnOutOfSight() {
        // Four empty stages join the seeded three, which makes the board wider than a 1366 pixel
        // window. They are stored before the board opens, so its first load brings all seven.
        QJsonArray stages = m_stages.value("p-1");
        for (int i = 4; i <= 7; ++i)
            stages.append(QJsonObject{{"_id", QStringLiteral("s-%1").arg(i)},
                                      {"parent", "p-1"},
                                      {"name", QStringLiteral("Extra %1").arg(i)},
                                      {"type", "Open"}});
        m_stages.insert("p-1", stages);
        CrmLandingController* c = openBoard({1366, 768}, 7);
        QVERIFY(c);
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(columns().size(), 7);
        BoardColumn* source = columns().first();
        BoardColumn* last = columns().last();
        QTRY_VERIFY(test::boardCardRect(source, 0).isValid());
        auto* board = shown<BoardView>(page(), "boardView");
        QScrollArea* scroll = board->findChild<QScrollArea*>();
        QCOMPARE(scroll->horizontalScrollBar()->value(), 0);
        // Guards the premise: if the last column could be seen from the start, the test would
        // prove nothing about scrolling.
        QVERIFY(last->mapTo(scroll->viewport(), QPoint(0, 0)).x() > scroll->viewport()->width());  // out of sight
        QWidget* vp = source->list()->viewport();
        const QPoint start = test::boardCardRect(source, 0).center() - QPoint(40, 0);
        QTest::mousePress(vp, Qt::LeftButton, {}, start);
        // A short first move, so that the drag is under way before the card jumps to the edge.
        QTest::mouseMove(vp, start + QPoint(0, 15));
        // The widget that got the press receives the rest of the gesture, so every point is given
        // in its coordinates. The way goes through global positions: 10 pixels from the board's
        // right edge and 200 down become a point far outside this column.
        const QPoint nearEdge =
            vp->mapFromGlobal(scroll->viewport()->mapToGlobal(QPoint(scroll->viewport()->width() - 10, 200)));
        QTest::mouseMove(vp, nearEdge);
        // The pointer stays where it is during this wait, so the bar can reach its end only if the
        // board scrolls by itself.
        QTRY_COMPARE(scroll->horizontalScrollBar()->value(), scroll->horizontalScrollBar()->maximum());
        // Worked out after the scrolling, since both this column and the last one have moved on
        // screen by then.
        const QPoint onLast = vp->mapFromGlobal(last->list()->viewport()->mapToGlobal(QPoint(40, 40)));
        QTest::mouseMove(vp, onLast);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, onLast);
        QTRY_COMPARE(requestsTo("crm/lead/update"), 1);
        QCOMPARE(bodiesTo("crm/lead/update").first().json().toObject(),
                 (QJsonObject{{"_id", "l-1"}, {"parent", "s-7"}}));
    }

    // The small layout: chips, one stage's cards and the "Change Stage" sheet.
    void changeStageSheet() {
        test::ToastRecorder toasts;
        CrmLandingController* c = openBoard({400, 800});
        QVERIFY(c);
        QTRY_COMPARE(shownAll(page(), "stageChip").size(), 3);
        QTRY_COMPARE(columns().size(), 1);
        BoardColumn* col = columns().first();
        QTRY_VERIFY(test::boardCardRect(col, 0).isValid());
        shot("board");
        auto* delegate = static_cast<crm_landing::StageItemDelegate*>(col->delegate());
        const QRect card = test::boardCardRect(col, 0);
        const QPoint stageButton = delegate->stageButtonRect(card).center();
        // The small layout offers no reordering: an empty handle rectangle leaves no spot to start
        // such a drag from. Each card has a stage button instead.
        QVERIFY(delegate->handleRect(card).isNull());
        QTest::mouseClick(col->list()->viewport(), Qt::LeftButton, {}, stageButton);
        QWidget* current = nullptr;
        // The assignment sits inside the retried condition, so each attempt looks again and the
        // pointer is set once the sheet is there.
        QTRY_VERIFY((current = shown(m_window.host(), "currentStage")) != nullptr);
        shot("change_stage");
        // Its own stage: the sheet stays and nothing is sent.
        click(current);
        QVERIFY(shown(m_window.host(), "currentStage"));
        QCOMPARE(requestsTo("crm/lead/update"), 0);
        // The lead's own stage is shown apart from the choices, so two of the three remain, and
        // the first of them is s-2.
        QTRY_COMPARE(shownAll(m_window.host(), "stageChoice").size(), 2);
        click(shownAll(m_window.host(), "stageChoice").first());
        QTRY_COMPARE(requestsTo("crm/lead/update"), 1);
        QCOMPARE(bodiesTo("crm/lead/update").first().json().toObject(),
                 (QJsonObject{{"_id", "l-1"}, {"parent", "s-2"}}));
        // Unlike the drag, the choice in the sheet does report its success with a toast.
        QTRY_VERIFY(toasts.messages().contains("Lead Stage Updated"));
        QTRY_COMPARE(c->stages.size(), 3);
        QTRY_COMPARE(c->stages.at(1).stageItemLines.size(), 3);
        // Another chip shows that stage's cards.
        QTRY_COMPARE(shownAll(page(), "stageChip").size(), 3);
        click(shownAll(page(), "stageChip").at(1));
        QTRY_COMPARE(c->selectedStageIndex.value(), 1);
        QTRY_COMPARE(columns().size(), 1);
        // "Won" now holds l-4, l-5 and the moved l-1. The chip changes the one column shown and is
        // checked by its cards.
        QTRY_COMPARE(columns().first()->model()->rowCount(), 3);
    }

    // A card's three round buttons call, mail and WhatsApp the lead's contact through the system's
    // link handler, on the board and on the small layout; a lead without a contact has them off (a
    // tap there opens nothing, not even the detail page).
    void cardButtonsReachTheContact_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("link");  // empty: the button is off
        QTest::newRow("board: call") << QSize(1366, 768) << 0 << 0 << "tel:9847012345";
        QTest::newRow("board: mail") << QSize(1366, 768) << 0 << 1 << "mailto:meera@example.com";
        // The link keeps its "text" parameter although there is nothing to put in it.
        QTest::newRow("board: whatsapp") << QSize(1366, 768) << 0 << 2 << "https://wa.me/9847012345?text=";
        // Row 1 is l-2, which has no contact.
        QTest::newRow("board: no contact") << QSize(1366, 768) << 1 << 0 << "";
        QTest::newRow("small: mail") << QSize(400, 800) << 0 << 1 << "mailto:meera@example.com";
    }
    void cardButtonsReachTheContact() {
        QFETCH(QSize, size);
        QFETCH(int, row);
        QFETCH(int, button);
        QFETCH(QString, link);
        // In place before the click, so the links are recorded here and nothing outside the test
        // is opened.
        test::RecordingOpener links;
        QVERIFY(openBoard(size));
        BoardColumn* col = nullptr;
        // The emptiness check runs first, so first() is not called on an empty list. The column is
        // assigned anew on each attempt and is the current one when the wait ends.
        QTRY_VERIFY(!columns().isEmpty() && test::boardCardRect(col = columns().first(), row).isValid());
        auto* delegate = static_cast<crm_landing::StageItemDelegate*>(col->delegate());
        const QRect card = test::boardCardRect(col, row);
        const bool hasContact = row == 0;
        // Asked for a card at the origin, so the button's rectangle is relative to the card. The
        // click below adds the card's own position to it.
        const QRect inCard = delegate->reachRect(QRect(QPoint(0, 0), card.size()), hasContact, button);
        QTest::mouseClick(col->list()->viewport(), Qt::LeftButton, {}, card.topLeft() + inCard.center());
        if (link.isEmpty()) {
            // Nothing happening can't be waited for. The queued events are worked off first;
            // otherwise the list might be empty only because the click had not been handled yet.
            QVERIFY(test::queuedEventsHandled());
            QVERIFY(links.links.isEmpty());
        } else {
            QTRY_COMPARE(links.links.size(), 1);
            QCOMPARE(links.links.first().toString(), link);
        }
        // Holds for all rows: a tap on a button, on or off, is not taken as a tap on the card.
        QCOMPARE(m_window.nav()->currentName(), QString("/crm-landing"));
    }

    // The dots of a stage column's header open the pipeline's stage editor.
    void headerDotsOpenTheStageEditor() {
        QVERIFY(openBoard());
        QWidget* dots = nullptr;
        QTRY_VERIFY((dots = shown(page(), "stageMore")) != nullptr);
        // One set of dots per stage column. Whichever is used, the editor opens for the pipeline
        // as a whole and loads all its stages.
        QCOMPARE(shownAll(page(), "stageMore").size(), 3);
        click(dots);
        QTRY_VERIFY(shown(m_window.host(), "stageManagerDialog"));
        // findIfRegistered only looks and creates nothing, so a result means that opening the
        // dialog registered the controller.
        auto* s = Registry::instance().findIfRegistered<PipelineStagesController>();
        QVERIFY(s);
        QTRY_COMPARE(s->stages.size(), 3);
    }

    // ---- the stage manager ---------------------------------------------------------------------------

    void stageKinds_data() {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << QStringList{} << "Please Add At Least One Open Stage";
        // "Closed Lost" is lacking as well, yet only the open stage is asked for: the kinds are
        // checked one after the other and the first gap is reported.
        QTest::newRow("won only") << QStringList{"Closed Won"} << "Please Add At Least One Open Stage";
        QTest::newRow("open and lost") << QStringList{"Open", "Closed Lost"}
                                       << "Please Add At Least One Closed Won Stage";
        QTest::newRow("open and won") << QStringList{"Open", "Closed Won"}
                                      << "Please Add At Least One Closed Lose Stage";
        // The order in the list doesn't matter. An empty message marks the row in which the save
        // must go through.
        QTest::newRow("every kind") << QStringList{"Closed Lost", "Open", "Closed Won"} << "";
    }
    void stageKinds() {
        QFETCH(QStringList, kinds);
        QFETCH(QString, message);
        test::ToastRecorder toasts;
        open({1366, 768});
        // The pipeline starts without stages here, so only the kinds of the data row count.
        m_server->on(kApi + "crm/pipeline/stages/get", ScriptedAnswer::json(ok(QJsonArray())), "GET");
        m_server->on(kApi + "crm/pipeline/stages/create", ScriptedAnswer::json(ok(QJsonArray())), "POST");
        PipelineStagesController* s = PipelineStagesController::fresh(&PipelineDialogsBinding::stageManager);
        PipeLineModel p;
        p.id = QStringLiteral("p-1");
        int saved = 0;
        s->addStageHandler(p, [&saved] { ++saved; });
        // The load has to end before stages are appended, or its answer could replace them.
        QTRY_VERIFY(!s->isLoading.value());
        for (const QString& kind : kinds) {
            crm_pipeline_model::StageModel st;
            st.name = kind + QStringLiteral(" stage");
            st.type = kind;
            s->stages.append(st);
        }
        const bool done = test::await(s->save());
        // The result, the request, the toast and the callback have to agree: a refused save
        // returns false, sends nothing, names the gap and doesn't run the callback.
        QCOMPARE(done, message.isEmpty());
        QCOMPARE(requestsTo("crm/pipeline/stages/create"), message.isEmpty() ? 1 : 0);
        if (!message.isEmpty()) QCOMPARE(toasts.messages().last(), message);
        QCOMPARE(saved, message.isEmpty() ? 1 : 0);
    }

    // One long pass through the manager: load, reorder, add, delete rule, request body, failed
    // save and cancel. The steps build on each other, so the order and number of stages at one
    // step are the start of the next.
    void stageManager() {
        test::ToastRecorder toasts;
        open({1366, 768});
        PipelineStagesController* s = PipelineStagesController::fresh(&PipelineDialogsBinding::stageManager);
        // Goes through the app's own parser, so the manager gets the model a real answer would
        // give. The first entry is p-1.
        const PipeLineModel p = pipeLineModelsFromJson(QJsonDocument(m_pipelines).toJson()).first();
        int saved = 0;
        s->addStageHandler(p, [&saved] { ++saved; });
        QTRY_VERIFY(shown(m_window.host(), "stageManagerDialog"));
        QTRY_COMPARE(s->stages.size(), 3);
        QTRY_COMPARE(shownAll(m_window.host(), "stageRow").size(), 3);
        shot("stage_manager");
        // First of three dragged by its handle below the third: 2, 3, 1.
        QWidget* handle = shown(shownAll(m_window.host(), "stageRow").at(0), "stageHandle");
        QWidget* third = shownAll(m_window.host(), "stageRow").at(2);
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(10, 10));
        // The handle got the press, so the target is expressed in its coordinates. 6 pixels below
        // the third row's lower edge means after the last row.
        const QPoint below = handle->mapFromGlobal(third->mapToGlobal(QPoint(20, third->height() + 6)));
        QTest::mouseMove(handle, below);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, below);
        // Waits for the moved stage at the end before the whole order is compared.
        QTRY_COMPARE(s->stages.at(2).name.value_or(QString()), QString("New"));
        QStringList names;
        for (const auto& st : s->stages) names << st.name.value_or(QString());
        QCOMPARE(names, (QStringList{"Won", "Lost", "New"}));
        // Adding: a kind is needed; then a new stage without id.
        s->stageNameController.setText(QStringLiteral("Demo"));
        // The name is filled in but no kind is chosen, so nothing is added and the error text is
        // set. The next call differs by the kind alone and succeeds.
        QVERIFY(!s->createStageHandler());
        QCOMPARE(s->addError.value(), QString("field required"));
        s->selectedType.set(QStringLiteral("Open"));
        QVERIFY(s->createStageHandler());
        QCOMPARE(s->stages.size(), 4);
        // Read after the stage was added: the colour choice stands at its default for the next
        // one.
        QCOMPARE(s->selectedColor.value(), QString("0xFF7c5ee9"));
        // Only a saved stage asks before it goes.
        QVERIFY(s->deleteAsks(0));
        QVERIFY(!s->deleteAsks(3));
        // Taken before the save and compared with the request later on, which shows that the rows
        // go out in the order on screen.
        const QJsonArray body =
            crm_pipeline_model::stagesBody(s->stages.value(), s->pipeline.value().id.value_or(QString()));
        QCOMPARE(body.size(), 4);
        for (const QJsonValue& v : body) {
            QCOMPARE(v.toObject().value("parent").toString(), QString("p-1"));
            // The leads are not sent along with their stages, even though "New" and "Won" were
            // loaded with some.
            QCOMPARE(v.toObject().value("stageItemLines").toArray(), QJsonArray());
        }
        // The new stage carries the key "_id" with a null value, which is different from leaving
        // the key out. Both checks are needed, as an absent key would read as null only by its
        // type test.
        QVERIFY(body.at(3).toObject().contains("_id"));
        QVERIFY(body.at(3).toObject().value("_id").isNull());
        // A save that fails: onSaved runs, the dialog stays. A second save while one runs is refused.
        m_server->on(
            kApi + "crm/pipeline/stages/create",
            ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "No"}}, 400)),
            "POST");
        // Started without waiting, because the held answer keeps this save running while the
        // second one is tried.
        fire(s->save());
        QTRY_COMPARE(m_server->heldCount(), 1);
        test::await(s->save());
        QVERIFY(toasts.messages().contains("Please Wait While We Save Changes"));
        QCOMPARE(requestsTo("crm/pipeline/stages/create"), 1);
        const QJsonArray sent = bodiesTo("crm/pipeline/stages/create").first().json().toArray();
        QCOMPARE(sent, body);
        m_server->releaseHeld();
        QTRY_VERIFY(!s->isSaving.value());
        // The callback has run twice by now although no save succeeded, so whoever opened the
        // manager must not take a call as proof that something was stored.
        QTRY_COMPARE(saved, 2);
        // Told by the REST client and the operation's own text, then the manager's "Stages Updating
        // Failed", after them; the manager stays open with the edits.
        const QStringList told = toasts.messages();
        QVERIFY(told.contains("STAGES Adding Failed"));
        QVERIFY(told.contains("Stages Updating Failed"));
        QVERIFY(told.indexOf("STAGES Adding Failed") < told.indexOf("Stages Updating Failed"));
        QVERIFY(!told.contains("Stages Updating Success"));
        // The three loaded stages and the added one are still there, so the user can try again.
        QCOMPARE(s->stages.size(), 4);
        QVERIFY(shown(m_window.host(), "stageManagerDialog"));
        // "Cancel" closes it and drops the controller: the next opening starts afresh.
        QTest::mouseClick(shown(m_window.host(), "stageManagerDialog")
                              ->findChild<QWidget*>("buttonBar")
                              ->findChildren<QAbstractButton*>()
                              .first(),
                          Qt::LeftButton);
        QTRY_VERIFY(!shown(m_window.host(), "stageManagerDialog"));
        QTRY_VERIFY(!Registry::instance().isRegistered<PipelineStagesController>());
    }

    // On a small window: the manager as a sheet; deleting a saved stage asks, an unsaved one goes at once.
    void stageManagerDeletes() {
        open({400, 800});
        PipelineStagesController* s = PipelineStagesController::fresh(&PipelineDialogsBinding::stageManager);
        // The empty callback is fine here, as this test never saves.
        s->addStageHandler(pipeLineModelsFromJson(QJsonDocument(m_pipelines).toJson()).first(), {});
        QTRY_COMPARE(shownAll(m_window.host(), "stageRow").size(), 3);
        // Without an id this stage counts as unsaved, so its row goes without a question.
        crm_pipeline_model::StageModel fresh;
        fresh.name = QStringLiteral("Demo");
        fresh.type = QStringLiteral("Open");
        s->stages.append(fresh);
        QTRY_COMPARE(shownAll(m_window.host(), "stageRow").size(), 4);
        shot("stage_manager");
        QWidget* lastRow = shownAll(m_window.host(), "stageRow").at(3);
        click(shown(lastRow, "deleteStage"));
        QTRY_COMPARE(s->stages.size(), 3);
        QVERIFY(!m_window.nav()->isDialogOnTop() || shown(m_window.host(), "stageManagerDialog"));
        QTRY_COMPARE(shownAll(m_window.host(), "stageRow").size(), 3);
        // The first row is "New", which came from the server and has an id.
        click(shown(shownAll(m_window.host(), "stageRow").at(0), "deleteStage"));
        QAbstractButton* no = nullptr;
        QAbstractButton* yes = nullptr;
        // Both buttons are searched by caption among the visible ones, and the search is repeated
        // until the question is up.
        QTRY_VERIFY([&] {
            for (QAbstractButton* b : m_window.host()->findChildren<QAbstractButton*>()) {
                if (!b->isVisible()) continue;
                if (b->text() == QLatin1String("No")) no = b;
                if (b->text() == QLatin1String("Yes")) yes = b;
            }
            return no && yes;
        }());
        QStringList texts;
        for (auto* l : m_window.host()->findChildren<QLabel*>())
            if (l->isVisible()) texts << l->text();
        QVERIFY2(texts.contains("Are sure want to delete stage ?"), qPrintable(texts.join('|')));
        // "No" leads back to the manager with the list unchanged, which the next attempt relies
        // on.
        click(no);
        QTRY_VERIFY(shown(m_window.host(), "stageManagerDialog"));
        QCOMPARE(s->stages.size(), 3);
        click(shown(shownAll(m_window.host(), "stageRow").at(0), "deleteStage"));
        // The pointer still refers to the button of the question just closed. Without the reset
        // the wait would end at once, even if the new question had not appeared yet.
        yes = nullptr;
        QTRY_VERIFY([&] {
            for (QAbstractButton* b : m_window.host()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QLatin1String("Yes")) yes = b;
            return yes != nullptr;
        }());
        click(yes);
        QTRY_COMPARE(s->stages.size(), 2);
        // "New" is gone and "Won" has moved up to the front.
        QCOMPARE(s->stages.at(0).name.value_or(QString()), QString("Won"));
        QCOMPARE(requestsTo("crm/pipeline/stages/create"), 0);  // nothing is sent before "Save"
        QTRY_VERIFY(shown(m_window.host(), "stageManagerDialog"));
    }

    // ---- pipelines ------------------------------------------------------------------------------------

    void pipelineForm() {
        open({1366, 768});
        m_server->on(kApi + "crm/pipeline/create", ScriptedAnswer::json(ok(QJsonObject{{"_id", "p-new"}})), "POST");
        CreatePipelineController* c = CreatePipelineController::fresh(&PipelineDialogsBinding::pipelineForm);
        int done = 0;
        c->addPipeLineHandler([&done] { ++done; });
        QTRY_VERIFY(shown(m_window.host(), "pipelineDialog"));
        // The role choices come from the server, so they have to be in before one is picked by
        // index.
        QTRY_COMPARE(c->roleOptions.size(), 2);
        c->nameController.setText(QStringLiteral("Rentals"));
        c->singularNameController.setText(QStringLiteral("Rental"));
        c->addPermissionHandler(c->roleOptions.at(0));
        c->addPermissionHandler(c->roleOptions.at(0));  // picked twice: one chip
        c->addPermissionHandler(c->roleOptions.at(1));
        QTRY_COMPARE(shownAll(m_window.host(), "roleChip").size(), 2);
        shot("pipeline_form");
        // A click on a chip takes the role away again. "Cashier" goes and r-1 stays, which is the
        // one role expected in the request.
        click(shownAll(m_window.host(), "roleChip").at(1));
        QTRY_COMPARE(c->selectedRoles.size(), 1);
        QVERIFY(test::await(c->createPipeLineHandler()));
        const QJsonObject body = bodiesTo("crm/pipeline/create").first().json().toObject();
        QCOMPARE(body.value("name").toString(), QString("Rentals"));
        QCOMPARE(body.value("singularName").toString(), QString("Rental"));
        // The plural name was never filled in and is sent as an empty text, not left out.
        QCOMPARE(body.value("pluralName").toString(), QString(""));
        // No icon was picked either, so the default key goes out.
        QCOMPARE(body.value("icon").toString(), QString("folder"));
        // The default of true is on purpose: if the key were absent, the value would read as true
        // and the check would fail.
        QCOMPARE(body.value("isLeadSourceRequired").toBool(true), false);
        QCOMPARE(body.value("allowedRoles").toArray().size(), 1);
        QCOMPARE(body.value("allowedRoles").toArray().at(0).toObject().value("_id").toString(), QString("r-1"));
        QCOMPARE(body.value("stageLines").toArray(), QJsonArray());
        QCOMPARE(done, 1);
        QTRY_VERIFY(!shown(m_window.host(), "pipelineDialog"));
        QVERIFY(!Registry::instance().isRegistered<CreatePipelineController>());
        // An edit keeps what it does not show, and an unknown icon key goes back as it was.
        CreatePipelineController* e = CreatePipelineController::fresh(&PipelineDialogsBinding::pipelineForm);
        m_server->on(kApi + "crm/pipeline/update", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        e->addPipeLineHandler({}, pipeLineModelsFromJson(QJsonDocument(m_pipelines).toJson()).at(1));
        // Handing over a pipeline is what turns the form into an edit. The save then goes to the
        // update route with the pipeline's id and not to the create route.
        QVERIFY(e->isEditMode.value());
        QVERIFY(test::await(e->createPipeLineHandler()));
        const QJsonObject edit = bodiesTo("crm/pipeline/update").first().json().toObject();
        QCOMPARE(edit.value("_id").toString(), QString("p-2"));
        QCOMPARE(edit.value("icon").toString(), QString("unknown"));
    }

    // Only "Cancel" leaves the form (Escape keeps it and its entries); a save still on its way when
    // the form was cancelled closes nothing else when its answer comes, and the opener still reloads.
    void pipelineFormLeft() {
        open({1366, 768});
        m_server->on(kApi + "crm/pipeline/create",
                     ScriptedAnswer::heldBack(ScriptedAnswer::json(ok(QJsonObject{{"_id", "p-new"}}))), "POST");
        // The page stack as it is without the form. The late answer must leave exactly this, with
        // no page or dialog closed in the form's place.
        const QStringList before = m_window.nav()->names();
        const int depth = m_window.nav()->depth();
        CreatePipelineController* c = CreatePipelineController::fresh(&PipelineDialogsBinding::pipelineForm);
        int done = 0;
        c->addPipeLineHandler([&done] { ++done; });
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(m_window.host(), "pipelineDialog")) != nullptr);
        // Typed through the real field, so the Escape below has an entry it could lose and the
        // binding to the controller is tested on the way.
        QTest::keyClicks(shown<QWidget>(dialog, "pipelineName")->findChild<QLineEdit*>(), QStringLiteral("Rentals"));
        QCOMPARE(c->nameController.text.value(), QString("Rentals"));
        QTest::keyClick(shown(dialog, "pipelineName")->findChild<QLineEdit*>(), Qt::Key_Escape);
        QVERIFY(shown(m_window.host(), "pipelineDialog"));
        // The answer is held back, so the save is still open when the form is cancelled.
        fire(c->createPipeLineHandler());
        QTRY_COMPARE(m_server->heldCount(), 1);
        QAbstractButton* cancel = nullptr;
        for (QAbstractButton* b : dialog->findChild<QWidget*>("buttonBar")->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Cancel")) cancel = b;
        QVERIFY(cancel);
        click(cancel);
        QTRY_VERIFY(!shown(m_window.host(), "pipelineDialog"));
        // The controller is already gone while its request is still on the way. What follows the
        // answer can't depend on the form being there.
        QTRY_VERIFY(!Registry::instance().isRegistered<CreatePipelineController>());
        QCOMPARE(m_window.nav()->depth(), depth);
        QCOMPARE(m_server->releaseHeld(), 1);
        // The pipeline was created on the server, so the opener's callback has to run for its list
        // to show it.
        QTRY_COMPARE(done, 1);
        QCOMPARE(m_window.nav()->names(), before);
        QCOMPARE(m_window.nav()->depth(), depth);
    }

    // The settings section's "Pipelines" tile opens the pipelines page; back from it, the home
    // reloads its pipelines even when nothing changed there.
    void settingsTileReloadsPipelines() {
        CrmLandingController* c = openBoard();
        QVERIFY(c);
        // Section 4 is the settings section, chosen through the controller here; another test
        // clicks its menu entry.
        c->selectSection(4);
        QWidget* tile = nullptr;
        QTRY_VERIFY((tile = shown(page(), "pipelinesTile")) != nullptr);
        const int loads = requestsTo("crm/pipeline/get");
        click(tile);
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/crm-pipelines-settings"));
        QTRY_COMPARE(requestsTo("crm/pipeline/get"), loads + 1);  // the page's own load
        click(shown(page(), "back"));
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/crm-landing"));
        QTRY_COMPARE(requestsTo("crm/pipeline/get"), loads + 2);
        // The home's reload asks for active pipelines only. That tells it apart from the settings
        // page's own load, which has no such filter.
        QCOMPARE(bodiesTo("crm/pipeline/get").last().query.queryItemValue("isActive"), QString("true"));
    }

    // A row's "Action" menu opens the stage manager of that pipeline.
    void pipelineRowActions() {
        open({1366, 768});
        auto t = m_window.nav()->pushNamed(QStringLiteral("/crm-pipelines-settings"));
        Q_UNUSED(t);
        CrmPipelinesSettingsController* c = nullptr;
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<CrmPipelinesSettingsController>()) != nullptr);
        auto* list = shown<ListGrid>(page(), "PipelineTable");
        QTRY_VERIFY(list && list->grid() && list->grid()->shown()->rowCount() == 2);
        QTableView* view = nullptr;
        // The position counts over all columns of the table, and each pane is asked about the same
        // number.
        const int actionColumn = columnIndex(c->grid.tableColumns, QStringLiteral("action"));
        // The grid shows its columns spread over panes. The search takes the visible pane in which
        // the action column is neither hidden nor of zero width, since a click in another one
        // would miss the button.
        for (int pane = 0; pane < 3 && !view; ++pane) {
            QTableView* v = list->grid()->view(DataGrid::Pane(pane));
            if (v && v->isVisible() && !v->isColumnHidden(actionColumn) && v->columnWidth(actionColumn) > 0) view = v;
        }
        QVERIFY(view);
        // Row 0 is p-1, the pipeline the manager is expected to open with.
        const QRect cell = view->visualRect(view->model()->index(0, actionColumn));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = m_window.host()->findChild<QMenu*>("pipelineActionMenu")) != nullptr);
        QStringList captions;
        for (QAction* a : menu->actions()) captions << a->text();
        QCOMPARE(captions, (QStringList{"Edit", "Manage Stages"}));
        // Triggered without the mouse, so the result doesn't depend on where the menu appeared.
        menu->actions().at(1)->trigger();
        QTRY_VERIFY(shown(m_window.host(), "stageManagerDialog"));
        auto* stages = Registry::instance().findIfRegistered<PipelineStagesController>();
        QVERIFY(stages);
        QCOMPARE(stages->pipeline.value().id.value_or(QString()), QString("p-1"));
        QTRY_COMPARE(stages->stages.size(), 3);
    }

    void pipelinesList_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    void pipelinesList() {
        QFETCH(QSize, size);
        // The same width decides between cards and table as on the board.
        const bool small = size.width() < 768;
        open(size);
        // Captured by reference and read at each request, so the test can turn the server from
        // accepting to refusing midway without replacing the route.
        int refuse = 0;
        m_server->on(
            kApi + "crm/pipeline/update",
            [&refuse](const test::RecordedRequest&) {
                return refuse ? ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Refused"}}, 400)
                              : ScriptedAnswer::json(ok(QJsonObject()));
            },
            "PATCH");
        auto t = m_window.nav()->pushNamed(QStringLiteral("/crm-pipelines-settings"));
        Q_UNUSED(t);
        CrmPipelinesSettingsController* c = nullptr;
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<CrmPipelinesSettingsController>()) != nullptr);
        QTRY_COMPARE(c->pipelines.size(), 2);
        // This page sends no filter, since it has to list inactive pipelines too. That is why two
        // arrive here and one on the home.
        QCOMPARE(bodiesTo("crm/pipeline/get").first().query.queryItemValue("isActive"), QString());
        if (small) {
            QTRY_COMPARE(shownAll(page(), "pipelineCard").size(), 2);
            // A missing plural or singular name reads as empty on its card.
            QStringList texts;
            for (auto* l : shownAll<QLabel>(shownAll(page(), "pipelineCard").at(1), QString())) texts << l->text();
            QVERIFY2(texts.contains("Singular Name: ") && texts.contains("Plural Name: "), qPrintable(texts.join('|')));
        } else {
            auto* list = shown<ListGrid>(page(), "PipelineTable");
            QTRY_VERIFY(list && list->grid() && list->grid()->shown()->rowCount() == 2);
            QAbstractItemModel* rows = list->grid()->shown();
            const int plural = columnIndex(c->grid.tableColumns, QStringLiteral("pluralName"));
            // In the table an absent plural name reads "N/A", unlike on the small layout's card.
            QCOMPARE(rows->data(rows->index(1, plural)).toString(), QString("N/A"));
            QCOMPARE(rows->data(rows->index(0, plural)).toString(), QString("Deals"));
        }
        QCOMPARE(c->totalDocs.value(), 2);
        QCOMPARE(c->totalPages.value(), 1);
        shot("pipelines");
        // The second pipeline has no "isActive": switched, it is sent as true.
        QVERIFY(test::await(c->statusChangeHandler("p-2")));
        QCOMPARE(bodiesTo("crm/pipeline/update").last().json().toObject().value("isActive"), QJsonValue(true));
        // An accepted change is followed by a fresh load of the list: one at opening and one now.
        QTRY_COMPARE(requestsTo("crm/pipeline/get"), 2);
        // Refused: the switch goes back to what the server holds.
        refuse = 1;
        QVERIFY(!test::await(c->statusChangeHandler("p-1")));
        // p-1 is active, so the request asked for false. The refusal then has to leave the list at
        // true.
        QCOMPARE(bodiesTo("crm/pipeline/update").last().json().toObject().value("isActive"), QJsonValue(false));
        QCOMPARE(c->pipelineById("p-1").isActive.value_or(false), true);
    }

    // ---- the pipeline's field editor ---------------------------------------------------------------------

    void fieldEditor_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    void fieldEditor() {
        QFETCH(QSize, size);
        test::ToastRecorder toasts;
        open(size);
        m_server->on(
            kApi + "settings/custom-field/get",
            [](const test::RecordedRequest& r) {
                // Fields belong to a kind of record named by "ref". Other kinds get an empty list,
                // so a request with the wrong name would leave the editor without fields.
                if (r.query.queryItemValue("ref") != "crmPipeline") return ScriptedAnswer::json(ok(QJsonArray()));
                return ScriptedAnswer::json(ok(QJsonArray{
                    QJsonObject{{"_id", "f-1"}, {"title", "Budget"}, {"type", "number"}, {"isRequired", true}},
                    QJsonObject{{"_id", "f-2"}, {"title", "Source"}, {"type", "select"}},
                    QJsonObject{{"_id", "f-3"}, {"title", "Notes"}, {"type", "text"}},
                    QJsonObject{{"_id", "f-4"}, {"title", "Remarks"}, {"type", "textarea"}}}));
            },
            "GET");
        m_server->on(kApi + "crm/pipeline/field/update", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        // A copy for this test's model; the server's own list stays as seeded.
        QJsonObject pipeline = m_pipelines.at(0).toObject();
        // The pipeline holds an older copy of f-1, and a field the settings no longer know.
        pipeline.insert("generalFormLines",
                        QJsonArray{QJsonObject{{"_id", "f-1"}, {"title", "Old Budget"}, {"type", "number"}}});
        pipeline.insert("additionalFormLines",
                        QJsonArray{QJsonObject{{"_id", "f-9"}, {"title", "Gone"}, {"type", "text"}}});
        PipelineCustomizeFieldController* c =
            PipelineCustomizeFieldController::fresh(&PipelineFieldEditorBinding::pipelineFields);
        fire(c->customizeFieldsHandler(pipeLineModelsFromJson(QJsonDocument(QJsonArray{pipeline}).toJson()).first()));
        QWidget* editor = nullptr;
        QTRY_VERIFY((editor = shown(m_window.host(), "pipelineFieldEditor")) != nullptr);
        const auto ids = [](const RxList<CustomFieldWidgetModel>& list) {
            QStringList out;
            for (const auto& f : list) out << f.id.value_or(QString());
            return out;
        };
        // The unused list is the settings' fields less those the pipeline already holds: f-1 is
        // taken out by its id although its title differs.
        QCOMPARE(ids(c->unusedFields), (QStringList{"f-2", "f-3", "f-4"}));
        BoardColumn* general = shown<BoardColumn>(editor, "fieldColumn0");
        BoardColumn* unused = shown<BoardColumn>(editor, "fieldColumn2");
        QVERIFY(general && unused);
        QCOMPARE(general->model()->rowCount(), 3);  // the two fixed rows, then the field
        QCOMPARE(general->model()->index(0).data(BoardItemModel::CardRole).toMap().value("title").toString(),
                 QString("Deal Name"));
        QCOMPARE(general->model()->index(1).data(BoardItemModel::CardRole).toMap().value("title").toString(),
                 QString("Stage"));
        // "Notes" dragged from the unused list onto the general group: appended at its end.
        QTRY_VERIFY(test::boardCardRect(unused, 1).isValid() && test::boardCardRect(general, 0).isValid());
        test::dragBoardCard(unused, test::boardCardRect(unused, 1).center(), general,
                            test::boardCardRect(general, 0).center());
        // Dropped on the first fixed row, the field still lands behind f-1. The fixed rows keep
        // their places at the top.
        QTRY_COMPARE(ids(c->generalFormLines), (QStringList{"f-1", "f-3"}));
        QCOMPARE(ids(c->unusedFields), (QStringList{"f-2", "f-4"}));
        shot("field_editor");
        // The first field one row down by its handle: second.
        QTRY_COMPARE(general->model()->rowCount(), 4);
        QTRY_VERIFY(test::boardCardRect(general, 3).isValid());
        // With two fixed rows on top, card 2 is f-1 and card 3 is f-3. The handle is asked for
        // together with the row's index, because fixed rows have none.
        const QPoint handle =
            general->delegate()->handleRect(test::boardCardRect(general, 2), general->model()->index(2)).center();
        // Close to the lower edge of the last row, so the drop counts as behind it.
        const QPoint below = QPoint(30, test::boardCardRect(general, 3).bottom() - 2);
        test::dragBoardCard(general, handle, general, below);
        QTRY_COMPARE(ids(c->generalFormLines), (QStringList{"f-3", "f-1"}));
        // Drops among the fixed rows, or past the last field, change nothing.
        c->moveField(true, 3, 0);
        // The rows are counted with the fixed ones: 3 and 2 are the two fields, 0 and 1 the fixed
        // rows they must not displace.
        c->moveField(true, 2, 1);
        c->moveField(false, 0, 2);
        QCOMPARE(ids(c->generalFormLines), (QStringList{"f-3", "f-1"}));
        QCOMPARE(ids(c->additionalFormLines), (QStringList{"f-9"}));
        // A fixed row has no handle.
        QVERIFY(general->delegate()->handleRect(test::boardCardRect(general, 0), general->model()->index(0)).isNull());
        // "×" of "Notes" sends it to the end of the unused list.
        QTRY_VERIFY(test::boardCardRect(general, 2).isValid());
        // After the reorder f-3 is the first field and sits in row 2, below the fixed rows.
        const QRect notes = test::boardCardRect(general, 2);
        QTest::mouseClick(general->list()->viewport(), Qt::LeftButton, {},
                          QPoint(notes.right() - 16, notes.center().y()));
        // The field joins at the end, after f-4, and not at its former place between f-2 and f-4.
        QTRY_COMPARE(ids(c->unusedFields), (QStringList{"f-2", "f-4", "f-3"}));
        QCOMPARE(ids(c->generalFormLines), (QStringList{"f-1"}));
        QVERIFY(test::await(c->saveHandler()));
        const QJsonObject body = bodiesTo("crm/pipeline/field/update").first().json().toObject();
        QCOMPARE(body.keys(), (QStringList{"additionalFormLines", "generalFormLines", "parentId"}));
        QCOMPARE(body.value("parentId").toString(), QString("p-1"));
        // The two fixed rows are not part of the request; only real fields are sent.
        QCOMPARE(body.value("generalFormLines").toArray().size(), 1);
        // The pipeline's own copy is kept and sent, with its old title, not the newer "Budget"
        // from the settings. In the same way f-9 survives although the settings no longer list it.
        QCOMPARE(body.value("generalFormLines").toArray().at(0).toObject().value("title").toString(),
                 QString("Old Budget"));
        QCOMPARE(body.value("additionalFormLines").toArray().at(0).toObject().value("_id").toString(), QString("f-9"));
        QVERIFY(toasts.messages().contains("Success"));
        QTRY_VERIFY(!shown(m_window.host(), "pipelineFieldEditor"));
        QVERIFY(!Registry::instance().isRegistered<PipelineCustomizeFieldController>());
    }

    // ---- speed -------------------------------------------------------------------------------------

    void bigBoardBuildsQuickly() {
        // The board is opened with its usual data first, so the measurement below covers building
        // the columns and not the start of the page.
        CrmLandingController* c = openBoard();
        QVERIFY(c);
        if (QTest::currentTestFailed()) return;
        // Made in memory, without the server, so no network or parsing time gets into the figure.
        // 20 stages of 200 make 4000 leads.
        QList<crm_pipeline_model::StageModel> stages;
        for (int s = 0; s < 20; ++s) {
            crm_pipeline_model::StageModel st;
            st.id = QStringLiteral("big-%1").arg(s);
            st.name = QStringLiteral("Stage %1").arg(s + 1);
            st.type = QStringLiteral("Open");
            for (int l = 0; l < 200; ++l) {
                StageItemModel lead;
                // Stage and lead number together keep the ids distinct across the board.
                lead.id = QStringLiteral("lead-%1-%2").arg(s).arg(l);
                lead.name = QStringLiteral("Lead %1").arg(l);
                st.stageItemLines << lead;
            }
            stages << st;
        }
        const qint64 ms = test::boardBuildMs(c, stages, page(), 20);
        if (QTest::currentTestFailed()) return;
        KEMORA_BENCH_ROW("crm board 20 stages x 200 leads built", double(ms), 500.0, "ms");
        // The last column has to hold all its leads, so the time was not reached by filling only
        // part of the board.
        QCOMPARE(columns().at(19)->model()->rowCount(), 200);
    }
};

KEMORA_TEST_MAIN(TestCrmHome)
}  // namespace tst_crm_home
#include "tst_crm_home.moc"
