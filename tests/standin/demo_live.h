// The demo's live channel: the socket.io test server (tests/peers/socketio_server.js, started with
// "--forward=<stand-in>/live/") tells the stand-in its address at "live/channel", and from then on the
// stand-in announces there what the service announces on its own (an order saved at one till shows
// at the others, a task kept by one user shows on the others' boards), by POST "<channel>/announce"
// {"event", "payload"}. Without a channel nothing is
// announced. Header-only.
#pragma once

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <optional>

namespace standin {

class DemoLive {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // "live/channel" {"url"}: only a server on this computer is taken.
    std::optional<Reply> live(const QString& path, const QJsonObject& body) {
        if (path != QLatin1String("live/channel")) return std::nullopt;
        const QUrl url(body.value("url").toString());
        if (!url.isValid() || url.scheme() != QLatin1String("http") || !QHostAddress(url.host()).isLoopback())
            return Reply{400, {{"success", false}, {"response", "The live channel must be on this computer"}}};
        m_channel = url;
        return Reply{200, {{"success", true}}};
    }

    // A saved order, as the service announces it: {"collection": "orders", "type": "new"|"update", "doc"}.
    void orderChanged(const QString& type, const QJsonObject& order) {
        announce(QStringLiteral("onDocumentUpdated"),
                 QJsonObject{{"collection", "orders"}, {"type", type}, {"doc", order}});
    }

    // A kept task, as the service announces any document: {"collection": "tasks", "type", "doc"}.
    void taskChanged(const QString& type, const QJsonObject& task) {
        announce(QStringLiteral("onDocumentUpdated"),
                 QJsonObject{{"collection", "tasks"}, {"type", type}, {"doc", task}});
    }

    void announce(const QString& event, const QJsonObject& payload) {
        if (m_channel.isEmpty()) return;
        QNetworkRequest request(m_channel.resolved(QUrl(QStringLiteral("/announce"))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply* reply = m_network.post(
            request, QJsonDocument(QJsonObject{{"event", event}, {"payload", payload}}).toJson(QJsonDocument::Compact));
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

private:
    QUrl m_channel;
    QNetworkAccessManager m_network;
};

}  // namespace standin
