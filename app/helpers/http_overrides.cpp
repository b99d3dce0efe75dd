#include "app/helpers/http_overrides.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

namespace kemora {
namespace {
QPointer<QNetworkAccessManager> g_client;
}

void MyHttpOverrides::install() { client(); }

QNetworkAccessManager* MyHttpOverrides::client() {
    if (!g_client) {
        // Parented to the application so it goes away with it; never closed before.
        g_client = new QNetworkAccessManager(QCoreApplication::instance());
        // Follow redirects only when they do not downgrade from https to http.
        g_client->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return g_client;
}

}  // namespace kemora
