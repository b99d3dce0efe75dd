// The lead sources page against a loopback server: what a switch sends (on: appended at the end;
// off: that "_id" taken out; an entry the catalogue lacks kept), switches that wait for the CRM
// settings, quick switches sent one after the other in order, a refusal taking its change back;
// the page opened from the CRM home's "Lead Source" tile, its grid and a switch clicked in it;
// PNGs at 1366 × 768 and 400 × 800.
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/lead_source/controllers/lead_source_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/drop_downs.h"
#include "tests/app/modules/crm/kit/crm_window_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/service_answer.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTableView>
#include <QTest>

namespace tst_crm_lead_sources {

using namespace kemora;
using test::click;
using test::ScriptedAnswer;
using test::shown;

namespace {

// Prefix of the paths that are both scripted on the server and looked up among its recorded
// requests, so the two sides match.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// Builds one catalogue or settings entry as the server sends it. "logo" is null in each of them,
// and "description" is null when described is false; both keys stay present, because the page's
// "N/A" cells and the keys of an update are checked against them.
QJsonObject source(const QString& id, const QString& title, bool described = true) {
    return {{"_id", id},
            {"title", title},
            {"description", described ? QJsonValue("About " + title) : QJsonValue()},
            {"logo", QJsonValue()}};
}

// Keeps the order of the list, since the tests compare positions too. An entry without "_id" gives
// an empty string instead of being skipped, so it shows up as a mismatch.
QStringList idsOf(const QJsonArray& list) {
    QStringList out;
    for (const QJsonValue& v : list) out << v.toObject().value("_id").toString();
    return out;
}

}  // namespace

// The scripted server keeps its state in m_settings: a read of the settings answers with it and an
// accepted update writes to it. Each test therefore plays against a server that remembers earlier
// switches, and init() puts the state back before the next test or data row.
class TestCrmLeadSources : public QObject, test::crm::WindowFixture {
    Q_OBJECT
    QJsonObject m_settings;
    // Read when an update arrives, not when the answer is scripted, so a test can turn refusals on
    // halfway through.
    bool m_refuse = false;

    // Asks the server anew on each call, which lets QTRY_COMPARE poll the count.
    QList<test::RecordedRequest> updates() const { return m_server->requestsTo(kApi + "crm/settings/update"); }
    // Null until the page has registered its controller.
    LeadSourceController* controller() const { return Registry::instance().findIfRegistered<LeadSourceController>(); }
    void shot(const QString& name) { test::saveSettled(m_window.host(), QStringLiteral("crm_") + name); }
    // Returns once the three catalogue entries are in; the settings may still be loading. The
    // checks sit in lambdas because QVERIFY returns without a value, which a function returning a
    // pointer can't do. A failed check leaves only its lambda, so callers must test the returned
    // pointer.
    LeadSourceController* openPage(QSize size) {
        [&] { QVERIFY(m_window.open(QStringLiteral("Home"), size, &AppPages::table())); }();
        fire(m_window.nav()->pushNamed(QStringLiteral("/lead-source")));
        [&] { QTRY_VERIFY(controller() && controller()->leadSources.size() == 3); }();
        return controller();
    }

private Q_SLOTS:
    void init() {
        beginCrm();
        m_refuse = false;
        // "ls-x" is active but no longer in the catalogue.
        m_settings = QJsonObject{{"_id", "set-1"},
                                 {"leadSources", QJsonArray{source("ls-a", "Walk-in"), source("ls-x", "Old fair")}}};
        m_server->on(kApi + "crm/settings/lead-sources",
                     ScriptedAnswer::json(ok(QJsonArray{source("ls-a", "Walk-in"), source("ls-b", "Website", false),
                                                        source("ls-c", "Referral")})),
                     "GET");
        // A callback rather than a fixed answer: it reads m_settings at the time of the request,
        // so a test may change the settings after init() and before the page opens.
        m_server->on(
            kApi + "crm/settings/get",
            [this](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(m_settings)); }, "GET");
        m_server->on(
            kApi + "crm/settings/update",
            [this](const test::RecordedRequest& r) {
                // Returns before the insert, so a refused update leaves the stored list as it was.
                if (m_refuse) return ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Not allowed"}});
                // The list sent replaces the stored one whole; an entry the client leaves out is
                // lost. That is why "ls-x" has to be sent back with each change.
                m_settings.insert("leadSources", r.json().toObject().value("leadSources"));
                return ScriptedAnswer::json(ok(m_settings));
            },
            "PATCH");
        test::adminSession();
    }
    void cleanup() { endCrm(); }

    void switching_data() {
        QTest::addColumn<bool>("withList");  // the settings hold a lead-source list
        QTest::addColumn<QString>("switched");
        QTest::addColumn<QStringList>("sent");
        // Traced: the settings hold ls-a, ls-x; switching ls-b on gives ls-a, ls-x, ls-b.
        QTest::newRow("on: appended at the end") << true << "ls-b" << QStringList{"ls-a", "ls-x", "ls-b"};
        QTest::newRow("off: that id only, the unknown entry kept") << true << "ls-a" << QStringList{"ls-x"};
        QTest::newRow("settings without a list: one entry") << false << "ls-c" << QStringList{"ls-c"};
    }
    void switching() {
        QFETCH(bool, withList);
        QFETCH(QString, switched);
        QFETCH(QStringList, sent);
        // Has to come before openPage(), which sets off the request for the settings.
        if (!withList) m_settings.remove("leadSources");
        LeadSourceController* c = openPage({1366, 768});
        QVERIFY(c);
        // A switch made before this point would send nothing, and the wait for one update would
        // time out.
        QTRY_VERIFY(c->settingsLoaded.value());
        for (const LeadSourceModel& s : c->leadSources)
            if (s.id == switched) c->statusChangeHandler(s);
        QTRY_COMPARE(updates().size(), 1);
        const QJsonObject body = updates().first().json().toObject();
        QCOMPARE(body.value("type").toString(), QString("leadSources"));
        QCOMPARE(idsOf(body.value("leadSources").toArray()), sent);
        // QJsonObject returns its keys sorted, so the order of sending plays no part. The null
        // "logo" must still be there as a key. In the "off" row the last entry is the kept ls-x,
        // in the others the one just added.
        QCOMPARE(body.value("leadSources").toArray().last().toObject().keys(),
                 (QStringList{"_id", "description", "logo", "title"}));
        // The request is recorded before its answer is handled; only after this wait does
        // isActive() show the state the answer left.
        QTRY_VERIFY(!c->isUpdating.value());
        QCOMPARE(c->isActive(switched), sent.contains(switched));
    }

    // Before the settings have loaded the switches are off and send nothing.
    void switchesWaitForTheSettings() {
        m_server->on(kApi + "crm/settings/get", ScriptedAnswer::json(QJsonObject{{"success", false}}), "GET");
        LeadSourceController* c = openPage({400, 800});
        QVERIFY(c);
        // Without this wait the test could pass merely because the settings had not been asked for
        // yet.
        QTRY_VERIFY(!m_server->requestsTo(kApi + "crm/settings/get").isEmpty());
        QTRY_VERIFY(shown<CustomToggleButtonV2>(m_window.nav()->currentWidget(), "leadSourceSwitch"));
        auto* toggle = shown<CustomToggleButtonV2>(m_window.nav()->currentWidget(), "leadSourceSwitch");
        QVERIFY(!toggle->isEnabled());
        // Called directly, past the disabled toggle, to check that the controller holds back by
        // itself.
        c->statusChangeHandler(c->leadSources.at(1));
        QVERIFY(test::queuedEventsHandled());
        QVERIFY(updates().isEmpty());
        QVERIFY(!c->settingsLoaded.value());
    }

    // Two quick switches: two requests, the second after the first is answered and built on it;
    // a refused one takes its change back and keeps the rest.
    void quickSwitchesAndARefusal() {
        test::ToastRecorder toasts;
        LeadSourceController* c = openPage({1366, 768});
        QVERIFY(c);
        QTRY_VERIFY(c->settingsLoaded.value());
        c->statusChangeHandler(c->leadSources.at(1));  // ls-b on
        c->statusChangeHandler(c->leadSources.at(2));  // ls-c on, while the first is on its way
        // No event loop has run since the two calls, so this is the local state, changed ahead of
        // any answer.
        QVERIFY(c->isActive("ls-b") && c->isActive("ls-c"));
        QTRY_COMPARE(updates().size(), 2);
        QCOMPARE(idsOf(updates().at(0).json().toObject().value("leadSources").toArray()),
                 (QStringList{"ls-a", "ls-x", "ls-b"}));
        // ls-b must be in the second list too: the update replaces the whole list, and without it
        // the first switch would be undone.
        QCOMPARE(idsOf(updates().at(1).json().toObject().value("leadSources").toArray()),
                 (QStringList{"ls-a", "ls-x", "ls-b", "ls-c"}));
        // With nothing left on its way, the refusal below can only meet the third switch.
        QTRY_VERIFY(!c->isUpdating.value());
        m_refuse = true;
        c->statusChangeHandler(c->leadSources.at(0));  // ls-a off: refused
        // Off at once, then on again after the refusal has been handled.
        QVERIFY(!c->isActive("ls-a"));
        QTRY_COMPARE(updates().size(), 3);
        QTRY_VERIFY(!c->isUpdating.value());
        QVERIFY(c->isActive("ls-a"));
        QStringList kept;
        for (const LeadSourceModel& s : c->crmSettings.value().leadSources) kept << s.id.value_or(QString());
        // ls-a is back in its first place, not appended at the end as a fresh switch would be.
        QCOMPARE(kept, (QStringList{"ls-a", "ls-x", "ls-b", "ls-c"}));
        // The server's reason, not the operation's own text beside it.
        QVERIFY(toasts.messages().contains("Not allowed"));
        QVERIFY(!toasts.messages().contains("Settings Field Update Failed"));
    }

    // The page from the CRM home's "Lead Source" tile; a click on a row's switch turns it.
    void pageFromTheCrmHome() {
        m_server->on(kApi + "crm/dashboard/get", ScriptedAnswer::json(ok(QJsonObject())), "GET");
        m_server->on(kApi + "crm/contact/get", ScriptedAnswer::json(ok(QJsonObject{{"docs", QJsonArray()}})), "GET");
        m_server->on(kApi + "user-role/all", ScriptedAnswer::json(ok(QJsonArray())), "GET");
        m_server->on(kApi + "crm/pipeline/get", ScriptedAnswer::json(ok(QJsonArray())), "GET");
        QVERIFY(m_window.open(QStringLiteral("Home"), {1366, 768}, &AppPages::table()));
        fire(m_window.nav()->pushNamed(QStringLiteral("/crm-landing")));
        CrmLandingController* home = nullptr;
        // The assignment is inside the condition, so the lookup is repeated at each poll until it
        // finds something.
        QTRY_VERIFY((home = Registry::instance().findIfRegistered<CrmLandingController>()) != nullptr);
        home->selectSection(4);
        QWidget* tile = nullptr;
        QTRY_VERIFY((tile = shown(m_window.nav()->currentWidget(), "leadSourceTile")) != nullptr);
        click(tile);
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/lead-source"));
        LeadSourceController* c = nullptr;
        // Both loads are needed: the catalogue fills the rows, the settings let the switch act.
        QTRY_VERIFY((c = controller()) != nullptr && c->leadSources.size() == 3 && c->settingsLoaded.value());
        ListGrid* list = nullptr;
        QTRY_VERIFY((list = shown<ListGrid>(m_window.nav()->currentWidget(), "LeadSourceTable")) && list->grid() &&
                    list->grid()->shown()->rowCount() == 3);
        QAbstractItemModel* rows = list->grid()->shown();
        const QList<GridColumn>& cols = list->grid()->shown()->columns();
        // Row 1 is ls-b, the source made without a description.
        QCOMPARE(rows->data(rows->index(1, columnIndex(cols, "description"))).toString(), QString("N/A"));
        QCOMPARE(rows->data(rows->index(1, columnIndex(cols, "logo"))).toString(), QString("N/A"));
        // The serial number counts from 1, so row index 2 shows "3".
        QCOMPARE(rows->data(rows->index(2, columnIndex(cols, "sn"))).toString(), QString("3"));
        QCOMPARE(c->to.value(), 3);
        QCOMPARE(c->totalDocs.value(), 3);
        shot("lead_sources");
        const int status = columnIndex(cols, "isActive");
        QTableView* view = nullptr;
        // The grid spreads its columns over three views. The one to click is where the status
        // column is neither hidden nor of zero width.
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
            if (QTableView* v = list->grid()->view(pane); v && !v->isColumnHidden(status) && v->columnWidth(status) > 0)
                view = v;
        QVERIFY(view);
        const QRect cell = view->visualRect(rows->index(1, status));
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(updates().size(), 1);
        QCOMPARE(idsOf(updates().first().json().toObject().value("leadSources").toArray()),
                 (QStringList{"ls-a", "ls-x", "ls-b"}));
    }

    // The small layout: one card per source, the switches on for the active ones once loaded.
    void smallCards() {
        LeadSourceController* c = openPage({400, 800});
        QVERIFY(c);
        QTRY_VERIFY(c->settingsLoaded.value());
        QList<CustomToggleButtonV2*> switches;
        QTRY_VERIFY([&] {
            // The condition runs again at each poll; without the clear, switches found earlier
            // would be counted twice.
            switches.clear();
            for (auto* t : m_window.nav()->currentWidget()->findChildren<CustomToggleButtonV2*>("leadSourceSwitch"))
                if (t->isVisible() && t->isEnabled()) switches << t;
            return switches.size() == 3;
        }());
        // ls-a is in the settings and ls-b is not. The unknown ls-x gets no card, hence three
        // switches.
        QVERIFY(switches.at(0)->switchControl()->isChecked());
        QVERIFY(!switches.at(1)->switchControl()->isChecked());
        shot("lead_sources");
    }
};

KEMORA_TEST_MAIN(TestCrmLeadSources)
}  // namespace tst_crm_lead_sources
#include "tst_crm_lead_sources.moc"
