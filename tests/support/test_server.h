// A real HTTP server on 127.0.0.1 (port 0) for tests of everything that talks REST.
// A test scripts the answer of each path and reads back every request that arrived.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <vector>

class QHttpServer;
class QHttpServerResponder;
class QNetworkAccessManager;

namespace kemora::test {

struct RecordedRequest {
    QByteArray method;   // "GET", "POST", ...
    QString path;        // decoded path, without the query
    QByteArray rawPath;  // as it came, still encoded
    QUrlQuery query;
    QByteArray rawQuery;
    QHash<QByteArray, QByteArray> headers;  // lower-case names
    QByteArray body;

    QJsonValue json() const;  // the body parsed as JSON (undefined when it is not JSON)
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

struct ScriptedAnswer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;
    bool never = false;  // keep the connection open and never answer
    bool held = false;   // answer only when the test calls `releaseHeld` (a server that answers late)

    static ScriptedAnswer json(const QJsonValue& value, int status = 200);
    static ScriptedAnswer raw(const QByteArray& body, int status = 200, const QByteArray& contentType = "text/plain");
    static ScriptedAnswer silence();
    // `answer`, held back until the test releases it.
    static ScriptedAnswer heldBack(ScriptedAnswer answer);
};

class TestServer : public QObject {
    Q_OBJECT
public:
    explicit TestServer(QObject* parent = nullptr);
    ~TestServer() override;

    quint16 port() const { return m_port; }
    QUrl baseUrl() const;  // http://127.0.0.1:<port>

    // Answers `path` (exact, without query; any method when `method` is empty).
    void on(const QString& path, ScriptedAnswer answer, const QByteArray& method = {});
    // Answers by a function of the request (for sequences and echoes).
    void on(const QString& path, std::function<ScriptedAnswer(const RecordedRequest&)> handler,
            const QByteArray& method = {});
    // What unscripted paths get (default 404 with {"response":"not scripted"}).
    void setFallback(ScriptedAnswer answer) { m_fallback = std::move(answer); }
    // Unscripted requests are passed on to `origin` (scheme, host and port; the request's own path,
    // query, headers and body) and its answer is given back as it came: a test scripts a few paths
    // of a real server (the stand-in) and leaves the rest to it. An empty URL ends the forwarding.
    void forwardUnscriptedTo(const QUrl& origin);
    void clear();
    // Sends every held answer now, in the order the requests came; the number sent.
    int releaseHeld();
    int heldCount() const { return int(m_heldSends.size()); }

    QList<RecordedRequest> requests;
    // The requests to `path` (with or without its leading "/") by `method` (any when empty), in order.
    QList<RecordedRequest> requestsTo(const QString& path, const QByteArray& method = {}) const;

Q_SIGNALS:
    void requestArrived();

private:
    struct Route {
        QByteArray method;
        std::function<ScriptedAnswer(const RecordedRequest&)> handler;
    };
    std::unique_ptr<QHttpServer> m_server;
    quint16 m_port = 0;
    QHash<QString, QList<Route>> m_routes;
    ScriptedAnswer m_fallback;
    QUrl m_forwardTo;
    QNetworkAccessManager* m_forwarder = nullptr;
    std::vector<std::shared_ptr<QHttpServerResponder>> m_held;  // answers that never come
    std::vector<std::function<void()>> m_heldSends;             // answers waiting for releaseHeld
};

}  // namespace kemora::test
