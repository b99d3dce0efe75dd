/*
 * Listens on a loopback port the system picks and gathers each connection's bytes until a whole
 * request is there. It then hands that request to the test's handler, which writes any answer to
 * the socket itself. Bytes past one request wait in the connection's buffer for the next. The
 * static helpers build or pace an answer, or break the connection.
 */
#include "tests/support/raw_http_server.h"

#include <sys/socket.h>
#include <QTimer>

namespace kemora::test {

namespace {
// Length of the first whole request in `buffer` (head and Content-Length body), 0 when incomplete.
qsizetype completeRequest(const QByteArray& buffer) {
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) return 0;
    qsizetype length = 0;
    for (const QByteArray& line : buffer.left(headEnd).split('\n')) {
        // Trimming drops the '\r' left by the split; lower case matches the header name however
        // the client spells it.
        const QByteArray l = line.trimmed().toLower();
        if (l.startsWith("content-length:")) length = l.mid(15).trimmed().toLongLong();
    }
    // A head ending at 60 with a 5-byte body needs 60 + 4 + 5 = 69 bytes; at 68 the result is 0.
    const qsizetype total = headEnd + 4 + length;
    return buffer.size() >= total ? total : 0;
}
}  // namespace

RawHttpServer::RawHttpServer(Handler handler) : m_handler(std::move(handler)) {
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++connections;
            m_sockets.append(socket);
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                // One read may bring part of a request or several at once.
                while (const qsizetype n = completeRequest(*buffer)) {
                    const QByteArray request = buffer->left(n);
                    buffer->remove(0, n);
                    const QByteArray line = request.left(request.indexOf("\r\n"));
                    requestLines.append(line);
                    m_handler(socket, line, request);
                    // A handler may have ended the connection, as reset() does; requests still
                    // buffered are then dropped.
                    if (socket->state() != QAbstractSocket::ConnectedState) break;
                }
            });
        }
    });
}

RawHttpServer::~RawHttpServer() {
    for (const QPointer<QTcpSocket>& socket : m_sockets)
        if (socket) socket->abort();
}

QString RawHttpServer::origin() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QByteArray RawHttpServer::answer(int status, const QByteArray& body, const QByteArray& contentType) {
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void RawHttpServer::trickle(QTcpSocket* socket, const QByteArray& head, const QByteArray& body, int intervalMs) {
    socket->write(head);
    // As the socket's child, the timer goes with it.
    auto* timer = new QTimer(socket);
    auto left = std::make_shared<QByteArray>(body);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, left] {
        if (left->isEmpty()) {
            timer->stop();
            return;
        }
        socket->write(left->left(1));
        left->remove(0, 1);
    });
    timer->start(intervalMs);
}

void RawHttpServer::reset(QTcpSocket* socket) {
    // abort() discards unsent data, so what the handler wrote is pushed out first.
    socket->flush();
    // Lingering for zero seconds makes the close send a reset.
    const linger hard{1, 0};
    ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    socket->abort();
}

}  // namespace kemora::test
