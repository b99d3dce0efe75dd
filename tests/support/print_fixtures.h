// Loopback receipt printers, a listener that never accepts, a recording system-print service and a
// session with printers: the pieces the printing tests share.
#pragma once

#include "app/data/models/printer_model.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/printing/ui/system_print_service.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace kemora::test {

// A network receipt printer on a free loopback port: takes every connection and keeps what it read.
class LoopbackPrinter : public QObject {
public:
    explicit LoopbackPrinter(const QString& address = QStringLiteral("127.0.0.1")) {
        QVERIFY(m_server.listen(QHostAddress(address), 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                ++connections;
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { received += s->readAll(); });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QByteArray received;
    int connections = 0;

private:
    QTcpServer m_server;
};

// A listener whose accept queue is full and that never accepts: a connect to it hangs until the
// caller's time-out (the first connection fills the queue of a zero backlog).
class DeadListener {
public:
    explicit DeadListener(const char* address = "127.0.0.3") {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        ::inet_pton(AF_INET, address, &addr.sin_addr);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_fd, 0);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_filler.connectToHost(QHostAddress(QString::fromLatin1(address)), m_port);
        m_filler.waitForConnected(1000);
    }
    ~DeadListener() {
        m_filler.abort();
        ::close(m_fd);
    }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    QTcpSocket m_filler;
};

// A printer whose network side takes connections (the kernel completes them) while the printer itself
// never accepts or reads: whatever is sent lands in the kernel's buffers and stays there.
class NeverReadingPrinter {
public:
    explicit NeverReadingPrinter(const char* address = "127.0.0.4") {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        ::inet_pton(AF_INET, address, &addr.sin_addr);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_fd, 8);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    ~NeverReadingPrinter() { ::close(m_fd); }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

// A printer switched off once its first job is in: it stops listening and goes silent on the
// connection it had (no close is ever sent, as from a printer without power), while what arrived
// before stays readable.
class SwitchedOffPrinter : public QObject {
public:
    explicit SwitchedOffPrinter(const QString& address = QStringLiteral("127.0.0.5")) {
        QVERIFY(m_server.listen(QHostAddress(address), 0));
        m_port = m_server.serverPort();
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                m_sockets << s;
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    if (off) return;
                    received += s->readAll();
                    if (received.contains(QByteArray::fromHex("1d5630"))) switchOff();
                });
            }
        });
    }
    quint16 port() const { return m_port; }
    QByteArray received;
    bool off = false;

private:
    void switchOff() {
        off = true;
        m_server.close();
        // Nothing more is taken from the connections: a larger read buffer than a receipt is never
        // filled, and the socket is never closed by us.
        for (QTcpSocket* s : m_sockets) s->setReadBufferSize(1);
    }
    QTcpServer m_server;
    quint16 m_port = 0;
    QList<QTcpSocket*> m_sockets;
};

// A printer on its own system sockets that reads up to `limit` bytes of a connection (every byte up
// to the end of the job when negative), then ends it as told: closes it (its system resets a
// connection closed with bytes unread), resets it, holds it open without reading more, or closes
// its sending side in order while the rest of the job is still on its way (a receive buffer of a
// few kilobytes keeps the rest unacknowledged).
class StoppingPrinter : public QObject {
public:
    enum class End { close, reset, hold, closeSendingMidJob };
    StoppingPrinter(const char* address, qint64 limit, End end) : m_limit(limit), m_end(end) {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        if (end == End::closeSendingMidJob) {
            // Set before listening, so that the window the connection offers is this small.
            const int small = 2048;
            ::setsockopt(m_listen, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        ::inet_pton(AF_INET, address, &addr.sin_addr);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listen, 4);
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_accepting = std::make_unique<QSocketNotifier>(m_listen, QSocketNotifier::Read);
        QObject::connect(m_accepting.get(), &QSocketNotifier::activated, this, [this] { accept(); });
    }
    ~StoppingPrinter() override {
        m_reading.reset();
        m_accepting.reset();
        if (m_conn >= 0) ::close(m_conn);
        ::close(m_listen);
    }
    quint16 port() const { return m_port; }
    qint64 received = 0;
    bool ended = false;  // closed, reset or holding

private:
    void accept() {
        if (m_conn >= 0) return;
        m_conn = ::accept(m_listen, nullptr, nullptr);
        if (m_conn < 0) return;
        ::fcntl(m_conn, F_SETFL, ::fcntl(m_conn, F_GETFL) | O_NONBLOCK);
        m_reading = std::make_unique<QSocketNotifier>(m_conn, QSocketNotifier::Read);
        QObject::connect(m_reading.get(), &QSocketNotifier::activated, this, [this] { read(); });
    }
    void read() {
        if (m_limit == 0) return finish();  // the job has begun to arrive: none of it is read
        char buffer[4096];
        for (;;) {
            const qint64 want =
                m_limit < 0 ? qint64(sizeof buffer) : std::min<qint64>(sizeof buffer, m_limit - received);
            const ssize_t n = ::recv(m_conn, buffer, size_t(want), 0);
            if (n > 0) received += n;
            if (n == 0 || (m_limit >= 0 && received >= m_limit)) return finish();
            if (n < 0) return;  // nothing more for now
        }
    }
    void finish() {
        m_reading.reset();
        ended = true;
        if (m_end == End::hold) return;
        if (m_end == End::closeSendingMidJob) {
            ::shutdown(m_conn, SHUT_WR);  // an in-order close; the descriptor stays open, so no reset
            return;
        }
        if (m_end == End::reset) {
            const linger abortive{1, 0};
            ::setsockopt(m_conn, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        }
        ::close(m_conn);
        m_conn = -1;
    }
    qint64 m_limit;
    End m_end;
    int m_listen = -1;
    int m_conn = -1;
    quint16 m_port = 0;
    std::unique_ptr<QSocketNotifier> m_accepting;
    std::unique_ptr<QSocketNotifier> m_reading;
};

// Records the PDFs handed to system printers instead of printing them.
class RecordingPrintService : public printing::SystemPrintService {
public:
    struct Job {
        QString printer;
        QByteArray pdf;
        QString jobName;
    };
    RecordingPrintService() { install(this); }
    ~RecordingPrintService() override { uninstall(this); }
    QCoro::Task<printing::TransportResult> printPdf(QString printerName, QByteArray pdf, QString jobName) override {
        jobs.append({printerName, pdf, jobName});
        co_return printing::TransportResult::success();
    }
    QList<Job> jobs;
};

// A USB printer that records the raw jobs it got.
class RecordingTransport : public printing::ThermalTransport {
public:
    explicit RecordingTransport(QList<QByteArray>* sink, bool reachable = true)
        : m_sink(sink), m_reachable(reachable) {}
    QCoro::Task<printing::TransportResult> open(int) override {
        m_open = m_reachable;
        co_return m_reachable ? printing::TransportResult::success()
                              : printing::TransportResult::failure(QStringLiteral("no such printer"));
    }
    QCoro::Task<printing::TransportResult> send(QByteArray bytes, int) override {
        m_sink->append(bytes);
        co_return printing::TransportResult::success();
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }

private:
    QList<QByteArray>* m_sink;
    bool m_reachable;
    bool m_open = false;
};

// The receipt printers' manager back as the program runs it: no connection, its own transports and
// ports, the waits it starts with.
inline void restorePrinterManager() {
    printing::ThermalPrinterManager& manager = printing::ThermalPrinterManager::instance();
    manager.reset();
    manager.setTransportFactory({});
    manager.setNetworkPortResolver({});
    manager.setConnectTimeoutMs(printing::kConnectTimeoutMs);
    manager.setSendTimeoutMs(10000);
}

inline PrinterModel printer(const QString& name, const QString& type, const QString& roles, qint64 method = 0,
                            const QString& address = {}) {
    PrinterModel p;
    p.name = name;
    p.type = QStringLiteral("PrinterType.") + type;
    p.method = method;
    if (!address.isEmpty()) p.address = address;
    p.isForInvoice = roles.contains('I');
    p.isForKot = roles.contains('K');
    p.isForBarcode = roles.contains('B');
    p.isForReports = roles.contains('R');
    return p;
}

}  // namespace kemora::test
