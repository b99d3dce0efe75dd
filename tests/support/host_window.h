// A shown window with a navigator installed as the program's, holding one plain screen: what a
// dialog, picker or field test opens on. Call `open()` from init() (inside QVERIFY) and `close()`
// from cleanup(); the destructor closes too.
#pragma once

#include "app/platform/ui/navigator.h"

#include <QLabel>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <memory>

namespace kemora::test {

class HostWindow {
public:
    HostWindow() = default;
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    ~HostWindow() { close(); }

    // Shows the window and waits until it is on screen; with a `screen` caption the navigator starts
    // on a label screen of that text. False when the window never got exposed.
    bool open(const QString& screen = {}, QSize size = {1366, 768}, const RouteTable* table = nullptr) {
        close();
        m_host = std::make_unique<QWidget>();
        m_host->setAutoFillBackground(true);
        m_host->resize(size);
        m_host->show();
        if (!QTest::qWaitForWindowExposed(m_host.get())) return false;
        m_nav = std::make_unique<Navigator>(m_host.get(), table);
        Navigator::setInstance(m_nav.get());
        if (!screen.isEmpty()) m_nav->push([screen] { return new QLabel(screen); });
        return true;
    }

    void close() {
        if (m_nav && Navigator::instance() == m_nav.get()) Navigator::setInstance(nullptr);
        m_nav.reset();
        m_host.reset();
    }

    QWidget* host() const { return m_host.get(); }
    Navigator* nav() const { return m_nav.get(); }

private:
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<Navigator> m_nav;
};

}  // namespace kemora::test
