// A loopback HTTP server on a thread of its own that answers every request with one fixed body, so
// that writing a large answer never counts as a pause of the window's thread; it counts the requests
// and notes (on steadyNs()) when the last one came in.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>

namespace kemora::test {

// A steady clock shared by threads, in nanoseconds.
inline qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class BodyServer : public QThread {
public:
    explicit BodyServer(QByteArray body) : m_body(std::move(body)) {
        start();
        m_ready.acquire();
    }
    ~BodyServer() override {
        quit();
        wait();
    }
    quint16 port() const { return m_port; }
    int requests() const { return m_requests.load(); }
    qint64 lastRequestAtNs() const { return m_lastRequestAt.load(); }

protected:
    void run() override {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        m_port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                auto request = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                    *request += socket->readAll();
                    if (!request->contains("\r\n\r\n")) return;
                    request->clear();
                    m_lastRequestAt = steadyNs();
                    ++m_requests;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(m_body.size()) + "\r\n\r\n");
                    socket->write(m_body);
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_ready.release();
        exec();
    }

private:
    QByteArray m_body;
    quint16 m_port = 0;
    QSemaphore m_ready;
    std::atomic<int> m_requests{0};
    std::atomic<qint64> m_lastRequestAt{0};
};

}  // namespace kemora::test
