// Base of every screen family's logic. A controller holds observable fields and handlers and
// never touches widgets, so tests drive it without a window.
#pragma once

#include <QObject>

namespace kemora {

class Controller : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Controller() override = default;

    // Called once by the registry when the controller is built (before it is handed out),
    // on the next turn of the event loop, and when it is released.
    virtual void onInit() {}
    virtual void onReady() {}
    virtual void onClose() {}

    bool isClosed() const { return m_closed; }

private:
    friend class Registry;
    bool m_closed = false;
};

}  // namespace kemora
