#include "tests/support/test_server.h"

#include <QDeadlineTimer>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalBlocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kemora::test {

QJsonValue RecordedRequest::json() const {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) return QJsonValue(QJsonValue::Undefined);
    if (doc.isArray()) return doc.array();
    if (doc.isObject()) return doc.object();
    return QJsonValue(QJsonValue::Undefined);
}

ScriptedAnswer ScriptedAnswer::json(const QJsonValue& value, int status) {
    ScriptedAnswer a;
    a.status = status;
    if (value.isObject())
        a.body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        a.body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else {
        // A bare scalar: wrap and strip, since QJsonDocument holds only objects and arrays.
        QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        a.body = wrapped.mid(1, wrapped.size() - 2);
    }
    return a;
}

ScriptedAnswer ScriptedAnswer::raw(const QByteArray& body, int status, const QByteArray& contentType) {
    ScriptedAnswer a;
    a.status = status;
    a.body = body;
    a.contentType = contentType;
    return a;
}

ScriptedAnswer ScriptedAnswer::heldBack(ScriptedAnswer answer) {
    answer.held = true;
    return answer;
}

ScriptedAnswer ScriptedAnswer::silence() {
    ScriptedAnswer a;
    a.never = true;
    return a;
}

TestServer::TestServer(QObject* parent) : QObject(parent), m_server(std::make_unique<QHttpServer>()) {
    m_fallback = ScriptedAnswer::json(QJsonObject{{QStringLiteral("response"), QStringLiteral("not scripted")}}, 404);
    m_server->setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        RecordedRequest rec;
        switch (request.method()) {
            case QHttpServerRequest::Method::Get:
                rec.method = "GET";
                break;
            case QHttpServerRequest::Method::Post:
                rec.method = "POST";
                break;
            case QHttpServerRequest::Method::Patch:
                rec.method = "PATCH";
                break;
            case QHttpServerRequest::Method::Put:
                rec.method = "PUT";
                break;
            case QHttpServerRequest::Method::Delete:
                rec.method = "DELETE";
                break;
            case QHttpServerRequest::Method::Head:
                rec.method = "HEAD";
                break;
            case QHttpServerRequest::Method::Options:
                rec.method = "OPTIONS";
                break;
            default:
                rec.method = "OTHER";
                break;
        }
        const QUrl url = request.url();
        rec.path = url.path();
        rec.rawPath = url.path(QUrl::FullyEncoded).toUtf8();
        rec.query = request.query();
        rec.rawQuery = url.query(QUrl::FullyEncoded).toUtf8();
        for (const auto& [name, value] : request.headers()) rec.headers.insert(name.toLower(), value);
        rec.body = request.body();
        requests.append(rec);

        ScriptedAnswer answer = m_fallback;
        QString key = rec.path;
        if (key.startsWith(QLatin1Char('/'))) key.remove(0, 1);
        bool matched = false;
        for (const QString& candidate : {rec.path, key}) {
            for (const Route& route : m_routes.value(candidate)) {
                if (!route.method.isEmpty() && route.method != rec.method) continue;
                answer = route.handler(rec);
                matched = true;
                break;
            }
            if (matched) break;
        }
        Q_EMIT requestArrived();

        auto shared = std::make_shared<QHttpServerResponder>(std::move(responder));
        if (!matched && m_forwardTo.isValid()) {
            QUrl target = m_forwardTo;
            target.setPath(rec.path);
            target.setQuery(QString::fromUtf8(rec.rawQuery), QUrl::StrictMode);
            QNetworkRequest out(target);
            for (auto it = rec.headers.cbegin(); it != rec.headers.cend(); ++it) {
                static const QList<QByteArray> hopByHop{"host", "content-length", "connection", "accept-encoding"};
                if (!hopByHop.contains(it.key())) out.setRawHeader(it.key(), it.value());
            }
            QNetworkReply* reply = m_forwarder->sendCustomRequest(out, rec.method, rec.body);
            connect(reply, &QNetworkReply::finished, this, [reply, shared] {
                reply->deleteLater();
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                const QByteArray body = reply->readAll();
                shared->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(status > 0 ? status : 502));
                shared->writeHeader("Content-Type", reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
                shared->writeHeader("Content-Length", QByteArray::number(body.size()));
                shared->writeBody(body);
            });
            return;
        }
        if (answer.never) {
            // Keep the responder alive with the server so the connection stays open.
            m_held.push_back(shared);
            return;
        }
        auto send = [shared, answer] {
            shared->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.status));
            shared->writeHeader("Content-Type", answer.contentType);
            for (const auto& h : answer.headers) shared->writeHeader(h.first, h.second);
            shared->writeHeader("Content-Length", QByteArray::number(answer.body.size()));
            shared->writeBody(answer.body);
        };
        if (answer.held)
            m_heldSends.push_back(send);
        else if (answer.delayMs > 0)
            QTimer::singleShot(answer.delayMs, this, send);
        else
            send();
    });
    m_port = m_server->listen(QHostAddress::LocalHost, 0);
}

namespace {

// Whether `bytes` hold a whole request: its head and as much body as its Content-Length says.
bool wholeRequest(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0) return false;
    qsizetype length = 0;
    for (const QByteArray& line : bytes.left(headEnd).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    return bytes.size() >= headEnd + 4 + length;
}

// Lets the client finish writing the request it is sending on `socket`, then ends the connection
// in order. A connection reset while the client still writes leaves Qt's client waiting for its
// transfer time-out instead of failing; a connection ended after the request fails at once.
void endAfterTheRequest(QTcpSocket* socket) {
    QByteArray request;
    QDeadlineTimer deadline(5000);
    while (socket->state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        request += socket->readAll();
        if (wholeRequest(request)) break;
        socket->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    socket->readAll();
    socket->disconnectFromHost();
}

}  // namespace

// The client must learn at once that the server went. Closing a listener resets the connections the
// system still holds for it; a client whose request meets such a reset is left waiting for its
// transfer time-out (30 s). So those connections are taken and ended after their request, and only
// then is the listener closed: a later connection is refused, which the client reports at once.
TestServer::~TestServer() {
    for (QTcpServer* listener : m_server->servers()) {
        QList<QTcpSocket*> waiting;
        {
            // The HTTP server must not answer these: the test that scripted them has ended.
            const QSignalBlocker quiet(listener);
            do {
                while (QTcpSocket* socket = listener->nextPendingConnection()) waiting.append(socket);
            } while (listener->waitForNewConnection(0));
        }
        listener->close();
        for (QTcpSocket* socket : waiting) endAfterTheRequest(socket);
        for (QTcpSocket* socket : listener->findChildren<QTcpSocket*>()) {
            // Connections the server holds have handed it their whole request; what is left unread
            // would turn their end into a reset. An answer already written still goes out.
            socket->readAll();
            socket->disconnectFromHost();
            if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(1000);
        }
    }
}

void TestServer::forwardUnscriptedTo(const QUrl& origin) {
    m_forwardTo = origin;
    if (!m_forwarder) m_forwarder = new QNetworkAccessManager(this);
}

QUrl TestServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

void TestServer::on(const QString& path, ScriptedAnswer answer, const QByteArray& method) {
    on(
        path, [answer](const RecordedRequest&) { return answer; }, method);
}

void TestServer::on(const QString& path, std::function<ScriptedAnswer(const RecordedRequest&)> handler,
                    const QByteArray& method) {
    QString key = path;
    if (key.startsWith(QLatin1Char('/'))) key.remove(0, 1);
    m_routes[key].prepend(Route{method, std::move(handler)});
}

int TestServer::releaseHeld() {
    std::vector<std::function<void()>> sends;
    sends.swap(m_heldSends);
    for (const auto& send : sends) send();
    return int(sends.size());
}

void TestServer::clear() {
    m_routes.clear();
    requests.clear();
}

QList<RecordedRequest> TestServer::requestsTo(const QString& path, const QByteArray& method) const {
    QString key = path;
    if (key.startsWith(QLatin1Char('/'))) key.remove(0, 1);
    QList<RecordedRequest> out;
    for (const RecordedRequest& r : requests) {
        QString p = r.path;
        if (p.startsWith(QLatin1Char('/'))) p.remove(0, 1);
        if (p == key && (method.isEmpty() || r.method == method)) out.append(r);
    }
    return out;
}

}  // namespace kemora::test
