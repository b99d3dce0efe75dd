#include "app/platform/http_overrides.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

namespace kemora {
namespace {
QPointer<QNetworkAccessManager> g_client;

// Runs while the application object still exists: the client's network thread closes its cached
// TLS connections on the way out, and that needs the application.
void releaseClient() {
    delete g_client.data();
}
}  // namespace

void MyHttpOverrides::install() {
    client();
}

QNetworkAccessManager* MyHttpOverrides::client() {
    if (!g_client) {
        // Parented to the application so it goes away with it (just before, in fact); never
        // closed before.
        g_client = new QNetworkAccessManager(QCoreApplication::instance());
        qAddPostRoutine(releaseClient);
        // Qt follows no redirect by itself: it would copy our headers (token, API key) and a body
        // to whatever address the server names. The REST client decides what it follows.
        g_client->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return g_client;
}

}  // namespace kemora
