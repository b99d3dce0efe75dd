// The connectivity watch of the whole run: at every change of the machine's connectivity a real
// request checks that the server can be reached; when it cannot, the no-internet dialog opens,
// once per loss. The events and the check sit behind small interfaces so tests can drive them.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

namespace kemora {

// Tells when the machine's connectivity changed (no initial event).
class ConnectivityEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Begins to watch where that takes set-up (the start calls it once its first window is painted).
    virtual void start() {}
Q_SIGNALS:
    void changed();
};

// The platform's own events (QNetworkInformation), from `start`; silent where no backend is available.
class PlatformConnectivityEvents : public ConnectivityEvents {
    Q_OBJECT
public:
    using ConnectivityEvents::ConnectivityEvents;
    // Loads the platform's backend (once): it brings GLib's I/O library and its helpers with it,
    // eight libraries and their set-up, which the way to the first window does without.
    void start() override;

private:
    bool m_started = false;
};

// Can the internet (our server) be reached now?
class ReachabilityProbe {
public:
    virtual ~ReachabilityProbe() = default;
    virtual QCoro::Task<bool> check() = 0;
};

// A HEAD request to `target` (by default the REST server's origin): any HTTP answer counts as
// reachable, a transport failure or a time-out as not.
class HttpReachabilityProbe : public ReachabilityProbe {
public:
    explicit HttpReachabilityProbe(QUrl target = {}, int timeoutMs = 8000);
    QCoro::Task<bool> check() override;
    static QUrl defaultTarget();

private:
    QUrl m_target;
    int m_timeoutMs;
};

class NetworkManager : public Controller {
    Q_OBJECT
public:
    // Without arguments: the platform's events and the HTTP probe of the REST origin.
    explicit NetworkManager(std::unique_ptr<ConnectivityEvents> events = {},
                            std::unique_ptr<ReachabilityProbe> probe = {}, QObject* parent = nullptr);
    ~NetworkManager() override;

    Rx<bool> isConnected{false};  // the last check's result
    Rx<bool> isAlertSet{false};   // the no-internet dialog is up

    void onInit() override { getConnectivity(); }
    // Subscribes to the connectivity events; the first check comes with the first event.
    void getConnectivity();
    // Opens the no-internet dialog (through the presenter the window installed).
    void showDialogBox();
    // "Retry" of the dialog, after it closed: checks again and reopens it while still offline.
    QCoro::Task<> retry();

    ConnectivityEvents* events() const { return m_events.get(); }

    // The window installs the dialog; without one (tests of the core) nothing is drawn.
    using Presenter = std::function<void(NetworkManager*)>;
    static void setDialogPresenter(Presenter presenter);

private:
    QCoro::Task<> onConnectivityChanged();

    std::unique_ptr<ConnectivityEvents> m_events;
    std::unique_ptr<ReachabilityProbe> m_probe;
    bool m_subscribed = false;
};

}  // namespace kemora
