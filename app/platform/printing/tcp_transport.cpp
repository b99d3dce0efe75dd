#include "app/platform/printing/tcp_transport.h"
#include "app/platform/signal_wait.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoro/QCoroAbstractSocket>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <algorithm>
#include <cerrno>
#include <chrono>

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

namespace {

// Bytes written to the connection that the printer's side has not acknowledged yet (our closing
// FIN counts as one); -1 when the system cannot tell.
int unacknowledgedBytes(int fd) {
    int queued = 0;
    return ::ioctl(fd, SIOCOUTQ, &queued) == 0 ? queued : -1;
}

// How a connection whose sending side is closed ends, read on our own descriptor of it: Qt takes a
// reset for an ordinary close, and a printer that stops mid-job resets (its system does so when it
// closes with bytes unread), while a printer that read the job to its end closes in order.
QCoro::Task<TransportResult> awaitEnd(int fd, QDeadlineTimer deadline) {
    QSocketNotifier notifier(fd, QSocketNotifier::Read);
    for (;;) {
        char ignored[512];
        const ssize_t n = ::recv(fd, ignored, sizeof ignored, MSG_DONTWAIT);
        if (n > 0) continue;  // status bytes from the printer: not an end
        if (n == 0)           // closed in order: delivered only when nothing of ours is left unacknowledged
            co_return unacknowledgedBytes(fd) == 0 ? TransportResult::success()
                                                   : TransportResult::failure(TcpTransport::notConfirmedText());
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)  // reset
            co_return TransportResult::failure(TcpTransport::notConfirmedText());
        const qint64 left = deadline.remainingTime();
        if (left <= 0) break;
        const bool fired = co_await SignalWait(&notifier, &QSocketNotifier::activated, std::chrono::milliseconds(left));
        if (!fired) break;
    }
    // No end within the time: a printer that took every byte may well have printed the job.
    co_return unacknowledgedBytes(fd) == 0 ? TransportResult::unconfirmed(TcpTransport::sentUnconfirmedText())
                                           : TransportResult::failure(TcpTransport::notConfirmedText());
}

}  // namespace

QCoro::Task<TransportResult> TcpTransport::send(QByteArray bytes, int timeoutMs) {
    if (!isOpen()) co_return TransportResult::failure(QStringLiteral("Not connected"));
    QTcpSocket* socket = m_socket.get();
    const QDeadlineTimer deadline(std::chrono::milliseconds(std::max(timeoutMs, 0)));
    const auto remaining = [&deadline] {
        return std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0));
    };
    if (socket->write(bytes) != bytes.size()) co_return TransportResult::failure(socket->errorString());
    // Wait until the kernel took every byte; a printer that stops reading fails here instead of hanging.
    while (socket->bytesToWrite() > 0) {
        const auto written = co_await qCoro(socket).waitForBytesWritten(remaining());
        if (socket != m_socket.get()) co_return TransportResult::failure(QStringLiteral("Connection closed"));
        if (!written || *written <= 0) {
            const bool connected = socket->state() == QAbstractSocket::ConnectedState;
            socket->abort();
            // Closed or reset with bytes still to write: the printer stopped mid-job.
            co_return TransportResult::failure(connected ? QStringLiteral("Printer stopped taking data")
                                                         : notConfirmedText());
        }
    }
    // The printer ended the connection before it could know the job's end (our FIN comes next).
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        co_return TransportResult::failure(notConfirmedText());
    }
    // The kernel takes the bytes from a printer that accepted the connection but never reads, and from
    // a connection whose printer was switched off since, all the same. So a connection carries one
    // job: our side is closed after the last byte, and the job counts as delivered only when the
    // printer has read up to that end and closed its side in order. The end is read on a descriptor
    // of our own; Qt's is closed without touching the connection.
    const int fd = ::dup(int(socket->socketDescriptor()));
    socket->abort();
    if (fd < 0) co_return TransportResult::failure(QStringLiteral("Connection closed"));
    if (::shutdown(fd, SHUT_WR) != 0) {
        ::close(fd);
        co_return TransportResult::failure(notConfirmedText());
    }
    TransportResult result = co_await awaitEnd(fd, deadline);
    ::close(fd);
    co_return result;
}

void TcpTransport::close() {
    if (!m_socket) return;
    // Bytes still queued go out before the connection closes.
    m_socket->disconnectFromHost();
}

}  // namespace kemora::printing
