// The task area against a loopback server and the real socket.io server, in a real window: the loads
// (stages, task pages, the table switch, the pager), the table's rows, the group page, moves on the
// board by mouse (the live events, busy columns, the reloads), the stage panel's list and body, the
// task editor (stage, staff, tags, check list, deadline, the bodies sent, refusals), the task detail;
// PNGs at 1366 × 768 and 400 × 800; a board of 15 stages of 300 tasks built in under 500 ms.
#include "app/helpers/socket_service.h"
#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/modules/projects/task/controllers/add_task_item_controller.h"
#include "app/modules/projects/task/views/task_board.h"
#include "app/modules/projects/task_detail/controllers/task_detail_controller.h"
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
#include "tests/support/bench.h"
#include "tests/support/board_probe.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/service_answer.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

namespace tst_task_board {

using namespace kemora;
using task::TaskCardDelegate;
using test::click;
using test::ScriptedAnswer;
using test::shown;
using test::shownAll;

namespace {

// Prefix of the scripted and recorded paths. It has to agree with the "/api/v1" that init() adds
// to the base URL, or requests would miss their scripted answers.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// Builds a task as the server sends it. The stage's id also serves as its name. An empty stage
// leaves "parentStage" out and an empty id leaves "_id" out, which gives the tests a task in no
// stage and a task that cannot be addressed. Without a deadline the key is present with null.
QJsonObject task(const QString& id, const QString& title, const QString& stage, const QJsonArray& staff = {},
                 const QJsonValue& deadline = QJsonValue()) {
    QJsonObject t{{"_id", id},
                  {"title", title},
                  {"createdAt", "2025-03-01T05:00:00.000Z"},
                  {"assignedStaffs", staff},
                  {"addedBy", QJsonObject{{"_id", "u-1"}, {"name", "Asha"}}},
                  {"deadline", deadline}};
    if (!stage.isEmpty()) t.insert("parentStage", QJsonObject{{"_id", stage}, {"name", stage}});
    if (id.isEmpty()) t.remove("_id");
    return t;
}

QJsonObject user(const char* id, const char* name) {
    return {{"_id", id}, {"name", name}};
}

// A task without an id gives an empty string, so the list keeps its length and its positions.
QStringList ids(const TaskStageModel& s) {
    QStringList out;
    for (const TaskModel& t : s.taskLines) out << t.id.value_or(QString());
    return out;
}

// Payload of the newest recorded event of that name. The peer writes the arguments as a JSON array
// after " ack ", and the first element is returned: a line ending in ack [{"itemId":"t-2"}] gives
// the object with itemId t-2. No such line, or one without " ack ", gives an empty object, which
// then fails the caller's comparison.
QJsonObject lastEvent(const test::PeerServer& peer, const QString& event) {
    QString line;
    for (const QString& l : peer.lines)
        if (l.startsWith("EVENT " + event)) line = l;
    if (!line.contains(" ack ")) return {};
    return QJsonDocument::fromJson(line.section(" ack ", 1).toUtf8()).array().at(0).toObject();
}

}  // namespace

// Drives the task area through a real window, with an HTTP server made anew for each test and one
// socket peer shared by the whole run. init() scripts the usual answers and opens the session and
// the live channel; a test then calls openBoard(), acts by mouse or through the controllers, and
// checks the requests and events that were recorded. A test changes the server's behaviour by
// scripting a route again or by changing m_stages and m_refuseStages. Because the peer outlives
// the tests, counts of its events are mostly compared with a count taken just before the action.
class TestTaskBoard : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;
    test::HostWindow m_window;
    test::PeerServer m_peer{{}};
    QJsonArray m_stages;  // the server's stages, each with its "taskLines"
    // Read by the stage route on each request, so setting it in the middle of a test makes the
    // next load fail. init() clears it.
    bool m_refuseStages = false;

    // A failed QVERIFY leaves only this helper, not the test that called it.
    void open(QSize size) { QVERIFY(m_window.open(QStringLiteral("Home"), size, &AppPages::table())); }
    // The page on top of the navigator. Dialogs such as the task editor and the stage panel are
    // looked up in host() instead.
    QWidget* page() const { return m_window.nav()->currentWidget(); }
    QWidget* host() const { return m_window.host(); }
    // Null while no controller is registered. The lookup does not create one, so openBoard() can
    // wait for the page to do it.
    TaskController* board() const { return Registry::instance().findIfRegistered<TaskController>(); }
    int requestsTo(const QString& path, const QByteArray& method = {}) const {
        return int(m_server->requestsTo(kApi + path, method).size());
    }
    // The recorded requests themselves, oldest first, for checks on the query as well as on the
    // body.
    QList<test::RecordedRequest> bodiesTo(const QString& path) const { return m_server->requestsTo(kApi + path); }
    // Waits for the window to settle before the picture is taken. A view with turning spinners
    // does not come to rest by itself, so such a caller passes AroundSpinners.
    void shot(const QString& name, test::Settle settle = test::Settle::Still) {
        test::saveSettled(host(), QStringLiteral("task_") + name, settle);
    }
    // Asked for again after a reload or a switch of view, rather than kept, as the page may then
    // show other columns.
    QList<BoardColumn*> columns() const { return test::boardColumns(page()); }

    // Opens "/task" on the Task section and waits for the board's columns.
    TaskController* openBoard(QSize size = {1366, 768}) {
        open(size);
        fire(m_window.nav()->pushNamed(QStringLiteral("/task")));
        // The QTRY macros leave the enclosing function with a bare return, which does not compile
        // in one that returns a pointer. Inside a lambda they only leave the lambda, and the null
        // check below handles the failure.
        [&] { QTRY_VERIFY(board() != nullptr); }();
        TaskController* c = board();
        if (!c) return nullptr;
        // m_stages is what the server sends, so this also works for a board with no stages. There
        // the sizes agree from the start, and the wait for isLoading does the work.
        [&] { QTRY_COMPARE(c->stages.size(), m_stages.size()); }();
        [&] { QTRY_VERIFY(!c->isLoading.value()); }();
        c->selectSection(1);
        return c;
    }
    // "Add Task" on the top bar: the editor's controller once the editor shows; none if it does not.
    AddTaskItemController* addTaskFromTheBar() {
        click(shown(page(), "addTaskButton"));
        AddTaskItemController* e = nullptr;
        // The assignment sits inside the condition so that the pointer is looked up again on each
        // try and keeps the one that was found.
        [&] { QTRY_VERIFY((e = Registry::instance().findIfRegistered<AddTaskItemController>()) != nullptr); }();
        [&] { QTRY_VERIFY(shown(host(), "taskEditor")); }();
        // A failure inside the lambdas above does not leave this method, so the test's state is
        // asked and null returned for the caller's check.
        return QTest::currentTestFailed() ? nullptr : e;
    }

private Q_SLOTS:
    // The peer is started once for the run, not per test. If it cannot start, the run fails here
    // with the peer's own error.
    void initTestCase() {
        if (!m_peer.start()) QFAIL(qPrintable(m_peer.error()));
    }
    void cleanupTestCase() { m_peer.stop(); }

    // Gives each test the same start: scripted routes first, then the session and the live
    // channel, so nothing is asked for before there is an answer to it.
    void init() {
        // Runs the program's timings at a twentieth so that the tests need not sit through them;
        // cleanup() puts the scale back to 1.
        timing::setScale(0.05);
        m_refuseStages = false;
        m_server = std::make_unique<test::TestServer>();
        // The port belongs to this test's server, so the address has to be set again after each
        // new server.
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        // Three unlike stages: one with three tasks, the first of them with three staff; one with
        // a single task and a colour that is no number; one without a colour and without tasks.
        m_stages = {
            QJsonObject{{"_id", "s-a"},
                        {"name", "To Do"},
                        {"type", "InProgress"},
                        {"color", "0xFF7c5ee9"},
                        {"sortIndex", 0},
                        {"taskLines",
                         QJsonArray{task("t-1", "Quote", "s-a", {user("u-2", "A"), user("u-3", "B"), user("u-4", "C")}),
                                    task("t-2", "Call back", "s-a"), task("t-3", "GST return", "s-a")}}},
            QJsonObject{{"_id", "s-b"},
                        {"name", "Doing"},
                        {"type", "Hold"},
                        {"color", "not a colour"},
                        {"sortIndex", 1},
                        {"taskLines", QJsonArray{task("t-4", "Stock count", "s-b")}}},
            QJsonObject{{"_id", "s-c"},
                        {"name", "Done"},
                        {"type", "Completed"},
                        {"sortIndex", 2},
                        {"taskLines", QJsonArray{}}}};
        // The answer is built from m_stages on each request, so a test may change the stages
        // before it opens the board. Events sent to the peer do not change m_stages: a reload
        // after a move brings the original order back.
        m_server->on(
            kApi + "task/stage/get/all",
            [this](const test::RecordedRequest&) {
                if (m_refuseStages) return ScriptedAnswer::json(QJsonObject{{"success", false}});
                return ScriptedAnswer::json(ok(m_stages));
            },
            "GET");
        m_server->on(
            kApi + "task/get/all",
            [](const test::RecordedRequest& r) {
                // Answers any page with the same two tasks and works out the figures from the page
                // asked for. Page 2 gives from = 2 * 25 + 1 = 51 and to = 52, whatever limit was
                // sent.
                const int page = r.query.queryItemValue("pageNo").toInt();
                QJsonArray docs{task("p-1", "First", "s-a", {user("u-2", "A"), user("u-3", "B"), user("u-4", "C")},
                                     "2025-03-05T11:00:00.000Z"),
                                task("p-2", "Second", "s-b")};
                // No "limit" in the answer: the table keeps 25.
                return ScriptedAnswer::json(ok(QJsonObject{{"docs", docs},
                                                           {"totalDocs", 52},
                                                           {"totalPages", 3},
                                                           {"pageNo", page},
                                                           {"from", page * 25 + 1},
                                                           {"to", page * 25 + 2}}));
            },
            "GET");
        // The answers for a server that accepts everything. A test that needs a refusal scripts
        // the same route again, and the later script takes the place of the earlier one.
        m_server->on(kApi + "task/stage/update", ScriptedAnswer::json(ok(true)), "PATCH");
        m_server->on(kApi + "task/create", ScriptedAnswer::json(ok(QJsonObject{})), "POST");
        m_server->on(kApi + "task/update", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        m_server->on(kApi + "task/get/t-3", ScriptedAnswer::json(ok(task("t-3", "GST return", "s-a"))), "GET");
        test::adminSession();
        test::openLiveChannel(m_peer.url(), QStringLiteral("tok-task"));
    }
    // The socket and the window go before the registry, so that the widgets do not outlive the
    // controllers they show. The server goes last, when nothing that could still call it is left.
    void cleanup() {
        SocketService::closeSocket();
        m_window.close();
        Registry::instance().reset();
        installation::reset();
        timing::setScale(1.0);
        m_server.reset();
    }

    // ---- loads ----------------------------------------------------------------------------------

    void stagesInServerOrderAndAFailedLoadKeepsThem() {
        test::ToastRecorder toasts;
        TaskController* c = openBoard();
        QVERIFY(c);
        QCOMPARE(c->stages.at(0).id.value_or(QString()), QStringLiteral("s-a"));
        QCOMPARE(c->stages.at(2).id.value_or(QString()), QStringLiteral("s-c"));
        QCOMPARE(ids(c->stages.at(0)), (QStringList{"t-1", "t-2", "t-3"}));
        QCOMPARE(c->selectedSection.value(), 1);
        // Only now, after a good first load, does the route refuse; the stages checked below are
        // therefore those of the earlier load.
        m_refuseStages = true;
        // Counts the changes of the loading flag. Checking its final value alone would not show
        // that it had been switched on in between.
        QSignalSpy loading(c->isLoading.notifier(), &RxNotifier::changed);
        test::await(c->getStageData());
        QVERIFY2(toasts.messages().contains("STAGES Fetching Failed"), qPrintable(toasts.messages().join("|")));
        QCOMPARE(c->stages.size(), 3);
        QVERIFY(!c->isLoading.value());
        QCOMPARE(loading.count(), 2);  // on, then off
    }

    // Switches from the board to the table and back. The first switch loads page 0 with 25 rows,
    // the way back uses the stages already there.
    void tablePagesAndThePager() {
        TaskController* c = openBoard();
        QVERIFY(c);
        QCOMPARE(requestsTo("task/get/all"), 0);  // the board loads no task page
        QWidget* toggle = shown(page(), "taskViewSwitch");
        QVERIFY(toggle);
        click(toggle);
        QCOMPARE(c->loadMode.value(), 1);
        QTRY_COMPARE(c->tasks.size(), 2);
        QCOMPARE(bodiesTo("task/get/all").last().query.queryItemValue("pageNo"), QStringLiteral("0"));
        QCOMPARE(bodiesTo("task/get/all").last().query.queryItemValue("limit"), QStringLiteral("25"));
        QCOMPARE(c->limit.value(), 25);
        QCOMPARE(c->totalDocs.value(), 52);
        shot("table");
        // The pager: page and size first, then the load.
        test::await(c->getData(2, 50));
        // The request must carry the 50 that was asked for, although the controller's limit is 25
        // again once the answer without a limit is in.
        const test::RecordedRequest last = bodiesTo("task/get/all").last();
        QCOMPARE(last.query.queryItemValue("pageNo"), QStringLiteral("2"));
        QCOMPARE(last.query.queryItemValue("limit"), QStringLiteral("50"));
        QCOMPARE(c->pageNo.value(), 2);
        QCOMPARE(c->limit.value(), 25);  // the answer had no "limit"
        QCOMPARE(c->from.value(), 51);
        // "sn" counts from 1 on every page.
        QCOMPARE(c->taskRow(c->tasks.at(0), 0).cells.value(1).toLongLong(), 1LL);
        const int stageLoads = requestsTo("task/stage/get/all");
        click(toggle);
        QCOMPARE(c->loadMode.value(), 0);
        QCOMPARE(requestsTo("task/stage/get/all"), stageLoads);  // back to the board: nothing loads
        QTRY_COMPARE(columns().size(), 3);
    }

    void rows_data() {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("resPerson");
        QTest::addColumn<QString>("deadline");
        // 11:00 UTC is expected as 4:30 PM, so the shown times are 5 hours 30 minutes ahead of
        // UTC. The created time in rows() follows the same shift, from 05:00 to 10:30 AM.
        QTest::newRow("three staff, a deadline")
            << task("x", "X", "s-a", {user("u-2", "A"), user("u-3", "B"), user("u-4", "C")}, "2025-03-05T11:00:00.000Z")
            << "A, B, C"
            << "05-03-2025 4:30 PM";
        QTest::newRow("no staff, no deadline") << task("y", "Y", "s-a") << ""
                                               << "No deadline";
    }
    // Builds a row from a parsed record without opening a window. Position 4 gives the number 5.
    // The cells are read by index, 1 for the number, 3 for the creation time and 6 for the staff,
    // so a change in the column order has to be followed here.
    void rows() {
        QFETCH(QJsonObject, record);
        QFETCH(QString, resPerson);
        QFETCH(QString, deadline);
        auto* c = Registry::instance().put<TaskController>();
        const TaskModel t = taskModelFromJson(QJsonDocument(record).toJson());
        const GridRow row = c->taskRow(t, 4);
        QCOMPARE(row.id, record.value("_id").toString());
        QCOMPARE(row.cells.value(1).toLongLong(), 5LL);
        QCOMPARE(row.cells.value(6).toString(), resPerson);
        QCOMPARE(row.cells.value(3).toString(), QStringLiteral("01-03-2025 10:30 AM"));
        QCOMPARE(TaskController::deadlineChipText(t), deadline);
    }

    // Goes through the sections after the board: 2 shows the group page with its fixed columns and
    // no rows, 3 the settings page.
    void groupPageColumnsAndAddButton() {
        TaskController* c = openBoard();
        QVERIFY(c);
        c->selectSection(2);
        QTRY_VERIFY(shown(page(), "TaskGroupView"));
        QStringList titles;
        for (const GridColumn& col : c->groupGrid.tableColumns) titles << col.title;
        QCOMPARE(titles, (QStringList{"ID", "S/n", "Name", "Description", "Percentage", "Parent", "•••"}));
        QCOMPARE(c->groupGrid.tableRows.size(), 0);
        // The page offers "Add Group" (its side panel is driven end to end on the demo).
        bool offered = false;
        // Found by its text among the visible buttons, so a hidden button with the same text does
        // not count.
        for (QAbstractButton* b : page()->findChildren<QAbstractButton*>())
            offered = offered || (b->isVisible() && b->text() == QStringLiteral("Add Group"));
        QVERIFY(offered);
        c->selectSection(3);
        QTRY_VERIFY(shown(page(), "TaskSettingsView"));
    }

    // ---- moves on the board ----------------------------------------------------------------------

    void reorder_data() {
        QTest::addColumn<int>("from");
        // The gap is counted with the dragged card still in its place. Dragging card 0 to gap 2
        // gives t-2, t-1, t-3, so t-1 ends at position 1 while the event still says newIndex 2.
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("id");
        QTest::newRow("third to the top") << 2 << 0 << "t-3";
        QTest::newRow("first below the second") << 0 << 2 << "t-1";
    }
    // Drags a card by its handle within the first column, then checks the one event and the one
    // reload that must follow.
    void reorder() {
        QFETCH(int, from);
        QFETCH(int, gap);
        QFETCH(QString, id);
        TaskController* c = openBoard();
        QVERIFY(c);
        QTRY_COMPARE(columns().size(), 3);
        BoardColumn* col = columns().first();
        // The drop point is computed from the cards' rectangles, so the third card has to be laid
        // out first.
        QTRY_VERIFY(test::boardCardRect(col, 2).isValid());
        const QPoint handle = col->delegate()->handleRect(test::boardCardRect(col, from)).center();
        // Gap 0 is aimed at just inside the top of the first card. Another gap is aimed halfway
        // between the centres of the cards around it: with centres at 100 and 200, the drop is at
        // 150.
        const QPoint end = gap == 0 ? test::boardCardRect(col, 0).topLeft() + QPoint(20, 4)
                                    : QPoint(20, (test::boardCardRect(col, gap - 1).center().y() +
                                                  test::boardCardRect(col, gap).center().y()) /
                                                     2);
        const int loads = requestsTo("task/stage/get/all");
        // Earlier tests and data rows may have sent this event as well, so the wait below is for
        // one more than this count.
        const int events = m_peer.count("EVENT onTaskStageItemIndexUpdated");
        bool overlay = false;
        // Remembers whether the overlay was on at any moment. By the time of the check the reload
        // is over and the flag is off again.
        c->isLoading.subscribe(this, [&] { overlay = overlay || c->isLoading.value(); });
        test::dragBoardCard(col, handle, col, end);
        QVERIFY(m_peer.waitFor("EVENT onTaskStageItemIndexUpdated", events + 1));
        QCOMPARE(lastEvent(m_peer, "onTaskStageItemIndexUpdated"),
                 (QJsonObject{{"parentStageId", "s-a"}, {"itemId", id}, {"oldIndex", from}, {"newIndex", gap}}));
        QTRY_COMPARE(requestsTo("task/stage/get/all"), loads + 1);
        QTRY_VERIFY(!c->isLoading.value());
        QVERIFY(overlay);  // the reload ran under the area's overlay
        // Compared with plain 0, not with a count taken before. It relies on no earlier test of
        // the run having moved a card between stages, so a test that does so belongs after this
        // one.
        QCOMPARE(m_peer.count("EVENT onTaskStageItemParentUpdated"), 0);
    }

    // Drags t-2 from the first stage to the second and follows the move to its end: the event, the
    // two busy columns, the held reload and the release.
    void moveToAnotherStage() {
        TaskController* c = openBoard();
        QVERIFY(c);
        QTRY_COMPARE(columns().size(), 3);
        shot("board");
        BoardColumn* a = columns().at(0);
        BoardColumn* b = columns().at(1);
        BoardColumn* other = columns().at(2);
        QTRY_VERIFY(test::boardCardRect(a, 1).isValid());
        // Hold the reload: the two columns stay busy until it comes.
        m_server->on(kApi + "task/stage/get/all", ScriptedAnswer::heldBack(ScriptedAnswer::json(ok(m_stages))), "GET");
        const int events = m_peer.count("EVENT onTaskStageItemParentUpdated");
        const int loads = requestsTo("task/stage/get/all");
        bool overlay = false;
        c->isLoading.subscribe(this, [&] { overlay = overlay || c->isLoading.value(); });
        // The card is taken by its body, 60 pixels left of its centre, not by the handle that
        // reorder() uses. The place of the drop inside the other column does not matter, as the
        // event names the stages and no position.
        test::dragBoardCard(a, test::boardCardRect(a, 1).center() - QPoint(60, 0), b, QPoint(40, 30));
        QVERIFY(m_peer.waitFor("EVENT onTaskStageItemParentUpdated", events + 1));
        QVERIFY(m_peer.lines.last().contains(" ack ") ||
                lastEvent(m_peer, "onTaskStageItemParentUpdated").contains("itemId"));
        QCOMPARE(lastEvent(m_peer, "onTaskStageItemParentUpdated"),
                 (QJsonObject{{"itemId", "t-2"}, {"oldStageId", "s-a"}, {"newStageId", "s-b"}}));
        // Both columns of the move are busy and the third is not. The held reload keeps this state
        // in place long enough to be checked and pictured.
        QTRY_VERIFY(a->isBusy() && b->isBusy());
        QVERIFY(!other->isBusy());
        QCOMPARE(c->changingStageIds.value(), (QStringList{"s-a", "s-b"}));
        shot("board_moving",
             test::Settle::AroundSpinners);  // the busy columns' spinners turn until the move is answered
        QTRY_COMPARE(requestsTo("task/stage/get/all"), loads + 1);  // after the acknowledgement wait
        // Lets the reload finish. Until then isChangingStage stays on, so the checks below can
        // only pass after it.
        m_server->releaseHeld();
        QTRY_VERIFY(!c->isChangingStage.value());
        QVERIFY(c->changingStageIds.value().isEmpty());
        QVERIFY(!overlay);  // no overlay for a move between stages
        QTRY_COMPARE(columns().size(), 3);
        for (BoardColumn* col : columns()) QVERIFY(!col->isBusy());
    }

    // Goes through the moves that must not reach the peer, first by mouse and then by calling the
    // handlers directly. It ends with a move while the channel is closed.
    void movesThatSendNothing() {
        test::ToastRecorder toasts;
        TaskController* c = openBoard();
        QVERIFY(c);
        QTRY_COMPARE(columns().size(), 3);
        BoardColumn* a = columns().at(0);
        QTRY_VERIFY(test::boardCardRect(a, 1).isValid());
        // Counts events of any name, so a wrong event would be noticed as well as a repeated one.
        const int events = m_peer.count("EVENT");
        // Its own column.
        test::dragBoardCard(a, test::boardCardRect(a, 1).center() - QPoint(60, 0), a,
                            test::boardCardRect(a, 2).center() - QPoint(60, 0));
        test::await(c->onDragStageItemToStageHandler("s-a", 0, "s-a"));
        // A card without an "_id".
        TaskStageModel s = c->stages.at(2);
        // The stage is copied, given a task without an id and put back with replace, so that the
        // controller's list holds it when the two handlers below look for the card.
        s.taskLines << taskModelFromJson(QJsonDocument(task("", "No id", "s-c")).toJson());
        c->stages.replace(2, s);
        test::await(c->onDragStageItemToStageHandler("s-c", 0, "s-a"));
        test::await(c->onDragStageItemHandler(2, 0, 1));
        QCOMPARE(m_peer.count("EVENT"), events);
        // A task in no stage opens with stage position 0; one in the second with 1.
        QCOMPARE(c->getStageIndex(taskModelFromJson(QJsonDocument(task("zz", "Z", "")).toJson())), 0);
        // The counterpart of the fallback above: a task whose stage is on the board gives that
        // stage's position, so 0 means either the first stage or no stage at all.
        QCOMPARE(c->getStageIndex(c->stages.at(1).taskLines.at(0)), 1);
        // The channel down: nothing sent, the user told, the board reloaded.
        SocketService::closeSocket();
        const int loads = requestsTo("task/stage/get/all");
        // The same call with a live channel would move t-1. Without one the user is told, and the
        // reload puts the board back to the server's order.
        test::await(c->onDragStageItemToStageHandler("s-a", 0, "s-b"));
        QVERIFY(toasts.messages().contains("Not connected; the move was not saved"));
        QTRY_COMPARE(requestsTo("task/stage/get/all"), loads + 1);
        QCOMPARE(m_peer.count("EVENT"), events);
        QTRY_COMPARE(ids(c->stages.at(0)), (QStringList{"t-1", "t-2", "t-3"}));
    }

    // ---- the stage panel -------------------------------------------------------------------------

    void stagePanel() {
        test::ToastRecorder toasts;
        TaskController* c = openBoard();
        QVERIFY(c);
        // Opened from the page, but the panel itself is looked up in the host.
        click(shown(page(), "manageStages"));
        QWidget* panel = nullptr;
        QTRY_VERIFY((panel = shown(host(), "taskStagePanel")) != nullptr);
        // The panel works on its own list of stages; until a save is accepted, the board's list is
        // left alone.
        QCOMPARE(c->workingStages.size(), 3);
        // Saved stages ask before they go; a stage added here does not.
        QVERIFY(c->deleteAsks(0));
        // As with cards, the target is counted with the stage still in its place: 3 is the gap
        // after the last of three stages.
        c->moveWorkingStage(0, 3);  // the first below the third
        QStringList order;
        for (const TaskStageModel& s : c->workingStages) order << s.id.value_or(QString());
        QCOMPARE(order, (QStringList{"s-b", "s-c", "s-a"}));
        // "Add": the name first, then the type.
        QVERIFY(!c->createStageHandler());
        QCOMPARE(c->addStageError.value(), QStringLiteral("This field can't be empty"));
        c->stageNameController.setText("Blocked");
        // The name is there now, so the message is the one for the missing type. Both refusals
        // leave the list as it was.
        QVERIFY(!c->createStageHandler());
        QCOMPARE(c->addStageError.value(), QStringLiteral("field required"));
        c->newStageType.set("Cancelled");
        c->newStageColor.set("0xFF112233");
        QVERIFY(c->createStageHandler());
        // After an accepted stage the entry line is ready for the next one, with the default
        // colour back and name and type empty. The colour chosen for "Blocked" is checked later,
        // in the body sent.
        QCOMPARE(c->newStageColor.value(), QStringLiteral("0xFF7c5ee9"));
        QVERIFY(c->stageNameController.text.value().isEmpty());
        QVERIFY(c->newStageType.value().isEmpty());
        // The stage just added sits at position 3 and has no id yet, so there is nothing on the
        // server to ask about.
        QVERIFY(!c->deleteAsks(3));
        click(shown(panel, "addStageSection"));
        shot("stage_panel");
        // A refused save keeps the panel and its list.
        m_server->on(kApi + "task/stage/update", ScriptedAnswer::json(QJsonObject{{"success", false}}), "PATCH");
        const int loads = requestsTo("task/stage/get/all");
        QVERIFY(!test::await(c->createStageSaveHandler(c->workingStages.value())));
        QVERIFY(toasts.messages().contains("STAGES Adding Failed"));
        QVERIFY(shown(host(), "taskStagePanel"));
        // Three saved stages and the new one are still there, so the user can try again without
        // entering anything twice.
        QCOMPARE(c->workingStages.size(), 4);
        QCOMPARE(requestsTo("task/stage/get/all"), loads);
        // The body: the panel's order, the new stage with a null "_id" and no tasks.
        const QJsonArray sent = bodiesTo("task/stage/update").last().json().toArray();
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent.at(0).toObject().value("_id").toString(), QStringLiteral("s-b"));
        QCOMPARE(sent.at(2).toObject().value("_id").toString(), QStringLiteral("s-a"));
        // A saved stage is sent together with its tasks, so moving it in the panel must not drop
        // them: s-a still has its three.
        QCOMPARE(sent.at(2).toObject().value("taskLines").toArray().size(), 3);
        const QJsonObject added = sent.at(3).toObject();
        QVERIFY(added.contains("_id") && added.value("_id").isNull());
        QCOMPARE(added.value("taskLines").toArray(), QJsonArray());
        // The colour the stage was added with, not the default that the entry line shows by then.
        QCOMPARE(added.value("color").toString(), QStringLiteral("0xFF112233"));
        QCOMPARE(added.value("type").toString(), QStringLiteral("Cancelled"));
        // Accepted: "Success", the panel closes, the board reloads.
        m_server->on(kApi + "task/stage/update", ScriptedAnswer::json(ok(true)), "PATCH");
        QVERIFY(test::await(c->createStageSaveHandler(c->workingStages.value())));
        QVERIFY(toasts.messages().contains("Success"));
        QTRY_VERIFY(!shown(host(), "taskStagePanel"));
        QTRY_COMPARE(requestsTo("task/stage/get/all"), loads + 1);
    }

    // Deletes an added stage and a saved one in the panel, then cancels. Nothing may be sent, and
    // the board must keep its three stages.
    void stagePanelCancelSendsNothing() {
        TaskController* c = openBoard();
        QVERIFY(c);
        c->addStageHandler();
        QTRY_VERIFY(shown(host(), "taskStagePanel"));
        // A stage added here goes at once; a saved one only after "Yes".
        c->stageNameController.setText("Later");
        c->newStageType.set("Hold");
        QVERIFY(c->createStageHandler());
        // The rows follow workingStages, so the added stage is the fourth row, at index 3.
        QTRY_COMPARE(shownAll(host(), "stageRow").size(), 4);
        click(shown(shownAll(host(), "stageRow").at(3), "deleteStage"));
        QTRY_COMPARE(c->workingStages.size(), 3);
        QTRY_COMPARE(shownAll(host(), "stageRow").size(), 3);
        // Waits for a visible button with the given text and returns it. The outer lambda is there
        // because QTRY_VERIFY returns without a value; on a timeout the result is null and the
        // caller's QVERIFY stops the test.
        const auto answer = [this](const QString& text) {
            QAbstractButton* found = nullptr;
            [&] {
                QTRY_VERIFY([&] {
                    for (QAbstractButton* b : host()->findChildren<QAbstractButton*>())
                        if (b->isVisible() && b->text() == text) found = b;
                    return found != nullptr;
                }());
            }();
            return found;
        };
        click(shown(shownAll(host(), "stageRow").at(0), "deleteStage"));
        QAbstractButton* no = answer("No");
        QVERIFY(no);
        QStringList texts;
        for (auto* l : host()->findChildren<QLabel*>())
            if (l->isVisible()) texts << l->text();
        // The visible texts are joined into the failure message, so a changed wording can be read
        // from the test's output.
        QVERIFY2(texts.contains("Are sure want to delete stage ?"), qPrintable(texts.join('|')));
        click(no);
        // "No" leads back to the panel with the three stages unchanged; the second round below
        // answers "Yes" to the same question.
        QTRY_VERIFY(shown(host(), "taskStagePanel"));
        QCOMPARE(c->workingStages.size(), 3);
        click(shown(shownAll(host(), "stageRow").at(0), "deleteStage"));
        QAbstractButton* yes = answer("Yes");
        QVERIFY(yes);
        click(yes);
        QTRY_COMPARE(c->workingStages.size(), 2);
        QTRY_VERIFY(shown(host(), "taskStagePanel"));
        QAbstractButton* cancel = nullptr;
        // Searched inside the panel only, so that a "Cancel" elsewhere in the window is not
        // clicked by mistake.
        for (QAbstractButton* b : shown(host(), "taskStagePanel")->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QStringLiteral("Cancel")) cancel = b;
        QVERIFY(cancel);
        click(cancel);
        QTRY_VERIFY(!shown(host(), "taskStagePanel"));
        QCOMPARE(requestsTo("task/stage/update"), 0);
        // The deletion answered with "Yes" was made in the panel's list only. Without a save, the
        // board's own list still has all three stages.
        QCOMPARE(c->stages.size(), 3);
    }

    // ---- the task editor -------------------------------------------------------------------------

    void editorNewTask() {
        test::ToastRecorder toasts;
        TaskController* c = openBoard();
        QVERIFY(c);
        // From the top bar: the first stage.
        AddTaskItemController* e = addTaskFromTheBar();
        QVERIFY(e);
        // An editor opened without a chosen stage starts in the first one on the board.
        QCOMPARE(e->task.value().parentStage->id.value_or(QString()), QStringLiteral("s-a"));
        QVERIFY(!e->isEdit.value());
        e->setTitle("Ship the order");
        UserModel asha;
        asha.id = "u-9";
        asha.name = "Asha";
        e->addAssignedStaffHandler(asha);
        // The same person a second time is ignored, and so is the repeated tag below; the tags
        // keep the order in which they were first added.
        e->addAssignedStaffHandler(asha);
        e->addTagsHandler("Fast");
        e->addTagsHandler("New");
        e->addTagsHandler("Fast");
        QCOMPARE(e->task.value().assignedStaffs.size(), 1);
        QCOMPARE(e->task.value().tags, (QStringList{"Fast", "New"}));
        // The check list: an empty entry is refused; a ticked one is kept ticked, the line cleared.
        QVERIFY(!e->addCheckListHandler());
        QVERIFY(toasts.messages().contains("Please Enter Valid Input!"));
        e->newCheckListController.setText("Pack");
        e->newCheckListDone.set(true);
        QVERIFY(e->addCheckListHandler());
        QCOMPARE(e->task.value().checkLists.at(0).isCompleted.value_or(false), true);
        QVERIFY(e->newCheckListController.text.value().isEmpty());
        QVERIFY(!e->newCheckListDone.value());
        // The deadline from the pickers: shown as the user reads it, sent as that local instant.
        e->pickDateAndTime = []() -> QCoro::Task<std::optional<QDateTime>> {
            co_return QDateTime(QDate(2025, 3, 5), QTime(16, 30));
        };
        QCOMPARE(test::await(e->selectDateAndTime()).value_or(QString()), QStringLiteral("05-03-2025 16:30"));
        QLineEdit* deadline = shown(host(), "taskDeadline")->findChild<QLineEdit*>();
        QVERIFY(deadline);
        // Calling the handler directly gives back the text but leaves the field empty; the field
        // is filled by the tap below, in its own 12-hour form.
        QVERIFY(deadline->text().isEmpty());
        click(deadline);  // a tap runs the pickers
        QTRY_COMPARE(deadline->text(), QStringLiteral("05-03-2025 4:30 PM"));
        // A cancelled picker keeps the deadline.
        bool asked = false;
        e->pickDateAndTime = [&asked]() -> QCoro::Task<std::optional<QDateTime>> {
            asked = true;
            co_return std::nullopt;
        };
        click(deadline);
        // Waits until the picker has really been asked. Otherwise the unchanged text could be read
        // before the tap had any effect.
        QTRY_VERIFY(asked);
        QCOMPARE(deadline->text(), QStringLiteral("05-03-2025 4:30 PM"));
        e->setDescription("Wrap well");
        // A description that was entered and then cleared must go out as an empty string. The
        // check on the body tells this apart from a null or a missing key.
        e->setDescription("");  // cleared: saved empty
        shot("editor");
        // A refused save keeps the dialog and everything entered.
        m_server->on(kApi + "task/create", ScriptedAnswer::json(QJsonObject{{"success", false}}), "POST");
        QVERIFY(!test::await(e->saveTaskHandler()));
        QVERIFY(toasts.messages().contains("Task Adding Failed"));
        QVERIFY(shown(host(), "taskEditor"));
        m_server->on(kApi + "task/create", ScriptedAnswer::json(ok(QJsonObject{})), "POST");
        const int loads = requestsTo("task/stage/get/all");
        QVERIFY(test::await(e->saveTaskHandler()));
        QVERIFY(toasts.messages().contains("Task Create Success"));
        QTRY_VERIFY(!shown(host(), "taskEditor"));
        QTRY_COMPARE(requestsTo("task/stage/get/all"), loads + 1);
        const QList<test::RecordedRequest> sent = bodiesTo("task/create");
        QCOMPARE(sent.size(), 2);
        // The second save is compared with the refused one byte for byte, so the refusal neither
        // lost nor changed anything in the editor.
        QCOMPARE(sent.at(0).body, sent.at(1).body);  // the same task again
        const QJsonObject body = sent.last().json().toObject();
        QCOMPARE(body.value("title").toString(), QStringLiteral("Ship the order"));
        QCOMPARE(body.value("description").toString(), QString());
        QVERIFY(body.contains("description") && !body.value("description").isNull());
        // Parsed before the comparison, because QDateTime compares instants: the body may state
        // the time in another zone, as long as it is the same moment as 16:30 local time.
        QCOMPARE(QDateTime::fromString(body.value("deadline").toString(), Qt::ISODateWithMs),
                 QDateTime(QDate(2025, 3, 5), QTime(16, 30)));
        QCOMPARE(body.value("parentStage").toObject().value("_id").toString(), QStringLiteral("s-a"));
        QCOMPARE(body.value("history").toArray(), QJsonArray());
        QCOMPARE(body.value("comments").toArray(), QJsonArray());
        // The key has to be there with null; a missing key would give an undefined value, for
        // which isNull() is false.
        QVERIFY(body.value("_id").isNull());
        QCOMPARE(body.value("checkLists").toArray().at(0).toObject(),
                 (QJsonObject{{"title", "Pack"}, {"isCompleted", true}}));
        // The next "Add Task" is empty.
        QVERIFY((e = addTaskFromTheBar()) != nullptr);
        QVERIFY(!e->task.value().title.has_value());
        QVERIFY(e->task.value().tags.isEmpty());
        e->cancel();
        QTRY_VERIFY(!shown(host(), "taskEditor"));
        // Cancelling takes the controller out of the registry, so the next "Add Task" starts with
        // a new, empty one.
        QVERIFY(!Registry::instance().isRegistered<AddTaskItemController>());
    }

    // What a user would call wrong is told, not saved: a date picked in the calendar whose time step
    // is dismissed sets no deadline and says so (the date used to vanish in silence); a task at more
    // than 100 % is refused with a message and nothing is sent.
    void editorRefusesWhatWouldBeWrong() {
        test::ToastRecorder toasts;
        TaskController* c = openBoard();
        QVERIFY(c);
        AddTaskItemController* e = addTaskFromTheBar();
        QVERIFY(e);
        e->setTitle("Ship the order");
        // The program's own pickers: the calendar, then the time.
        QVERIFY(e->pickDateAndTime);
        QLineEdit* deadline = shown(host(), "taskDeadline")->findChild<QLineEdit*>();
        click(deadline);
        QCalendarWidget* calendar = nullptr;
        // Looked up by type and name, and repeated until the dialog is on the screen.
        QTRY_VERIFY((calendar = shown<QCalendarWidget>(host(), QStringLiteral("datePicker"))) != nullptr);
        calendar->setSelectedDate(QDate(2025, 3, 5));
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* b : shownAll<QAbstractButton>(host()))
            if (b->text() == QStringLiteral("OK")) ok = b;
        QVERIFY(ok);
        click(ok);
        QTRY_VERIFY(shown<QWidget>(host(), QStringLiteral("timePicker")));
        CancelButton* dismiss = nullptr;
        // The button is found by its type, not by its text. Of several visible ones, the last is
        // taken.
        for (CancelButton* b : shownAll<CancelButton>(host())) dismiss = b;
        QVERIFY(dismiss);
        click(dismiss);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Deadline not set: pick a time after the date")));
        // The date alone is not kept: neither the task nor the field holds a deadline after the
        // dismissed time step.
        QVERIFY(!e->task.value().deadline.has_value());
        QVERIFY(deadline->text().isEmpty());
        // 150 %: refused on save, the editor kept.
        QLineEdit* percent = shown(host(), "taskPercentage")->findChild<QLineEdit*>();
        percent->setFocus();
        // Typed key by key into the field, so that the value takes the same way as a user's input.
        QTest::keyClicks(percent, QStringLiteral("150"));
        QVERIFY(!test::await(e->saveTaskHandler()));
        QVERIFY(toasts.messages().contains(QStringLiteral("Percentage must be between 0 and 100")));
        QCOMPARE(requestsTo("task/create"), 0);
        QVERIFY(shown(host(), "taskEditor"));
        percent->clear();
        // 100 itself is accepted, so the upper limit belongs to the range. The single request
        // recorded afterwards also shows that the refused attempt had sent nothing.
        QTest::keyClicks(percent, QStringLiteral("100"));
        QVERIFY(test::await(e->saveTaskHandler()));
        QCOMPARE(requestsTo("task/create"), 1);
    }

    // Opens the editor from a column and from a card, and checks which stage and which task it
    // starts with.
    void editorFromColumnsAndCards() {
        TaskController* c = openBoard();
        QVERIFY(c);
        QTRY_COMPARE(columns().size(), 3);
        // A column's "+": that column's stage.
        QList<QWidget*> adds = shownAll(page(), "addTaskToStage");
        QCOMPARE(adds.size(), 3);
        // The buttons come in the order of the columns, so the second belongs to s-b.
        click(adds.at(1));
        AddTaskItemController* e = nullptr;
        QTRY_VERIFY((e = Registry::instance().findIfRegistered<AddTaskItemController>()) != nullptr);
        QCOMPARE(e->task.value().parentStage->id.value_or(QString()), QStringLiteral("s-b"));
        e->cancel();
        QTRY_VERIFY(!shown(host(), "taskEditor"));
        // A card's edit icon: "Edit Task", the task's own values, PATCH with its "_id".
        BoardColumn* a = columns().at(0);
        QTRY_VERIFY(test::boardCardRect(a, 0).isValid());
        auto* delegate = static_cast<BoardCardDelegate*>(a->delegate());
        const QRect card = test::boardCardRect(a, 0);
        // The edit icon is hit by its place: 18 pixels in from the card's right edge and 19 down
        // from its top. A 260 wide card at (8, 8) is clicked at (250, 27). If the card's layout
        // changes, this point has to follow.
        const QPoint edit = card.topLeft() + QPoint(card.width() - 18, 19);
        QTest::mouseClick(a->list()->viewport(), Qt::LeftButton, {}, edit);
        Q_UNUSED(delegate);
        QTRY_VERIFY((e = Registry::instance().findIfRegistered<AddTaskItemController>()) != nullptr);
        QTRY_VERIFY(shown(host(), "taskEditor"));
        QVERIFY(e->isEdit.value());
        QCOMPARE(e->task.value().id.value_or(QString()), QStringLiteral("t-1"));
        QCOMPARE(e->task.value().assignedStaffs.size(), 3);
        UserModel b;
        b.id = "u-3";
        b.name = "B";
        e->addAssignedStaffHandler(b);  // came with the task: not added again
        QCOMPARE(e->task.value().assignedStaffs.size(), 3);
        // The stage is chosen by its id, and the body sent below must name the new stage and no
        // longer s-a.
        e->setStage("s-c");
        QVERIFY(test::await(e->saveTaskHandler()));
        const QJsonObject body = bodiesTo("task/update").last().json().toObject();
        QCOMPARE(body.value("_id").toString(), QStringLiteral("t-1"));
        QCOMPARE(body.value("history").toArray(), QJsonArray());
        QCOMPARE(body.value("parentStage").toObject().value("_id").toString(), QStringLiteral("s-c"));
        QStringList keys = body.keys();
        // Fixes the number of fields in the update body. A field added to or dropped from the
        // task's JSON shows up here and needs this number changed on purpose.
        QCOMPARE(keys.size(), 24);
    }

    void editorOnAnEmptyBoard() {
        // Has to come before openBoard(), which causes the load that reads this list.
        m_stages = {};
        TaskController* c = openBoard();
        QVERIFY(c);
        c->openEditor(false, std::nullopt, std::nullopt);
        AddTaskItemController* e = nullptr;
        QTRY_VERIFY((e = Registry::instance().findIfRegistered<AddTaskItemController>()) != nullptr);
        // With no stages there is no first one to fall back on, so the task stays without a stage
        // and the editor still opens.
        QVERIFY(!e->task.value().parentStage);
        e->cancel();
    }

    // ---- the task detail -------------------------------------------------------------------------

    void detail() {
        TaskController* c = openBoard();
        QVERIFY(c);
        QTRY_COMPARE(columns().size(), 3);
        BoardColumn* a = columns().at(0);
        QTRY_VERIFY(test::boardCardRect(a, 2).isValid());
        // A tap on the third card of the first stage.
        QTest::mouseClick(a->list()->viewport(), Qt::LeftButton, {},
                          test::boardCardRect(a, 2).center() - QPoint(60, 0));
        // Looked up until it appears, as the detail page and its controller come only after the
        // tap has been handled.
        TaskDetailController* d = nullptr;
        QTRY_VERIFY((d = Registry::instance().findIfRegistered<TaskDetailController>()) != nullptr);
        // The tap passes on the card's id and the position of its stage; the title below comes
        // from the page's own request for that id.
        QCOMPARE(d->taskId.value(), QStringLiteral("t-3"));
        QCOMPARE(d->stageIndex.value(), 0);
        QTRY_COMPARE(d->task.value().title.value_or(QString()), QStringLiteral("GST return"));
        QTRY_VERIFY(!d->isLoading.value());
        QCOMPARE(requestsTo("task/get/t-3"), 1);
        // No project, no deadline: "N/A".
        QTRY_VERIFY(shown<QWidget>(page(), "taskProjectName"));
        // The label is checked before it is read, so a missing one gives an empty text and a
        // failed comparison, not a crash.
        QCOMPARE(
            shown<QLabel>(page(), "taskProjectName") ? shown<QLabel>(page(), "taskProjectName")->text() : QString(),
            QStringLiteral("N/A"));
        QCOMPARE(shown<QLabel>(page(), "taskEndDate") ? shown<QLabel>(page(), "taskEndDate")->text() : QString(),
                 QStringLiteral("N/A"));
        shot("detail");
        // Arguments [id, 1]: stage position 1, one load; an empty id loads nothing.
        const int loads = requestsTo("task/get/t-3");
        // Made on the stack, apart from the page's own controller, so setArguments can be checked
        // without opening another page.
        TaskDetailController other;
        other.setArguments(QVariantList{"t-3", 1});
        QCOMPARE(other.stageIndex.value(), 1);
        QTRY_COMPARE(requestsTo("task/get/t-3"), loads + 1);
        TaskDetailController empty;
        empty.setArguments(QVariantList{"", 2});
        // The stage position is taken over even when the empty id stops the load.
        QCOMPARE(empty.stageIndex.value(), 2);
        QVERIFY(!empty.isLoading.value());  // a load would have started at once
        QVERIFY(!empty.task.value().id.has_value());
    }

    // ---- small windows and the benchmark -----------------------------------------------------------

    void smallLayout() {
        // Walks through the narrow window, where one stage is shown at a time: the stage sheet,
        // the chips, the panel, the editor, the table and the detail page.
        TaskController* c = openBoard({400, 800});
        QVERIFY(c);
        QTRY_VERIFY(shown(page(), "TaskHomeSmall"));
        QCOMPARE(shownAll(page(), "taskStageChip").size(), 3);
        QTRY_COMPARE(columns().size(), 1);
        // The single column belongs to the selected stage, at first the one with three tasks.
        QTRY_VERIFY(columns().size() == 1 && columns().first()->model()->rowCount() == 3);
        shot("board");
        // The small card's "Change Stage" sheet: its own stage marked; another one moves the task there.
        {
            BoardColumn* col = columns().first();
            auto* delegate = static_cast<TaskCardDelegate*>(col->delegate());
            const QRect card = test::boardCardRect(col, 1);
            // The delegate is given a rectangle at the origin and its answer is then moved to the
            // card's place in the list. A button at (10, 80) inside a card at (8, 120) is thus
            // clicked around (18, 200).
            const QRect button = delegate->stageButtonRect(QRect(QPoint(0, 0), card.size())).translated(card.topLeft());
            QTest::mouseClick(col->list()->viewport(), Qt::LeftButton, {}, button.center());
            QList<QAbstractButton*> choices;
            // One choice per stage, in the board's order, so index 0 is the card's own stage and
            // index 1 is s-b.
            QTRY_COMPARE((choices = shownAll<QAbstractButton>(host(), "changeStageChoice")).size(), 3);
            const int events = m_peer.count("EVENT onTaskStageItemParentUpdated");
            click(choices.at(0));  // its own stage: nothing
            QCOMPARE(m_peer.count("EVENT onTaskStageItemParentUpdated"), events);
            click(choices.at(1));
            QVERIFY(m_peer.waitFor("EVENT onTaskStageItemParentUpdated", events + 1));
            QCOMPARE(lastEvent(m_peer, "onTaskStageItemParentUpdated"),
                     (QJsonObject{{"itemId", "t-2"}, {"oldStageId", "s-a"}, {"newStageId", "s-b"}}));
            QTRY_VERIFY(!c->isChangingStage.value());
            // Three cards again, because the scripted server does not remember the move and the
            // reload brings its original list.
            QTRY_VERIFY(columns().size() == 1 && columns().first()->model()->rowCount() == 3);
        }
        click(shownAll(page(), "taskStageChip").at(1));
        QCOMPARE(c->selectedStageIndex.value(), 1);
        QTRY_VERIFY(columns().size() == 1 && columns().first()->model()->rowCount() == 1);
        c->selectedStageIndex.set(2);
        QTRY_COMPARE(columns().size(), 0);  // a stage without tasks lists nothing
        c->addStageHandler();
        QTRY_VERIFY(shown(host(), "taskStagePanel"));
        shot("stage_panel");
        // Closed without saving, and waited for below, so that the panel is gone before the editor
        // is opened over the same window.
        c->cancelStagePanel();
        QTRY_VERIFY(!shown(host(), "taskStagePanel"));
        c->openEditor(false, std::nullopt, std::nullopt);
        QTRY_VERIFY(shown(host(), "taskEditor"));
        shot("editor");
        Registry::instance().find<AddTaskItemController>()->cancel();
        QTRY_VERIFY(!shown(host(), "taskEditor"));
        // Leaves the board for the table, which loads a task page with the two scripted tasks.
        c->setBoardView(false);
        QTRY_COMPARE(c->tasks.size(), 2);
        c->selectedStageIndex.set(0);
        // A task of the second stage: circles 1 and 2 reached, 3 not.
        fire(m_window.nav()->pushNamed(QStringLiteral("/task-detail"), QVariantList{"t-3", 1}));
        QTRY_VERIFY(shown(page(), "TaskDetailSmallScreenView"));
        // The first half keeps find() from being called before the page has registered its
        // controller; the title tells that the task itself has arrived.
        QTRY_VERIFY(Registry::instance().findIfRegistered<TaskDetailController>() &&
                    Registry::instance().find<TaskDetailController>()->task.value().title.has_value());
        QTRY_VERIFY(shown(page(), "taskStageProgress"));
        // The stage position counts from 0 and the circles from 1, so position 1 means that two
        // are reached.
        QCOMPARE(shown(page(), "taskStageProgress")->property("reached").toInt(), 2);
        shot("detail");
    }

    // Builds the models in memory, 15 * 300 = 4500 tasks, so that neither the server nor the
    // parsing of JSON enters the measured time.
    void boardOf15StagesBuiltFast() {
        TaskController* c = openBoard();
        QVERIFY(c);
        QList<TaskStageModel> stages;
        for (int s = 0; s < 15; ++s) {
            TaskStageModel st;
            st.id = QStringLiteral("big-%1").arg(s);
            st.name = QStringLiteral("Stage %1").arg(s + 1);
            for (int t = 0; t < 300; ++t) {
                TaskModel tk;
                tk.id = QStringLiteral("tk-%1-%2").arg(s).arg(t);
                tk.title = QStringLiteral("Task %1").arg(t);
                st.taskLines << tk;
            }
            stages << st;
        }
        // The helper gets the stages together with the page and the number of columns to expect,
        // and gives back the time in milliseconds.
        const qint64 ms = test::boardBuildMs(c, stages, page(), 15);
        // A failure inside the helper leaves only the helper, so the test stops here and does not
        // report a time that means nothing.
        if (QTest::currentTestFailed()) return;
        KEMORA_BENCH_ROW("task board 15 stages x 300 tasks built", double(ms), 500.0, "ms");
        // The last column must hold all its 300 rows, so a short time cannot come from a board
        // that was only partly filled.
        QCOMPARE(columns().at(14)->model()->rowCount(), 300);
    }
};

KEMORA_TEST_MAIN(TestTaskBoard)
}  // namespace tst_task_board
#include "tst_task_board.moc"
