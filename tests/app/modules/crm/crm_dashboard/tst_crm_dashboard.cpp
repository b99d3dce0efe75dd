// The CRM dashboard: the pie's slices and legend for a table of counts (and the HRM instance), the
// figures read from the answer (a missing count as 0, the pie's total as the sum), the page's cards,
// recent contacts and "Strength" in a real window, "View All" switching the CRM home to its
// contacts and "New Contact" opening the contact dialog; PNGs at 1366 × 768 and 400 × 800.
#include "app/modules/crm/kit/controllers/crm_dashboard_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/widgets/pie_chart_stats.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/modules/crm/kit/crm_window_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/service_answer.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QChart>
#include <QChartView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>

namespace tst_crm_dashboard {

using namespace kemora;
using test::ScriptedAnswer;
using test::shown;

namespace {

const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// Collects the texts of the labels on view below the given root. isVisible() is false as soon as
// one ancestor is hidden, so labels on a page or section that is built but not showing are left
// out. Callers compare whole label texts, not parts of them.
QStringList shownTexts(QWidget* root) {
    QStringList out;
    for (auto* l : root->findChildren<QLabel*>())
        if (l->isVisible()) out << l->text();
    return out;
}

}  // namespace

// Each test runs between init(), which scripts the server, and cleanup(). The tests share
// m_answer, the dashboard data: a test changes it first and then makes the controller load, since
// the scripted route reads it at the time of the request.
class TestCrmDashboard : public QObject, test::crm::WindowFixture {
    Q_OBJECT
    QJsonObject m_answer;

    void shot(const QString& name) { test::saveSettled(m_window.host(), QStringLiteral("crm_") + name); }
    // Looked up anew on every call, because the controller is registered only once something puts
    // it there; null until then, so waits test it before using it.
    CrmDashboardController* dashboard() const {
        return Registry::instance().findIfRegistered<CrmDashboardController>();
    }

private Q_SLOTS:
    void init() {
        beginCrm();
        // Transitions take no time during the tests; cleanup() sets the scale back to 1.0 so that
        // later code in the same process is not affected.
        timing::setTransitionScale(0);
        // The pie's shares come from open 3, won 1 and lost 0, which add up to 4: 75%, 25% and 0%.
        // totalLeads is 9 on purpose unequal to that sum, so a pie divided by it would show other
        // figures. The second contact has no last name, email or phone, to exercise the texts for
        // missing values.
        m_answer = QJsonObject{{"totalContacts", 12},
                               {"totalPipeLines", 2},
                               {"totalLeads", 9},
                               {"totalOpenLeads", 3},
                               {"totalClosedWonLeads", 1},
                               {"totalClosedLostLeads", 0},
                               {"recentContacts", QJsonArray{QJsonObject{{"_id", "c-1"},
                                                                         {"firstName", "Meera"},
                                                                         {"lastName", "Nair"},
                                                                         {"email", "meera@example.com"},
                                                                         {"phone", qint64(9847000001)}},
                                                             QJsonObject{{"_id", "c-2"}, {"firstName", "Solo"}}}}};
        // A handler rather than a fixed answer: it wraps m_answer afresh for each request, so
        // edits made after init() still reach the controller.
        m_server->on(
            kApi + "crm/dashboard/get",
            [this](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(m_answer)); }, "GET");
        m_server->on(kApi + "crm/contact/get", ScriptedAnswer::json(ok(QJsonObject{{"docs", QJsonArray()}})), "GET");
        m_server->on(kApi + "user-role/all", ScriptedAnswer::json(ok(QJsonArray())), "GET");
        m_server->on(kApi + "crm/pipeline/get", ScriptedAnswer::json(ok(QJsonArray())), "GET");
        m_server->on(kApi + "crm/settings/get", ScriptedAnswer::json(ok(QJsonObject{{"_id", "s"}})), "GET");
        test::adminSession();
    }
    void cleanup() {
        endCrm();
        timing::setTransitionScale(1.0);
    }

    // "slices" holds the labels drawn in the pie and "legend" the lines beside it. They differ
    // where a count is 0: the slice is dropped but its legend line stays.
    void pie_data() {
        QTest::addColumn<bool>("hrm");
        QTest::addColumn<QList<qint64>>("counts");  // open, won, lost (HRM: present, absent)
        QTest::addColumn<QStringList>("slices");
        QTest::addColumn<QStringList>("legend");
        QTest::newRow("2/1/1") << false << QList<qint64>{2, 1, 1} << QStringList{"50.0%", "25.0%", "25.0%"}
                               << QStringList{"Open (50.0%)", "Won (25.0%)", "Lost (25.0%)"};
        // Each share is rounded on its own, so the three add up to 99.9% and nothing is made up on
        // the last one.
        QTest::newRow("1/1/1: a third each")
            << false << QList<qint64>{1, 1, 1} << QStringList{"33.3%", "33.3%", "33.3%"}
            << QStringList{"Open (33.3%)", "Won (33.3%)", "Lost (33.3%)"};
        QTest::newRow("3/1/0: no lost slice, its legend stays")
            << false << QList<qint64>{3, 1, 0} << QStringList{"75.0%", "25.0%"}
            << QStringList{"Open (75.0%)", "Won (25.0%)", "Lost (0.0%)"};
        // With a sum of 0 there is no share to work out, so both lists are empty, the legend
        // included.
        QTest::newRow("no leads") << false << QList<qint64>{0, 0, 0} << QStringList{} << QStringList{};
        QTest::newRow("HRM 8/2") << true << QList<qint64>{8, 2} << QStringList{"80.0%", "20.0%"}
                                 << QStringList{"Present (80.0%)", "Absent (20.0%)", "Leave (0.0%)"};
    }
    void pie() {
        QFETCH(bool, hrm);
        QFETCH(QList<qint64>, counts);
        QFETCH(QStringList, slices);
        QFETCH(QStringList, legend);
        std::unique_ptr<crm_kit::PieChartStats> chart;
        if (hrm) {
            // The third argument is the total, here present plus absent. For 8 and 2 it is 10,
            // giving 80.0% and 20.0% and leaving 0.0% for "Leave".
            chart.reset(crm_kit::PieChartHrm(counts.at(0), counts.at(1), counts.at(0) + counts.at(1)));
        } else {
            CrmDashboardModel m;
            m.totalOpenLeads = counts.at(0);
            m.totalClosedWonLeads = counts.at(1);
            m.totalClosedLostLeads = counts.at(2);
            chart.reset(crm_kit::PieChartCrm(StageItemStats::of(m)));
        }
        QCOMPARE(chart->sliceTitles(), slices);
        QCOMPARE(chart->legendTexts(), legend);
        // The placeholder must exist exactly when there are no slices, so this checks both
        // directions.
        QCOMPARE(chart->findChild<QWidget*>("pieNoData") != nullptr, slices.isEmpty());
        if (!slices.isEmpty()) {
            // The charts plugin's real pie draws those slices.
            auto* view = qobject_cast<QChartView*>(chart->chartView());
            QVERIFY(view);
            auto* series = qobject_cast<QPieSeries*>(view->chart()->series().value(0));
            QVERIFY(series);
            QStringList drawn;
            for (const QPieSlice* s : series->slices()) drawn << s->label();
            QCOMPARE(drawn, slices);
            // Touching takes a slice index and pulls out that slice alone; -1 releases it. Index 1
            // is valid here because every row that has slices has at least two.
            chart->setTouched(1);
            QVERIFY(series->slices().at(1)->isExploded());
            QVERIFY(!series->slices().at(0)->isExploded());
            chart->setTouched(-1);
            QVERIFY(!series->slices().at(1)->isExploded());
        }
    }

    // The figures from the answer: a missing open count is 0 and the total is the sum of the rest;
    // a failed load keeps them; an answer without recent contacts empties them.
    void figures() {
        // Leaves won 1 and lost 2 with no open count, so the expected figures are open 0, won 1,
        // lost 2 and total 3.
        m_answer.remove("totalOpenLeads");
        m_answer.insert("totalClosedLostLeads", 2);
        auto* c = Registry::instance().put<CrmDashboardController>();
        // Both conditions are needed: isLoading alone could be false before the load has begun,
        // while a total above 0 shows that the answer has been read.
        QTRY_VERIFY(!c->isLoading.value() && c->leadStats.value().total > 0);
        QCOMPARE(c->leadStats.value(), (StageItemStats{0, 1, 2, 3}));
        QCOMPARE(c->recentContacts.size(), 2);
        m_server->on(kApi + "crm/dashboard/get", ScriptedAnswer::json(QJsonObject{{"success", false}}), "GET");
        test::await(c->getData());
        QCOMPARE(c->leadStats.value(), (StageItemStats{0, 1, 2, 3}));
        // The loading flag has to drop after a failed load too, or the page would stay in its
        // loading state.
        QVERIFY(!c->isLoading.value());
        m_server->on(kApi + "crm/dashboard/get", ScriptedAnswer::json(ok(QJsonObject{{"totalLeads", 4}})), "GET");
        test::await(c->getData());
        QCOMPARE(c->recentContacts.size(), 0);
        // A successful answer replaces the old figures even when its counts are missing. The total
        // is 0 although totalLeads is 4, as it is summed from the open, won and lost counts.
        QCOMPARE(c->leadStats.value().total, 0);
    }

    void page_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(1366, 768);
        QTest::newRow("small") << QSize(400, 800);
    }
    void page() {
        QFETCH(QSize, size);
        QVERIFY(m_window.open(QStringLiteral("Home"), size, &AppPages::table()));
        fire(m_window.nav()->pushNamed(QStringLiteral("/crm-dashboard")));
        // The page registers the controller, so its existence is checked first; the contacts then
        // show that the first answer has arrived.
        QTRY_VERIFY(dashboard() && !dashboard()->recentContacts.isEmpty());
        QWidget* page = m_window.nav()->currentWidget();
        QTRY_VERIFY(shownTexts(page).contains("Total Won Leads"));
        const QStringList texts = shownTexts(page);
        for (const char* t :
             {"Total Contacts", "Total PipeLines", "Total Leads", "Total Open Leads", "Total Lost Leads", "12", "9",
              "Recent Contacts", "Strength", "Meera Nair", "N/A", "Open (75.0%)", "Lost (0.0%)"})
            QVERIFY2(texts.contains(QString::fromLatin1(t)), t);
        // The trailing space belongs to the expected text: first and last name are joined by a
        // space, and the last name is missing.
        QVERIFY(texts.contains("Solo "));
        shot("dashboard");
        // While the figures load again: on the large layout a veil over the page, the figures still
        // below it; the small layout has none.
        m_server->on(kApi + "crm/dashboard/get", ScriptedAnswer::heldBack(ScriptedAnswer::json(ok(m_answer))), "GET");
        // Started without waiting for it, since its answer is held back and an await here could
        // not finish before releaseHeld().
        fire(dashboard()->getData());
        // Once the server holds the request, the load is certainly under way and the loading state
        // can be examined for as long as needed.
        QTRY_COMPARE(m_server->heldCount(), 1);
        const bool wide = size.width() > 1000;
        QTRY_COMPARE(shown(page, "crmDashboardLoading") != nullptr, wide);
        QVERIFY(shownTexts(page).contains("Total Won Leads"));
        if (wide) shot("dashboard_loading");
        QCOMPARE(m_server->releaseHeld(), 1);
        QTRY_VERIFY(!dashboard()->isLoading.value());
        QTRY_VERIFY(!shown(page, "crmDashboardLoading"));
        // Puts the immediate answer back; with the held one still in place, the awaited load below
        // would not complete.
        m_server->on(
            kApi + "crm/dashboard/get",
            [this](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(m_answer)); }, "GET");
        // Nothing to share: "No data found".
        m_answer = QJsonObject{{"totalLeads", 3}};
        // The answer now has neither open, won or lost counts nor contacts, so the pie and the
        // recent contacts both fall back to their placeholders.
        test::await(dashboard()->getData());
        QTRY_VERIFY(shown(page, "pieNoData"));
        QTRY_VERIFY(shown(page, "noRecentContacts"));
    }

    // In the CRM home: "View All" shows the contacts section, "New Contact" opens the contact dialog.
    void insideTheCrmHome() {
        QVERIFY(m_window.open(QStringLiteral("Home"), {1366, 768}, &AppPages::table()));
        fire(m_window.nav()->pushNamed(QStringLiteral("/crm-landing")));
        CrmLandingController* home = nullptr;
        QTRY_VERIFY((home = Registry::instance().findIfRegistered<CrmLandingController>()) != nullptr);
        QWidget* viewAll = nullptr;
        QTRY_VERIFY((viewAll = shown(m_window.nav()->currentWidget(), "viewAllContacts")) != nullptr);
        QTest::mouseClick(viewAll, Qt::LeftButton);
        QTRY_COMPARE(home->selectedSection.value(), 2);
        // "View All" has just moved the home to section 2, so it goes back to section 0, where the
        // dashboard's "New Contact" button is shown.
        home->selectSection(0);
        QWidget* add = nullptr;
        QTRY_VERIFY((add = shown(m_window.nav()->currentWidget(), "newContact")) != nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
        // Searched from the window's host, not from the current page as the buttons were, so the
        // dialog is found even when it lies outside the page's own widgets.
        QTRY_VERIFY(shown(m_window.host(), "contactDialog"));
    }
};

KEMORA_TEST_MAIN(TestCrmDashboard)
}  // namespace tst_crm_dashboard
#include "tst_crm_dashboard.moc"
