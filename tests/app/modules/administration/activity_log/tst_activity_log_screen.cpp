// The activity log in a window, on the program's route table and a loopback server: its day groups
// and both pagers in both sizes, the administrators-only and "View All Reports" gates of the editors
// and the log, and a page of 1,000 log entries.
#include "app/data/permissions.h"
#include "app/modules/administration/activity_log/controllers/activity_log_controller.h"
#include "tests/app/modules/administration/kit/admin_editor_screen_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace tst_activity_log_screen {

using namespace kemora;
using namespace kemora::test::admin_editor_screens;

// Opens the activity log and the role editor by their routes and reads the result from the shown
// widgets and from the requests the server recorded. The fixture supplies the window, the server
// and the user state; each test scripts its answer and, where it matters, sets the user before the
// route is pushed. What appears after an answer or a click is waited for with the QTRY checks,
// since it comes with later turns of the event loop. The last test loads its entries first and
// then counts how many cards the page builds.
class TestActivityLogScreen : public test::admin_editor_screens::AdminEditorScreenTest {
    Q_OBJECT

private Q_SLOTS:
    void activityLog_data() { sizes_data(); }
    // Entries under their day headings (the undated one left out), times, amounts; the pager of
    // the layout asks for the next page.
    void activityLog() {
        QFETCH(QSize, size);
        open(size);
        m_server->on(
            kApi + "activitylog",
            [](const test::RecordedRequest& r) {
                // Page 0 carries the entries and any other page is empty. With 25 to a page, page
                // 1 runs from 26 to 29, which agrees with the total of 29 on 2 pages.
                const int page = r.query.queryItemValue("pageNo").toInt();
                return ScriptedAnswer::json(ok(QJsonObject{{"docs", page == 0 ? fourEntries() : QJsonArray{}},
                                                           {"pageNo", page},
                                                           {"limit", 25},
                                                           {"from", page * 25 + 1},
                                                           {"to", page * 25 + 4},
                                                           {"totalDocs", 29},
                                                           {"totalPages", 2}}));
            },
            "GET");
        auto t = m_window.nav()->pushNamed("/activity-log");
        QTRY_COMPARE(shownTexts(page(), "dayText"), (QStringList{"05 March 2026", "06 March 2026"}));
        QCOMPARE(shownTexts(page(), "activityTime"), (QStringList{"10:00 AM", "03:45 PM", "05:30 PM"}));
        QCOMPARE(shownTexts(page(), "activityDescription"),
                 (QStringList{"Sale INV-12 edited", "Receipt RCP-3 updated", "Payment PAY-9 corrected"}));
        QCOMPARE(shownTexts(page(), "activityAmounts"),
                 (QStringList{"1500.0 => 1750.5", "200.0 => 250.0", "900.0 => 850.0"}));
        QCOMPARE(shownTexts(page(), "activityUser"), (QStringList{"Asha Admin", "N/A", "Manu"}));
        // The pager is built again with the answer's figures on the next turn of the loop.
        PaginationWidgetV2* pager = nullptr;
        QTRY_VERIFY((pager = shown<PaginationWidgetV2>(page(), "activityPager")) && pager->figures().totalDocs == 29);
        // The width of 768 divides the layouts: a narrower window gets the older look of the
        // pager.
        QCOMPARE(pager->isOlderLook(), size.width() < 768);
        QLabel* details = nullptr;
        QTRY_VERIFY((details = shown<QLabel>(pager, "details")) != nullptr);
        QVERIFY(details->text().contains(QStringLiteral("29")));
        shot("activity");
        QTest::mouseClick(shown(pager, "next"), Qt::LeftButton);
        // Opening the page made the first request and the click the second, so a count of 2 also
        // shows that nothing was asked for twice.
        QTRY_COMPARE(requestsTo("activitylog").size(), 2);
        QCOMPARE(requestsTo("activitylog").last().query.queryItemValue("pageNo"), QStringLiteral("1"));
        // The second page has no entries, so the headings of the first one must go.
        QTRY_VERIFY(shownTexts(page(), "dayText").isEmpty());
        // The pager is looked up again on each try, because the one that was clicked is replaced
        // when the new figures arrive.
        QTRY_VERIFY([this] {
            auto* next = shown<PaginationWidgetV2>(page(), "activityPager");
            return next && next->figures().pageNo == 1;
        }());
    }

    void gates_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        QStringList every;
        // The list is taken from the program's own permissions, so a permission added there is
        // covered by the role editor's refusal as well.
        for (const UserRoleItemModel& e : permissionsList()) every << e.permission;
        QTest::newRow("role editor, administrator") << "/add-new-role" << true << QStringList{} << true;
        QTest::newRow("role editor, every permission") << "/add-new-role" << false << every << false;
        QTest::newRow("log, View All Reports") << "/activity-log" << false << QStringList{"View All Reports"} << true;
        QTest::newRow("log, other reports only") << "/activity-log" << false << QStringList{"View Tax Report"} << false;
    }
    // The role editor admits administrators only; the log needs "View All Reports". Denied: the
    // "Access Denied" page with a back arrow that leaves.
    void gates() {
        QFETCH(QString, route);
        QFETCH(bool, admin);
        QFETCH(QStringList, permissions);
        QFETCH(bool, granted);
        m_server->on(kApi + "activitylog", ScriptedAnswer::json(ok(QJsonObject{{"docs", QJsonArray{}}})), "GET");
        // The user has to be in place before the route is pushed, so that the gate is decided for
        // the row's user.
        m_state->user.set(userWith(admin, permissions));
        open({1366, 768});
        // The three arguments are those of the role editor: no editing, no role and no reload.
        // They are passed to both routes to keep one call for all rows.
        auto t = m_window.nav()->pushNamed(route, QVariantList{false, QVariant(), QVariant()});
        PermissionCheckerView* gate = nullptr;
        QTRY_VERIFY((gate = page()->findChild<PermissionCheckerView*>()) != nullptr);
        QCOMPARE(gate->isGranted(), granted);
        // The decision is there at once, but the refusal page may need a few turns of the loop to
        // become visible.
        QTRY_COMPARE(gate->deniedPage()->isVisible(), !granted);
        if (!granted) {
            // The name of the picture is the route without its leading slash, such as
            // "activity-log_denied".
            shot(route.mid(1) + QStringLiteral("_denied"));
            QTest::mouseClick(shown(gate->deniedPage(), "back"), Qt::LeftButton);
            // A depth of 1 means that only the first page is left in the navigator.
            QTRY_COMPARE(m_window.nav()->depth(), 1);
        }
    }

    // A page of 1,000 entries: grouped once, and only the rows near the view are built.
    void thousandEntries() {
        QJsonArray docs;
        // The whole-number division i / 10 puts ten entries on each day: entries 0 to 9 fall on 1
        // March 2026 and entry 999 falls 99 days earlier, which makes 100 day groups.
        for (int i = 0; i < 1000; ++i)
            docs.append(QJsonObject{
                {"date", QDateTime(QDate(2026, 3, 1).addDays(-(i / 10)), QTime(9, 0)).toString(Qt::ISODate)},
                {"description", QStringLiteral("Entry %1").arg(i)},
                {"oldAmount", i},
                {"newAmount", i + 1}});
        open({1366, 768});
        auto* c = Registry::instance().put<ActivityLogController>();
        m_server->on(kApi + "activitylog",
                     ScriptedAnswer::json(ok(QJsonObject{
                         {"docs", docs}, {"pageNo", 0}, {"limit", 1000}, {"totalDocs", 1000}, {"totalPages", 1}})),
                     "GET");
        // Waiting for the entries here keeps this load out of the time measured below.
        QTRY_COMPARE(c->logs.size(), 1000);
        QElapsedTimer clock;
        clock.start();
        auto t = m_window.nav()->pushNamed("/activity-log");
        QTRY_VERIFY(!shownAll(page(), "activityCard").isEmpty());
        const qint64 firstShow = clock.elapsed();
        // findChildren counts cards that exist, whether they can be seen or not, which is what
        // tells building near the view from building everything.
        const int built = int(page()->findChildren<QWidget*>(QStringLiteral("activityCard")).size());
        KEMORA_BENCH_ROW("activity log of 1,000: cards built at first show", built, 90, "cards");
        KEMORA_BENCH_ROW("activity log of 1,000: first show", firstShow, 500, "ms");
        // The count is given as the message, so a failure says how many cards were built.
        QVERIFY2(built < 100, qPrintable(QString::number(built)));
        // Scrolling to the end builds the next cards as they come into view.
        auto* scroll = shown<QScrollArea>(page(), "activityScroll");
        QVERIFY(scroll);
        // The scroll bar has no range until the page has been laid out; setting its value before
        // that would move nothing.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QTRY_VERIFY(page()->findChildren<QWidget*>(QStringLiteral("activityCard")).size() > built);
        // Jumping to the end must not build all the cards that were passed over.
        QVERIFY(page()->findChildren<QWidget*>(QStringLiteral("activityCard")).size() < 1000);
    }
};

KEMORA_TEST_MAIN(TestActivityLogScreen)
}  // namespace tst_activity_log_screen

#include "tst_activity_log_screen.moc"
