/*
 * Turns connectivity events into a real check of the server and, on failure, a dialog.
 * getConnectivity connects the events to onConnectivityChanged, which awaits the probe, publishes
 * isConnected and asks the presenter for the dialog. The platform's events stay silent until start
 * is called, so subscribing alone brings no check. The presenter is one static function shared by
 * all managers.
 */
#include "app/helpers/network_connection_helper.h"

#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace kemora {

namespace {
NetworkManager::Presenter& presenter() {
    static NetworkManager::Presenter p;
    return p;
}
}  // namespace

void PlatformConnectivityEvents::start() {
    if (m_started) return;
    // Set before the backend is loaded, so a machine without one is tried once and not again.
    m_started = true;
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return;
    if (auto* info = QNetworkInformation::instance()) {
        connect(info, &QNetworkInformation::reachabilityChanged, this, &ConnectivityEvents::changed);
    }
}

// The default target is worked out here, so a later change of the base address does not reach an
// existing probe.
HttpReachabilityProbe::HttpReachabilityProbe(QUrl target, int timeoutMs)
    : m_target(target.isValid() && !target.isEmpty() ? std::move(target) : defaultTarget()), m_timeoutMs(timeoutMs) {}

QUrl HttpReachabilityProbe::defaultTarget() {
    const QUrl base(installation::apiBaseUrl());
    if (!base.isValid() || base.host().isEmpty()) return {};
    QUrl origin;
    origin.setScheme(base.scheme());
    origin.setHost(base.host());
    // port() is -1 when the address names none, and setPort takes -1 as unset, so the scheme's
    // default applies.
    origin.setPort(base.port());
    origin.setPath(QStringLiteral("/"));
    return origin;
}

QCoro::Task<bool> HttpReachabilityProbe::check() {
    if (!m_target.isValid() || m_target.isEmpty()) co_return false;
    QNetworkRequest request(m_target);
    request.setTransferTimeout(m_timeoutMs);
    QPointer<QNetworkReply> reply = MyHttpOverrides::client()->head(request);
    co_await qCoro(reply.data()).waitForFinished();
    if (!reply) co_return false;
    // The status is asked, not the reply's error: a 404 sets an error too, yet proves that the
    // server answered.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    reply->deleteLater();
    co_return answered;
}

NetworkManager::NetworkManager(std::unique_ptr<ConnectivityEvents> events, std::unique_ptr<ReachabilityProbe> probe,
                               QObject* parent)
    : Controller(parent),
      m_events(events ? std::move(events) : std::make_unique<PlatformConnectivityEvents>()),
      m_probe(probe ? std::move(probe) : std::make_unique<HttpReachabilityProbe>()) {}

NetworkManager::~NetworkManager() = default;

void NetworkManager::getConnectivity() {
    // A second connection would run the check twice for each event.
    if (m_subscribed) return;
    m_subscribed = true;
    connect(m_events.get(), &ConnectivityEvents::changed, this, [this] { onConnectivityChanged(); });
}

QCoro::Task<> NetworkManager::onConnectivityChanged() {
    QPointer<NetworkManager> self(this);
    auto check = m_probe->check();
    const bool reachable = co_await std::move(check);
    if (!self) co_return;
    isConnected.set(reachable);
    // isAlertSet keeps repeated offline events from stacking dialogs. It is cleared by retry, not
    // by a successful check.
    if (!reachable && !isAlertSet.value()) {
        showDialogBox();
        isAlertSet.set(true);
    }
}

void NetworkManager::showDialogBox() {
    if (presenter()) presenter()(this);
}

QCoro::Task<> NetworkManager::retry() {
    // Cleared before the check; otherwise a check that fails again would find the flag set and
    // open no dialog.
    isAlertSet.set(false);
    co_await onConnectivityChanged();
}

void NetworkManager::setDialogPresenter(Presenter p) {
    presenter() = std::move(p);
}

}  // namespace kemora
