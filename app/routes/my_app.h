// The application root: the window with its toast host and the top-level navigator on the route
// table, opened at "/auth".
#pragma once

#include <QMainWindow>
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
    Navigator* navigator() { return m_navigator.get(); }

private:
    QMainWindow m_window;
    std::unique_ptr<ToastOverlay> m_toasts;
    std::unique_ptr<Navigator> m_navigator;
};

// Builds the root, opens "/auth", shows the window and runs the event loop.
int runApplication(QApplication& app);

}  // namespace kemora
