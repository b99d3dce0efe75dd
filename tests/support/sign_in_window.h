// Signing in through the window as a user would: "Add Account", the phone number, the one-time code,
// then the wait until the shell is up and the start-up checklist is done. The screen tests that sign
// in to a stand-in share it. A failed step ends the calling test function: check
// `QTest::currentTestFailed()` after the call. A business with long lists takes longer to start:
// `startTimeoutMs` bounds the wait for the checklist.
#pragma once

#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/try_loop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSize>
#include <QTest>
#include <QWidget>

namespace kemora::test {

// The start-up checklist as a failure tells it: each line's status, and whether its polls gave up.
inline QString checklistState(UserstateController* state) {
    const StartupControllerModel& m = state->startupControllerModel.value();
    QStringList lines;
    for (const auto& line : m.itemLines) lines << line.name + QStringLiteral(" ") + line.status;
    return QStringLiteral("checklist %1%2 [%3]")
        .arg(m.isCompleted ? QStringLiteral("completed")
             : m.isError   ? QStringLiteral("given up")
                           : QStringLiteral("still polling"),
             m.isLoading ? QStringLiteral(", loading") : QString(), lines.join(QStringLiteral(", ")));
}

// The sign-in page ready for a user: "Add Account" shown, the loading cover gone.
inline bool signInPageReady(QWidget* window) {
    auto* add = window->findChild<QWidget*>(QStringLiteral("addAccountButton"));
    return add && add->isVisible() && !window->findChild<QWidget*>(QStringLiteral("loadingOverlay"))->isVisible();
}

inline void signInThroughWindow(QWidget* window, Navigator* nav, UserstateController* state,
                                const QString& phone = QStringLiteral("9000000001"),
                                const QString& code = QStringLiteral("123456"), int startTimeoutMs = 20000) {
    auto find = [&](const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); };
    QTRY_VERIFY(signInPageReady(window));
    QTest::mouseClick(find("addAccountButton"), Qt::LeftButton);
    QTRY_VERIFY(find("phoneField") && find("phoneField")->isVisible());
    auto* number = find("phoneField")->findChild<QLineEdit*>();
    QVERIFY(number);
    number->setFocus();
    QTest::keyClicks(number, phone);
    QTest::keyClick(number, Qt::Key_Return);
    QTRY_VERIFY(find("otpBoxes") && find("otpBoxes")->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), find("otpBoxes"));
    QTest::keyClicks(QApplication::focusWidget(), code);
    QTRY_VERIFY_WITH_TIMEOUT(nav->names() == QStringList{QStringLiteral("/layout")}, 20000);
    // Waited for as events come, not with QTRY_*: a failed QTRY wait waits twice as long again to
    // tell how long it would have needed, which outlasts the test function's own time. A checklist
    // that gave up (its polls ran out) ends the wait at once.
    const auto started = [&] {
        auto* shell = window->findChild<layout::LayoutView*>();
        return shell && state->startupControllerModel.value().isCompleted &&
               shell->currentLayout() != layout::LayoutView::Layout::sync;
    };
    const int limitMs = startTimeoutMs * watchdogScale();
    waitUntil([&] { return started() || state->startupControllerModel.value().isError; }, limitMs);
    QVERIFY2(
        started(),
        qPrintable(QStringLiteral("the shell did not start within %1 ms: %2").arg(limitMs).arg(checklistState(state))));
}

// On a narrow window's sign-in page, the platform chooser's tile `caption` (its accessible name),
// clicked once it shows.
inline void choosePlatformTile(QWidget* window, const QString& caption) {
    QWidget* tile = nullptr;
    QTRY_VERIFY([&] {
        for (QWidget* t : window->findChildren<QWidget*>(QStringLiteral("platformTile")))
            if (t->accessibleName() == caption && t->isVisible()) tile = t;
        return tile != nullptr;
    }());
    QTest::mouseClick(tile, Qt::LeftButton);
}

// Asked again until it holds: a wide layout's minimum gives way only once the narrow one is built.
inline void resizeUntilHeld(QWidget* window, QSize size, int timeoutMs = 5000) {
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            window->resize(size);
            return window->size() == size;
        }(),
        timeoutMs);
}

// Resized once, then waited on until the window has that size.
inline void resizeTo(QWidget* window, QSize size) {
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
}

// The program's window resized to `size`: it keeps the shell's least width, so a small size is any
// below 768 wide (at the height asked for).
inline void resizeWindow(QWidget* window, QSize size) {
    window->resize(size);
    if (size.width() >= 768)
        QTRY_COMPARE(window->size(), size);
    else
        QTRY_VERIFY(window->width() < 768 && window->height() == size.height());
}

// The program's window shown at 1366 × 768 and signed in through it; check
// `QTest::currentTestFailed()` after the call. `resizeTimeoutMs` bounds the wait for the size.
inline void showAndSignIn(QWidget* window, Navigator* nav, UserstateController* state, int resizeTimeoutMs = 5000) {
    window->resize(1366, 768);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    resizeUntilHeld(window, {1366, 768}, resizeTimeoutMs);
    signInThroughWindow(window, nav, state);
}

}  // namespace kemora::test
