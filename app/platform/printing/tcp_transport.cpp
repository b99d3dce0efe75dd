#include "app/platform/printing/tcp_transport.h"

#include <QCoro/QCoroAbstractSocket>
#include <QHostAddress>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <algorithm>
#include <chrono>
#include <sys/socket.h>

namespace kemora::printing {

TcpTransport::TcpTransport(QString address, quint16 port) : m_address(std::move(address)), m_port(port) {}

TcpTransport::~TcpTransport() {
    if (m_socket) m_socket->abort();
}

bool TcpTransport::isOpen() const {
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

QCoro::Task<TransportResult> TcpTransport::open(int timeoutMs) {
    if (isOpen()) co_return TransportResult::success();
    if (m_address.trimmed().isEmpty()) co_return TransportResult::failure(QStringLiteral("No printer address"));
    // A fresh socket each time: a socket left half-connected by an earlier time-out must not linger.
    if (m_socket) {
        m_socket->abort();
        // Deleted later: a finished job's coroutine may have been resumed from this socket's own signal.
        m_socket.release()->deleteLater();
    }
    m_socket = std::make_unique<QTcpSocket>();
    QTcpSocket* socket = m_socket.get();
    socket->connectToHost(m_address, m_port);
    const bool connected = co_await qCoro(socket).waitForConnected(std::chrono::milliseconds(timeoutMs));
    if (socket != m_socket.get()) co_return TransportResult::failure(QStringLiteral("Connection replaced"));
    if (!connected || socket->state() != QAbstractSocket::ConnectedState) {
        const QString reason = socket->error() == QAbstractSocket::UnknownSocketError
                                   ? QStringLiteral("Connection timed out")
                                   : socket->errorString();
        socket->abort();
        co_return TransportResult::failure(reason);
    }
    co_return TransportResult::success();
}

QCoro::Task<TransportResult> TcpTransport::send(QByteArray bytes, int timeoutMs) {
    if (!isOpen()) co_return TransportResult::failure(QStringLiteral("Not connected"));
    QTcpSocket* socket = m_socket.get();
    const QDeadlineTimer deadline(std::chrono::milliseconds(std::max(timeoutMs, 0)));
    const auto remaining = [&deadline] { return std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0)); };
    if (socket->write(bytes) != bytes.size()) co_return TransportResult::failure(socket->errorString());
    // Wait until the kernel took every byte; a printer that stops reading fails here instead of hanging.
    while (socket->bytesToWrite() > 0) {
        const auto written = co_await qCoro(socket).waitForBytesWritten(remaining());
        if (socket != m_socket.get()) co_return TransportResult::failure(QStringLiteral("Connection closed"));
        if (!written || *written <= 0) {
            const QString reason = socket->state() == QAbstractSocket::ConnectedState
                                       ? QStringLiteral("Printer stopped taking data")
                                       : socket->errorString();
            socket->abort();
            co_return TransportResult::failure(reason);
        }
    }
    // The kernel takes the bytes from a printer that accepted the connection but never reads, and from
    // a connection whose printer was switched off since, all the same. So a connection carries one
    // job: our side is closed after the last byte, and the job counts as delivered only when the
    // printer has read up to that end and closed its side too.
    if (::shutdown(int(socket->socketDescriptor()), SHUT_WR) != 0) {
        socket->abort();
        co_return TransportResult::failure(QStringLiteral("Connection closed"));
    }
    bool ended = socket->state() == QAbstractSocket::UnconnectedState;
    if (!ended) ended = co_await qCoro(socket).waitForDisconnected(remaining());
    if (socket != m_socket.get()) co_return TransportResult::failure(QStringLiteral("Connection closed"));
    if (!ended) {
        socket->abort();
        co_return TransportResult::failure(QStringLiteral("Printer did not confirm the job"));
    }
    co_return TransportResult::success();
}

void TcpTransport::close() {
    if (!m_socket) return;
    // Bytes still queued go out before the connection closes.
    m_socket->disconnectFromHost();
}

}  // namespace kemora::printing
