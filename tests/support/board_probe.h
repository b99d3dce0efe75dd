// The stage board as its tests reach it (the CRM pipelines and the project tasks share the board): the
// board's page opened, the columns shown on a page, a card's place in its column, and a card dragged
// as the mouse drags it; how long a board takes to build; the live channel the board listens on.
#pragma once

#include "app/helpers/socket_service.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/board/board_kit.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/try_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTest>
#include <QUrl>

namespace kemora::test {

inline QList<BoardColumn*> boardColumns(QWidget* page) {
    return shownAll<BoardColumn>(page, QStringLiteral("boardColumn"));
}

// The board of `route` pushed on `nav`: its controller once it holds its four stages, then the first
// stage's section `section` clicked and the four columns shown in `window`. Null when the controller
// did not come; a wait that ran out fails the calling test (check `QTest::currentTestFailed()`).
template <class Board>
Board* openBoard(Navigator* nav, QWidget* window, const QString& route, const QString& section, int timeoutMs) {
    fire(nav->pushNamed(route));
    Board* c = nullptr;
    [&] { QTRY_VERIFY_WITH_TIMEOUT((c = Registry::instance().findIfRegistered<Board>()) != nullptr, timeoutMs); }();
    if (!c) return nullptr;
    [&] { QTRY_COMPARE_WITH_TIMEOUT(c->stages.size(), 4, timeoutMs); }();
    QWidget* first = shownAll(window, section).value(0);
    if (first) QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() / 2, first->height() / 2));
    [&] { QTRY_COMPARE_WITH_TIMEOUT(boardColumns(window).size(), 4, timeoutMs); }();
    return c;
}

// Milliseconds from handing the board `stages` to its `count` columns shown on `page`, the posted
// events sent on the way. A wait that ran out fails the calling test (check `QTest::currentTestFailed()`).
template <class Board, class Stage>
qint64 boardBuildMs(Board* c, const QList<Stage>& stages, QWidget* page, int count) {
    QElapsedTimer timer;
    timer.start();
    c->stages.assign(stages);
    QCoreApplication::sendPostedEvents();
    [&] { QTRY_COMPARE(boardColumns(page).size(), count); }();
    return timer.elapsed();
}

inline QRect boardCardRect(BoardColumn* col, int row) {
    return col->list()->visualRect(col->model()->index(row));
}

// Presses at `start` of the column's cards, drags past the start distance and releases at `end` of
// the target column's cards.
inline void dragBoardCard(BoardColumn* from, QPoint start, BoardColumn* to, QPoint end) {
    QWidget* vp = from->list()->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    QTest::mouseMove(vp, start + QPoint(0, 15));
    const QPoint target = vp->mapFromGlobal(to->list()->viewport()->mapToGlobal(end));
    QTest::mouseMove(vp, target);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, target);
}

// The program's live channel opened on the socket.io server at `url` with `token`, waited for until it
// is connected, within `timeoutMs`. A wait that ran out fails the calling test (check
// `QTest::currentTestFailed()`).
inline void openLiveChannel(const QUrl& url, const QString& token, int timeoutMs = 5000) {
    installation::setSocketUrl(url.toString());
    SocketService::initializeSocket(token);
    QTRY_VERIFY_WITH_TIMEOUT(SocketService::client() && SocketService::client()->isConnected(), timeoutMs);
}

}  // namespace kemora::test
