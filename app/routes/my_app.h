// The application root: the window with its toast host and the top-level navigator on the route
// table, opened at "/auth".
#pragma once

#include <QMainWindow>
#include <QSize>
#include <functional>
#include <memory>

class QApplication;

namespace kemora {

class Navigator;
class ToastOverlay;

class MyApp {
public:
    MyApp();
    ~MyApp();
    QMainWindow* window() { return &m_window; }

    // The window's first size: 1366 × 800 where the screen's free area has room for it, else as
    // much of that as the free area holds (the window then opens maximised, so its frame fits too).
    static QSize initialWindowSize(const QSize& available);
    Navigator* navigator() { return m_navigator.get(); }
    // Runs `work` once on the window's thread when the window's first paint is over, for start-up
    // work the first screen does not need (it then does not compete with the way to that paint).
    void afterFirstPaint(std::function<void()> work);

private:
    QMainWindow m_window;
    std::unique_ptr<ToastOverlay> m_toasts;
    std::unique_ptr<Navigator> m_navigator;
};

// Builds the root, opens "/auth", shows the window and runs the event loop; `afterFirstPaint` (when
// given) runs once the window has first been painted (see MyApp::afterFirstPaint).
int runApplication(QApplication& app, std::function<void()> afterFirstPaint = {});

}  // namespace kemora
