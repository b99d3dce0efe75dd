// End to end on the stand-in server and the real socket.io server (which hands the board's events to
// the stand-in, as the real server applies them, and acknowledges them after), in the program's own
// window: the administrator signs in, opens the task area, creates a task from "Add Task", drags it
// to the next stage; after the reload it stands there, and still does when the area is opened again.
// Another user's moves and new tasks show on the board left open.
#include "app/helpers/socket_service.h"
#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/modules/projects/task/controllers/add_task_item_controller.h"
#include "app/modules/projects/task_detail/controllers/task_detail_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/board/board_kit.h"
#include "app/widgets/buttons.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/board_probe.h"
#include "tests/support/grid_cell.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace tst_task_end_to_end {

using namespace kemora;
using namespace kemora::test;

namespace {

// Upper bound in milliseconds for a wait, not a delay: the QTRY macros poll and go on as soon as
// their condition holds, so a passing run seldom spends the 20 seconds.
constexpr int kWait = 20000;

// Searches the whole tree under root by object name and keeps what is really on screen:
// isVisible() is false for a widget with a hidden ancestor too. With no match the list is empty,
// and the callers' value(0) turns that into a null pointer they can poll on. The widgets still
// belong to their parents, so look them up again after anything that rebuilds the screen.
template <class T = QWidget>
QList<T*> visibleAll(QWidget* root, const QString& name) {
    QList<T*> out;
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible()) out << w;
    return out;
}

// Gives one "name=percentage" string per group, in the controller's order, so name, value and
// place are compared at once. QString::number drops trailing zeros: 12.50 comes out as
// "Accounts=12.5". A missing name gives an empty left side, a missing percentage -1.
QStringList groupNames(const TaskController* c) {
    QStringList out;
    for (const TaskGroupModel& g : c->taskGroups)
        out << g.name.value_or(QString()) + QLatin1Char('=') + QString::number(g.percentage.value_or(-1));
    return out;
}

// The match is on a label's whole text, so "Add Task" does not find "Add Task Group", and a label
// that is hidden does not count.
bool hasText(QWidget* root, const QString& text) {
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == text) return true;
    return false;
}

// Sends a real press and release to the middle of the widget instead of calling its slot. w must
// not be null, as its size is read first.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// A task without a title still gives an entry, an empty one, so position i in the list is task i
// of the stage.
QStringList titles(const TaskStageModel& stage) {
    QStringList out;
    for (const TaskModel& t : stage.taskLines) out << t.title.value_or(QString());
    return out;
}

}  // namespace

// Both server processes are shared by the tests of this class, while each test builds its own
// fixture and MyApp. The fixture is declared before the app in each, so the app is destroyed
// first. Qt Test runs the slots in the order they are declared.
class TestTaskEndToEnd : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    std::unique_ptr<test::PeerServer> m_peer;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_standin.start());
        m_peer =
            std::make_unique<test::PeerServer>(QStringList{QStringLiteral("--forward=%1/live/").arg(m_standin.base())});
        if (!m_peer->start()) QFAIL(qPrintable(m_peer->error()));
    }
    void cleanupTestCase() {
        m_standin.stop();
        m_peer.reset();
    }

    void createAndMoveATask() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The size is asked for again now that the window is active, as showing it may have
        // changed it, and the next line waits until it has been granted. The layout depends on the
        // width, and so does which buttons are there.
        window->resize(1366, 768);
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(1366, 768), kWait);
        signInThroughWindow(window, app.navigator(), f.state);
        // A failed QVERIFY inside a helper returns from that helper alone, so the test has to look
        // for the failure itself and stop.
        if (QTest::currentTestFailed()) return;
        test::openLiveChannel(m_peer->url(), QStringLiteral("tok-demo"), kWait);
        if (QTest::currentTestFailed()) return;
        test::ToastRecorder toasts;

        // Used twice: the area is left and opened again below, and the second opening gives
        // another controller.
        auto openTasks = [&] {
            return test::openBoard<TaskController>(app.navigator(), window, QStringLiteral("/task"),
                                                   QStringLiteral("taskSection1"), kWait);
        };
        TaskController* c = openTasks();
        QVERIFY(c);
        QCOMPARE(titles(c->stages.at(0)).size(), 3);
        // "Add Task": the name typed, saved; the board reloads with it last in "To Do".
        QWidget* add = visibleAll(window, QStringLiteral("addTaskButton")).value(0);
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
        QWidget* editor = nullptr;
        // The assignment inside the condition is made again on each try, so editor holds the
        // widget found by the try that succeeded.
        QTRY_VERIFY_WITH_TIMEOUT((editor = visibleAll(window, QStringLiteral("taskEditor")).value(0)) != nullptr,
                                 kWait);
        // The object name is on the field's outer widget; the line edit that takes the keys is a
        // child of it.
        QLineEdit* name = visibleAll(editor, QStringLiteral("taskName")).value(0)->findChild<QLineEdit*>();
        QVERIFY(name);
        QTest::keyClicks(name, QStringLiteral("Print the price tags"));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/task_e2e_editor_1366x768.png")));
        SaveButton* save = editor->findChild<SaveButton*>();
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(save->width() / 2, save->height() / 2));
        // Three separate waits, because the toast, the closing of the editor and the reload of the
        // board need not come in the same turn of the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Task Create Success")), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(visibleAll(window, QStringLiteral("taskEditor")).isEmpty(), kWait);
        // value(3) and not at(3): until the reload the stage has three tasks, and value() then
        // gives an empty string that just fails this try, where at() would be out of range.
        QTRY_COMPARE_WITH_TIMEOUT(titles(c->stages.at(0)).value(3), QStringLiteral("Print the price tags"), kWait);
        // Dragged by the card to "In Progress", once the board has settled: a reload still under way
        // would build the columns again under the drag.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value() && !c->isChangingStage.value(), kWait);
        // Fetched anew on each try, since a reload replaces the columns. The count is checked
        // first so that at(0) is in range, and the valid rectangle shows that the list has laid
        // out the fourth card and not merely received its row.
        QList<BoardColumn*> cols;
        QTRY_VERIFY_WITH_TIMEOUT((cols = visibleAll<BoardColumn>(window, QStringLiteral("boardColumn"))).size() == 4 &&
                                     cols.at(0)->model()->rowCount() == 4 &&
                                     cols.at(0)->list()->visualRect(cols.at(0)->model()->index(3)).isValid(),
                                 kWait);
        BoardColumn* from = cols.at(0);
        BoardColumn* to = cols.at(1);
        // The fourth card may lie below the visible part of the list. Scrolling has to come before
        // its rectangle is taken, because it moves the card.
        from->list()->scrollTo(from->model()->index(3));
        const QPoint start = test::boardCardRect(from, 3).center() - QPoint(60, 0);
        test::dragBoardCard(from, start, to, QPoint(40, 30));
        QVERIFY(m_peer->waitFor(QStringLiteral("FORWARDED onTaskStageItemParentUpdated 200"), 1, kWait));
        // The size is tested before at(1) so that a try made while the stages are being loaded
        // again does not read past the end.
        QTRY_VERIFY_WITH_TIMEOUT(
            c->stages.size() == 4 && titles(c->stages.at(1)).contains(QStringLiteral("Print the price tags")), kWait);
        // Moved and not copied: the old stage must have lost the card as well.
        QVERIFY(!titles(c->stages.at(0)).contains(QStringLiteral("Print the price tags")));
        QTRY_VERIFY_WITH_TIMEOUT(!c->isChangingStage.value(), kWait);
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/task_e2e_moved_1366x768.png")));
        // The area opened again reads the move back from the server.
        QVERIFY(app.navigator()->back());
        // Waits until the first controller has left the registry, so that the next opening gives a
        // new one. The old c must not be used from here until it is assigned again.
        QTRY_VERIFY_WITH_TIMEOUT(!Registry::instance().isRegistered<TaskController>(), kWait);
        c = openTasks();
        QVERIFY(c);
        // The dropped task is expected at the end of its new stage, which is why the card is
        // looked for at row 2 below.
        QCOMPARE(titles(c->stages.at(1)).last(), QStringLiteral("Print the price tags"));
        // Its card opens its detail: what was saved, read back, in the second stage.
        QTRY_VERIFY_WITH_TIMEOUT((cols = visibleAll<BoardColumn>(window, QStringLiteral("boardColumn"))).size() == 4 &&
                                     cols.at(1)->model()->rowCount() == 3 &&
                                     cols.at(1)->list()->visualRect(cols.at(1)->model()->index(2)).isValid(),
                                 kWait);
        // visualRect() is in the coordinates of the list's viewport, so the click goes to the
        // viewport and not to the list itself.
        const QRect card = cols.at(1)->list()->visualRect(cols.at(1)->model()->index(2));
        QTest::mouseClick(cols.at(1)->list()->viewport(), Qt::LeftButton, {},
                          card.topLeft() + QPoint(30, card.height() / 2));
        TaskDetailController* d = nullptr;
        // The detail is recognised by its controller appearing in the registry, which happens some
        // time after the click.
        QTRY_VERIFY_WITH_TIMEOUT((d = Registry::instance().findIfRegistered<TaskDetailController>()) != nullptr, kWait);
        QCOMPARE(d->stageIndex.value(), 1);
        // The controller can be there before its task is loaded, hence a wait and not a plain
        // compare. The stage's name is read only after it, when parentStage has been filled.
        QTRY_COMPARE_WITH_TIMEOUT(d->task.value().title.value_or(QString()), QStringLiteral("Print the price tags"),
                                  kWait);
        QCOMPARE(d->task.value().parentStage->name.value_or(QString()), QStringLiteral("In Progress"));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/task_e2e_detail_1366x768.png")));
        // The channel is reached through static calls and does not belong to this test's app, so
        // each test that opens it closes it at its end.
        SocketService::closeSocket();
    }

    // The "Group" section: the server's groups in the grid; "Add Group" creates one (both fields
    // needed, the percentage filtered as typed), the edit icon changes one; the area opened again
    // reads both back. On a small window the floating "+" takes the button's place.
    void taskGroupsAddedAndEdited() {
        // No live channel is opened in this test; the groups are checked through the requests the
        // area itself makes.
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->resize(1366, 768);
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(1366, 768), kWait);
        signInThroughWindow(window, app.navigator(), f.state);
        if (QTest::currentTestFailed()) return;
        test::ToastRecorder toasts;
        TaskController* c = test::openBoard<TaskController>(app.navigator(), window, QStringLiteral("/task"),
                                                            QStringLiteral("taskSection1"), kWait);
        QVERIFY(c);
        click(visibleAll(window, QStringLiteral("taskSection2")).value(0));
        DataGrid* grid = nullptr;
        // The grid may be missing or still empty just after the section is chosen, so both are
        // polled together, the null check first.
        QTRY_VERIFY_WITH_TIMEOUT((grid = shownListGrid(window, QStringLiteral("taskGroupGrid"))) != nullptr &&
                                     grid->shown()->rowCount() == 2,
                                 kWait);
        QCOMPARE(gridCells(grid, QStringLiteral("name")),
                 (QStringList{QStringLiteral("Design"), QStringLiteral("Accounts")}));
        // The grid shows two decimals, "25.00" and "12.50", where groupNames() gives "25" and
        // "12.5" for the same values.
        QCOMPARE(gridCells(grid, QStringLiteral("percentage")),
                 (QStringList{QStringLiteral("25.00"), QStringLiteral("12.50")}));
        // At this width only the button in the section is shown; the floating one must not be
        // there beside it.
        QVERIFY(visibleAll(window, QStringLiteral("addTaskGroupFloating")).isEmpty());
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/task_group_1366x768.png")));

        // A new group: Save with both fields empty is held back with the fields' message.
        click(visibleAll(window, QStringLiteral("addTaskGroup")).value(0));
        QWidget* panel = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((panel = visibleAll(window, QStringLiteral("addTaskGroupDialog")).value(0)) != nullptr,
                                 kWait);
        QVERIFY(hasText(panel, QStringLiteral("Add Task Group")));
        SaveButton* save = panel->findChild<SaveButton*>();
        QVERIFY(save);
        // Both fields are still untouched here. The save must raise showGroupErrors and leave the
        // panel open, so the same panel can be filled in next.
        click(save);
        QTRY_VERIFY_WITH_TIMEOUT(c->showGroupErrors.value(), kWait);
        QCOMPARE(c->groupNameError(), QStringLiteral("This field can't be empty"));
        QVERIFY(panel->isVisible());
        QLineEdit* name = panel->findChild<QWidget*>(QStringLiteral("taskGroupName"))->findChild<QLineEdit*>();
        QLineEdit* percent = panel->findChild<QWidget*>(QStringLiteral("taskGroupPercentage"))->findChild<QLineEdit*>();
        QVERIFY(name && percent);
        QTest::keyClicks(name, QStringLiteral("Printing"));
        // Typed key by key so that the field's filter sees each one: "12.3" passes, the second dot
        // is dropped, and the 4 is added, leaving "12.34".
        QTest::keyClicks(percent, QStringLiteral("12.3.4"));
        QCOMPARE(percent->text(), QStringLiteral("12.34"));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/task_group_add_1366x768.png")));
        click(save);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Task Group Added Successfully")), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(visibleAll(window, QStringLiteral("addTaskGroupDialog")).isEmpty(), kWait);
        // The new group comes third. As long as the list has two entries, value(2) is an empty
        // string and the wait goes on.
        QTRY_COMPARE_WITH_TIMEOUT(groupNames(c).value(2), QStringLiteral("Printing=12.34"), kWait);

        // The edit icon of "Accounts": its values shown, the name changed and saved.
        QTRY_VERIFY_WITH_TIMEOUT((grid = shownListGrid(window, QStringLiteral("taskGroupGrid"))) != nullptr &&
                                     grid->shown()->rowCount() == 3,
                                 kWait);
        // Row 1 is "Accounts", the second group. The result is the inner view that holds the cell
        // together with the cell's rectangle in it; view is null when the cell is not found, so it
        // is checked before use.
        const auto [view, cell] = account_screens::cellOf(grid, 1, QStringLiteral("action"));
        QVERIFY(view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_VERIFY_WITH_TIMEOUT((panel = visibleAll(window, QStringLiteral("addTaskGroupDialog")).value(0)) != nullptr,
                                 kWait);
        // The same panel serves for adding and editing; this flag and the heading tell which of
        // the two was opened.
        QVERIFY(c->isEditGroup.value());
        QVERIFY(hasText(panel, QStringLiteral("Edit Task Group")));
        // The panel was closed and opened in between, so its fields are looked up again and the
        // earlier pointers are not used.
        name = panel->findChild<QWidget*>(QStringLiteral("taskGroupName"))->findChild<QLineEdit*>();
        percent = panel->findChild<QWidget*>(QStringLiteral("taskGroupPercentage"))->findChild<QLineEdit*>();
        QCOMPARE(name->text(), QStringLiteral("Accounts"));
        QCOMPARE(percent->text(), QStringLiteral("12.50"));
        // With the old text selected the typed keys replace it; without this they would be added
        // to "Accounts".
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Accounts and GST"));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/task_group_edit_1366x768.png")));
        click(panel->findChild<SaveButton*>());
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Task Group Updated Successfully")), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(visibleAll(window, QStringLiteral("addTaskGroupDialog")).isEmpty(), kWait);

        // Opened again: the server kept both.
        QVERIFY(app.navigator()->back());
        QTRY_VERIFY_WITH_TIMEOUT(!Registry::instance().isRegistered<TaskController>(), kWait);
        c = test::openBoard<TaskController>(app.navigator(), window, QStringLiteral("/task"),
                                            QStringLiteral("taskSection1"), kWait);
        QVERIFY(c);
        // Comparing the whole list also proves the order and the number: the changed group keeps
        // its second place with its percentage untouched, and no extra group was made by the edit.
        QTRY_COMPARE_WITH_TIMEOUT(groupNames(c),
                                  (QStringList{QStringLiteral("Design=25"), QStringLiteral("Accounts and GST=12.5"),
                                               QStringLiteral("Printing=12.34")}),
                                  kWait);
        // Small: the floating "+" opens the panel for a new group.
        window->resize(420, 800);
        // The newly opened area stands on its first section, so the groups are chosen again, this
        // time through the controller and not by a click.
        c->selectSection(2);
        QWidget* fab = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((fab = visibleAll(window, QStringLiteral("addTaskGroupFloating")).value(0)) != nullptr,
                                 kWait);
        // The reverse of the wide window: once the floating button is there, the one in the
        // section must be gone.
        QVERIFY(visibleAll(window, QStringLiteral("addTaskGroup")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(shownListGrid(window, QStringLiteral("taskGroupGrid")) != nullptr, kWait);
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/task_group_420x800.png")));
        click(fab);
        QTRY_VERIFY_WITH_TIMEOUT((panel = visibleAll(window, QStringLiteral("addTaskGroupDialog")).value(0)) != nullptr,
                                 kWait);
        QVERIFY(!c->isEditGroup.value());
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/task_group_panel_420x800.png")));
    }

    // A second client on the same live channel (another user's board) moves tasks: the board left
    // open here follows, and so does one that was on the table while the move came.
    void anotherUsersMoveShows() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->resize(1366, 768);
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(1366, 768), kWait);
        signInThroughWindow(window, app.navigator(), f.state);
        if (QTest::currentTestFailed()) return;
        test::openLiveChannel(m_peer->url(), QStringLiteral("tok-demo"), kWait);
        if (QTest::currentTestFailed()) return;
        TaskController* c = test::openBoard<TaskController>(app.navigator(), window, QStringLiteral("/task"),
                                                            QStringLiteral("taskSection1"), kWait);
        QVERIFY(c);
        // The moves below take their task and stage ids from c->stages, so the first load has to
        // be finished.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value(), kWait);

        // The second client goes straight to the peer with a token of its own, past the app's
        // SocketService. What it sends can therefore reach the board only by way of the server.
        socketio::SocketIoOptions options;
        options.url = m_peer->url();
        options.query = {{QStringLiteral("token"), QStringLiteral("Bearer tok-other")}};
        socketio::SocketIoClient other(options);
        other.connectToServer();
        QTRY_VERIFY_WITH_TIMEOUT(other.isConnected(), kWait);

        // Reads the ids from the column widgets and not from the controller, so it proves what is
        // on screen. While the columns are missing, during a rebuild or with the table shown, it
        // gives an empty list and the caller's wait tries again.
        const auto shownIds = [&](int column) {
            QStringList ids;
            const QList<BoardColumn*> cols = visibleAll<BoardColumn>(window, QStringLiteral("boardColumn"));
            if (column >= cols.size()) return ids;
            const BoardItemModel* m = cols.at(column)->model();
            for (int row = 0; row < m->rowCount(); ++row)
                ids << m->data(m->index(row), BoardItemModel::IdRole).toString();
            return ids;
        };
        // Moves the first task of one stage to another as the second client and returns its id
        // once the peer has relayed the event. The id is taken before sending, since the relayed
        // move can change the stages. An empty stage gives an empty id, which the callers check.
        const auto move = [&](int from, int to) {
            const QString task = c->stages.at(from).taskLines.value(0).id.value_or(QString());
            // Counted before the event is sent, so that a relay from an earlier move is not taken
            // for this one: with 1 so far, the wait below is for the second.
            const int relayed = m_peer->count(QStringLiteral("RELAYED onTaskStageItemParentUpdated"));
            other.emitWithAck(QStringLiteral("onTaskStageItemParentUpdated"),
                              {QJsonObject{{QStringLiteral("itemId"), task},
                                           {QStringLiteral("oldStageId"), c->stages.at(from).id.value_or(QString())},
                                           {QStringLiteral("newStageId"), c->stages.at(to).id.value_or(QString())}}},
                              [](const QJsonArray&) {});
            // QVERIFY leaves by a bare return, which does not compile in a lambda that returns a
            // string, so it stands in an inner one without a result. When it fails, the test is
            // marked as failed but move() still returns the id.
            [&] {
                QVERIFY(m_peer->waitFor(QStringLiteral("RELAYED onTaskStageItemParentUpdated"), relayed + 1, kWait));
            }();
            return task;
        };

        // On the open board: the card leaves "To Do" and stands in "Review".
        const QString first = move(0, 2);
        QVERIFY(!first.isEmpty());
        // The arrival in the new column is waited for first; only then does the card's absence
        // from the old one say that the board has followed.
        QTRY_VERIFY_WITH_TIMEOUT(shownIds(2).contains(first), kWait);
        QVERIFY(!shownIds(0).contains(first));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/task_live_move_1366x768.png")));

        // Moved while the table is shown: back on the board, the card stands where the server has it.
        QToolButton* toggle = visibleAll<QToolButton>(window, QStringLiteral("taskViewSwitch")).value(0);
        QVERIFY(toggle);
        toggle->click();
        // The table must be shown and loaded before the move is sent; otherwise the board could
        // still be the view that receives it.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isBoardView.value() && !c->isLoading.value(), kWait);
        // Goes from the second stage to the fourth, so the card moved before, now in the third,
        // plays no part.
        const QString second = move(1, 3);
        QVERIFY(!second.isEmpty());
        // The relayed move may have started a reload; it is left to finish before the view is
        // switched back.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value(), kWait);
        toggle->click();
        QTRY_VERIFY_WITH_TIMEOUT(c->isBoardView.value(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(shownIds(3).contains(second), kWait);
        QVERIFY(!shownIds(1).contains(second));
        other.close();
        SocketService::closeSocket();
    }

    // A task kept by another user (another client of the service, here a plain REST call) shows on
    // the board left open here, in its stage, as another user's move does.
    void anotherUsersNewTaskShows() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        signInThroughWindow(window, app.navigator(), f.state);
        if (QTest::currentTestFailed()) return;
        test::openLiveChannel(m_peer->url(), QStringLiteral("tok-demo"), kWait);
        if (QTest::currentTestFailed()) return;
        TaskController* c = test::openBoard<TaskController>(app.navigator(), window, QStringLiteral("/task"),
                                                            QStringLiteral("taskSection1"), kWait);
        QVERIFY(c);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value() && c->stages.size() >= 2, kWait);
        // A copy and not a reference: the new task will make the board load its stages again, and
        // the id and name are needed until the request is built.
        const TaskStageModel stage = c->stages.at(1);
        // Taken before the request, so that the wait further down is for the announcement this
        // task causes and not for an older one.
        const int announced = m_peer->count(QStringLiteral("ANNOUNCED onDocumentUpdated"));

        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(m_standin.base() + QStringLiteral("/task/create")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // The service is asked with the token held in the fixture's state, so this has to come
        // after the sign-in.
        request.setRawHeader("Authorization", "Bearer " + f.state->token.value().toUtf8());
        const QJsonObject task{{"title", "Call the supplier back"},
                               {"parentStage", QJsonObject{{"_id", stage.id.value_or(QString())},
                                                           {"name", stage.name.value_or(QString())}}}};
        // The caller owns the reply that post() returns. Declared after the manager, it is
        // destroyed before it.
        std::unique_ptr<QNetworkReply> reply(network.post(request, QJsonDocument(task).toJson(QJsonDocument::Compact)));
        // The spy is connected before the event loop runs again, so the end of the request cannot
        // be missed however quickly the answer comes.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(kWait));
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        // On failure the service's whole answer is printed, which tells more than a bare false.
        QVERIFY2(answer.value("success").toBool(), qPrintable(QJsonDocument(answer).toJson()));
        const QString id = answer.value("data").toObject().value("_id").toString();
        QVERIFY(!id.isEmpty());
        // First the server's announcement, then the board: if the test stops here the event was
        // not sent out, if it stops at the next wait the board did not follow it.
        QVERIFY(m_peer->waitFor(QStringLiteral("ANNOUNCED onDocumentUpdated"), announced + 1, kWait));

        const auto shownIds = [&](int column) {
            QStringList ids;
            const QList<BoardColumn*> cols = visibleAll<BoardColumn>(window, QStringLiteral("boardColumn"));
            if (column >= cols.size()) return ids;
            const BoardItemModel* m = cols.at(column)->model();
            for (int row = 0; row < m->rowCount(); ++row)
                ids << m->data(m->index(row), BoardItemModel::IdRole).toString();
            return ids;
        };
        // The id is looked for in the widgets, the title afterwards in the controller's stage, so
        // both the view and the data behind it are covered.
        QTRY_VERIFY_WITH_TIMEOUT(shownIds(1).contains(id), kWait);
        QVERIFY(titles(c->stages.at(1)).contains(QStringLiteral("Call the supplier back")));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/task_live_new_1366x768.png")));
        SocketService::closeSocket();
    }
};

// Q_OBJECT is used in a .cpp here, so moc's output has to be included at the end of this same
// file, after the class it describes.
KEMORA_TEST_MAIN(TestTaskEndToEnd)
}  // namespace tst_task_end_to_end
#include "tst_task_end_to_end.moc"
