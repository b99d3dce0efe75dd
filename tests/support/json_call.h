// One JSON request to a loopback server as a test client makes it: a POST of `body` when one is
// given, else a GET, with the signed-in user's bearer token when there is one; or a call with any
// verb that also gives the HTTP status.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QString>
#include <QUrl>
#include <utility>

namespace kemora::test {

// The answer's body as JSON; an empty object when none came within 10 s.
inline QJsonObject jsonCall(QNetworkAccessManager& net, const QString& base, const QString& token, const QString& path,
                            const QJsonObject* body = nullptr) {
    QNetworkRequest request(QUrl(base + QLatin1Char('/') + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply* reply = body ? net.post(request, QJsonDocument(*body).toJson()) : net.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(10000)) return {};
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// A call with `verb` (a GET sends no body) bearing `token`: the HTTP status and the answer's body;
// {0, {}} when none came within 10 s.
inline std::pair<int, QJsonObject> jsonSend(QNetworkAccessManager& net, const QString& base, const QString& token,
                                            const QByteArray& verb, const QString& path, const QJsonObject& body = {}) {
    QNetworkRequest request(QUrl(base + QLatin1Char('/') + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply* reply =
        net.sendCustomRequest(request, verb, verb == "GET" ? QByteArray() : QJsonDocument(body).toJson());
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(10000)) return {0, {}};
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return {status, answer};
}

}  // namespace kemora::test
