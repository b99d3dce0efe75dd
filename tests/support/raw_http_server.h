// A bare HTTP/1.1 listener on 127.0.0.1 for the answers a well-behaved server never gives: bodies
// cut short, connection resets, trickles, answers that never come. The test writes every byte.
// Requests on one connection are taken one after another (keep-alive); the handler sees each.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

namespace kemora::test {

class RawHttpServer {
public:
    // `requestLine` is the first line ("GET /api/v1/x HTTP/1.1"); `request` all of it, body included.
    using Handler = std::function<void(QTcpSocket* socket, const QByteArray& requestLine, const QByteArray& request)>;

    explicit RawHttpServer(Handler handler);
    ~RawHttpServer();

    quint16 port() const { return m_server.serverPort(); }
    QString origin() const;  // http://127.0.0.1:<port>

    int connections = 0;
    QList<QByteArray> requestLines;

    // A complete answer with a Content-Length.
    static QByteArray answer(int status, const QByteArray& body, const QByteArray& contentType = "application/json");
    // Writes `head` then `body` one byte at a time every `intervalMs`; the socket is kept open after.
    static void trickle(QTcpSocket* socket, const QByteArray& head, const QByteArray& body, int intervalMs);
    // Ends the connection with a TCP reset instead of an orderly close.
    static void reset(QTcpSocket* socket);

private:
    QTcpServer m_server;
    Handler m_handler;
    QList<QPointer<QTcpSocket>> m_sockets;
};

// A server whose answers the test releases in the order it chooses (to order overlapping loads):
// each request's socket and first line kept, answered by `answer`.
struct HeldServer {
    QList<QPointer<QTcpSocket>> sockets;
    QList<QByteArray> lines;
    RawHttpServer server{[this](QTcpSocket* s, const QByteArray& line, const QByteArray&) {
        sockets << s;
        lines << line;
    }};
    // The `i`th request (from 0) answered 200 with `body`, when its connection is still there.
    void answer(int i, const QJsonObject& body) {
        if (sockets.value(i)) sockets[i]->write(RawHttpServer::answer(200, QJsonDocument(body).toJson()));
    }
};

}  // namespace kemora::test
