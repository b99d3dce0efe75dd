// Watching the window's event loop while work goes on (`PauseWatch`, tests/support/pause_watch.h)
// against a loopback server on a thread of its own that answers every request with one fixed body (so
// that writing a large answer never counts as the window's pause). A pause is the time between two
// turns of the loop less the time the thread stood ready while the machine ran others (its run-queue
// wait), so a loaded machine does not pass for a stalled window.
#pragma once

#include "tests/support/pause_watch.h"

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

// Answers every request with one fixed JSON body, from a thread of its own; notes (on steadyNs())
// when the last request came in.
class ThreadedBodyServer : public QThread {
public:
    explicit ThreadedBodyServer(QByteArray body) : m_body(std::move(body)) {
        start();
        m_ready.acquire();
    }
    ~ThreadedBodyServer() override {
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
