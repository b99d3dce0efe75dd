// The activity log without a window, against a loopback server: its paging figures, a failed load
// and the page size, its latest answer only, and the two pagers reporting alike.
#include "app/modules/administration/activity_log/controllers/activity_log_controller.h"
#include "tests/app/modules/administration/kit/admin_editor_fixture.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

namespace tst_activity_log {

using namespace kemora;
using namespace kemora::test::admin_editors;

// Checks the controller of the activity log by what it asks a scripted server and what it keeps of
// the answers. Putting it into the registry sends the first request by itself, so the server has
// to be ready before that; later pages are asked for with getData or repeated with
// getActivityLogs. One test holds the answers back and releases them newest first. The last test
// needs no server: it drives both pagers with the same action and compares what their callbacks
// receive.
class TestActivityLog : public test::admin_editors::AdminEditorTest {
    Q_OBJECT

private Q_SLOTS:
    void activityFigures_data() {
        QTest::addColumn<QJsonObject>("page");
        QTest::addColumn<QList<qint64>>("figures");  // pageNo, limit, from, to, totalDocs, totalPages
        QTest::newRow("all given") << QJsonObject{{"docs", QJsonArray{}}, {"pageNo", 2}, {"limit", 50},
                                                  {"from", 101},          {"to", 150},   {"totalDocs", 400},
                                                  {"totalPages", 8}}
                                   << QList<qint64>{2, 50, 101, 150, 400, 8};
        QTest::newRow("none given") << QJsonObject{{"docs", QJsonArray{}}} << QList<qint64>{0, 25, 0, 0, 0, 0};
        // Each missing figure falls back on its own: the limit becomes 25 and the others 0, while
        // the given page 1 and total 30 stay as sent.
        QTest::newRow("no limit") << QJsonObject{{"docs", QJsonArray{}}, {"pageNo", 1}, {"totalDocs", 30}}
                                  << QList<qint64>{1, 25, 0, 0, 30, 0};
        // Counts past 32 bits are kept whole; a negative one refuses the counts; text counts as absent.
        const qint64 past32 = (qint64(1) << 31) + 5;
        // 2^31 + 5 is 2147483653, six above the largest signed 32-bit number. 2^53 is
        // 9007199254740992, the end of the range in which a double holds every whole number
        // exactly.
        const qint64 top53 = qint64(1) << 53;
        // The range 1 to 25 is the same in each of these rows, so a change in from or to comes
        // from the totals alone.
        const auto totals = [](const QJsonValue& docs, const QJsonValue& pages) {
            return QJsonObject{{"docs", QJsonArray{}}, {"pageNo", 0},        {"limit", 25}, {"from", 1}, {"to", 25},
                               {"totalDocs", docs},    {"totalPages", pages}};
        };
        QTest::newRow("totals 0") << totals(0, 0) << QList<qint64>{0, 25, 1, 25, 0, 0};
        QTest::newRow("totals 25") << totals(25, 1) << QList<qint64>{0, 25, 1, 25, 25, 1};
        QTest::newRow("totals 2^31 + 5") << totals(double(past32), double(past32))
                                         << QList<qint64>{0, 25, 1, 25, past32, past32};
        QTest::newRow("totals 2^53") << totals(double(top53), double(top53))
                                     << QList<qint64>{0, 25, 1, 25, top53, top53};
        // The page gives from 1 and to 25, yet both are expected as 0: one refusal takes the range
        // along with the totals.
        QTest::newRow("totals -1: refused") << totals(-1, -1) << QList<qint64>{0, 25, 0, 0, 0, 0};
        // Unlike a negative total, a text leaves the range of 1 to 25 standing and only turns the
        // totals into 0.
        QTest::newRow("totals abc: absent") << totals("abc", "abc") << QList<qint64>{0, 25, 1, 25, 0, 0};
    }
    // The first request asks for page 0 of 25; the answer's figures are taken, 0 for a missing one
    // and 25 for a missing limit.
    void activityFigures() {
        QFETCH(QJsonObject, page);
        QFETCH(QList<qint64>, figures);
        m_server->on(kApi + "activitylog", ScriptedAnswer::json(ok(page)), "GET");
        auto* c = Registry::instance().put<ActivityLogController>();
        // The server records the request before the controller has read the answer, so the figures
        // need a second wait further down.
        QVERIFY(test::waitUntil([this] { return !requestsTo("activitylog").isEmpty(); }));
        const test::RecordedRequest first = requestsTo("activitylog").first();
        QCOMPARE(first.query.queryItemValue("pageNo"), QStringLiteral("0"));
        QCOMPARE(first.query.queryItemValue("limit"), QStringLiteral("25"));
        QVERIFY(test::waitUntil([&] {
            return QList<qint64>{c->pageNo(), c->limit(), c->from(), c->to(), c->totalDocs(), c->totalPages()} ==
                   figures;
        }));
    }

    // A failure keeps the shown page and its figures after "Activity Logs Fetching Failed"; a new
    // page size is kept for the next request.
    void activityFailureAndSize() {
        test::ToastRecorder toasts;
        const QJsonObject page{{"docs", QJsonArray{logDoc("2026-03-04T05:06:07.000Z", "Sale edited")}},
                               {"pageNo", 0},
                               {"limit", 25},
                               {"from", 1},
                               {"to", 1},
                               {"totalDocs", 1},
                               {"totalPages", 1}};
        m_server->on(kApi + "activitylog", ScriptedAnswer::json(ok(page)), "GET");
        auto* c = Registry::instance().put<ActivityLogController>();
        QVERIFY(test::waitUntil([c] { return c->logs.size() == 1; }));
        // This takes the place of the good answer for the same path, so the next request fails
        // with status 500.
        m_server->on(kApi + "activitylog", ScriptedAnswer::json(QJsonObject{{"response", "Server down"}}, 500), "GET");
        test::await(c->getData(3, 50));
        // The order counts: the server's own text comes first, then the fixed message of the log.
        QCOMPARE(toasts.messages(), (QStringList{"Server down", "Activity Logs Fetching Failed"}));
        QCOMPARE(c->logs.size(), 1);
        QCOMPARE(c->logs.at(0).description.value_or(QString()), QStringLiteral("Sale edited"));
        QCOMPARE(c->totalDocs(), 1);
        // The failed request asked for what the pager chose, and the next one asks for that again.
        QCOMPARE(requestsTo("activitylog").last().query.queryItemValue("limit"), QStringLiteral("50"));
        m_server->on(
            kApi + "activitylog",
            [](const test::RecordedRequest& r) {
                // The answer echoes the page and limit of the request, so the figures checked at
                // the end show what was really asked for.
                return ScriptedAnswer::json(ok(QJsonObject{{"docs", QJsonArray{}},
                                                           {"pageNo", r.query.queryItemValue("pageNo").toInt()},
                                                           {"limit", r.query.queryItemValue("limit").toInt()}}));
            },
            "GET");
        // This call has no arguments and must repeat page 3 of 50 from the failed call, not the
        // page 0 of 25 that is still shown.
        test::await(c->getActivityLogs());
        QCOMPARE(requestsTo("activitylog").last().query.queryItemValue("limit"), QStringLiteral("50"));
        QCOMPARE(requestsTo("activitylog").last().query.queryItemValue("pageNo"), QStringLiteral("3"));
        QCOMPARE(c->limit(), 50);
        QCOMPARE(c->pageNo(), 3);
    }

    // Quick pager clicks: an older answer that comes last is dropped; the latest page stays.
    void activityLatestAnswerOnly() {
        // This server keeps requests open until answer is called with their index in the order of
        // arrival, here 0 for the first load, 1 for page 1 and 2 for page 2.
        HeldServer held;
        installation::setApiBaseUrl(held.server.origin() + "/api/v1");
        auto* c = Registry::instance().put<ActivityLogController>();
        // The controller's own request has to arrive before the others are made, or the indexes
        // used below would not match the pages.
        QVERIFY(test::waitUntil([&] { return held.lines.size() == 1; }));
        auto second = c->getData(1, 25);
        auto third = c->getData(2, 25);
        QVERIFY(test::waitUntil([&] { return held.lines.size() == 3; }));
        const auto pageOf = [](int n, const char* what) {
            return ok(QJsonObject{{"docs", QJsonArray{logDoc("2026-03-04T05:06:07.000Z", QString::fromLatin1(what))}},
                                  {"pageNo", n},
                                  {"limit", 25},
                                  {"totalDocs", 75},
                                  {"totalPages", 3}});
        };
        // The newest request is answered first and its page waited for, so the two answers that
        // follow are late ones.
        held.answer(2, pageOf(2, "third page"));
        QVERIFY(test::waitUntil([c] { return c->pageNo() == 2 && c->logs.size() == 1; }));
        held.answer(1, pageOf(1, "second page"));
        held.answer(0, pageOf(0, "first page"));
        // Both older coroutines end; neither may touch the page.
        test::await(std::move(second));
        // Awaiting the older call proves that it has ended, so an unchanged page means its answer
        // was dropped and is not merely still on the way.
        QCOMPARE(c->pageNo(), 2);
        QCOMPARE(c->logs.at(0).description.value_or(QString()), QStringLiteral("third page"));
        // Confirms that index 2 really was the request for page 2, on which the order of the
        // answers rests.
        QVERIFY(held.lines.at(2).contains("pageNo=2"));
    }

    // Both pagers hand the owner the same (page, size) for the same action.
    void pagersReportAlike_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("size");
        QTest::newRow("next") << "next" << 3 << 50;
        QTest::newRow("previous") << "previous" << 1 << 50;
        QTest::newRow("first by long press") << "longPrevious" << 0 << 50;
        QTest::newRow("last by long press") << "longNext" << 7 << 50;
        QTest::newRow("a page") << "page5" << 5 << 50;
        QTest::newRow("size 100") << "size100" << 0 << 100;
        // "All" is reported as a number, the total of 370, and like any other new size it starts
        // again at page 0.
        QTest::newRow("All") << "sizeAll" << 0 << 370;
    }
    void pagersReportAlike() {
        QFETCH(QString, action);
        QFETCH(int, page);
        QFETCH(int, size);
        // Pages count from 0: page 2 of 50 covers 2 * 50 + 1 = 101 to 150, and 370 entries fill 8
        // pages, so the last page is 7.
        const PaginationFigures figures{
            .from = 101, .to = 150, .totalDocs = 370, .pageNo = 2, .limit = QStringLiteral("50"), .totalPages = 8};
        QList<QPair<int, int>> older, newer;
        PaginationWidget a(figures, [&](int p, int s) { older.append({p, s}); });
        PaginationWidgetV2 b(figures, [&](int p, int s) { newer.append({p, s}); });
        QVERIFY(a.isOlderLook());
        QVERIFY(!b.isOlderLook());
        // The older pager is driven through PaginationWidgetV2 as well, so both get the very same
        // calls; the cast gives the list one element type.
        for (PaginationWidgetV2* w : {static_cast<PaginationWidgetV2*>(&a), &b}) {
            if (action == "next")
                w->tapNext();
            else if (action == "previous")
                w->tapPrevious();
            else if (action == "longPrevious")
                w->longPressPrevious();
            else if (action == "longNext")
                w->longPressNext();
            else if (action == "page5")
                w->tapPage(5);
            else if (action == "size100")
                w->choosePageSize(QStringLiteral("100"));
            else if (action == "sizeAll")
                w->choosePageSize(QStringLiteral("All"));
        }
        // The list holds a single pair, so a pager that reports twice or not at all for one action
        // fails too.
        const QList<QPair<int, int>> expected{{page, size}};
        QCOMPARE(older, expected);
        QCOMPARE(newer, expected);
    }
};

KEMORA_TEST_MAIN(TestActivityLog)
}  // namespace tst_activity_log

#include "tst_activity_log.moc"
