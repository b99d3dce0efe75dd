// Watching the window's event loop while work goes on: the longest pause between two of its turns,
// and a loopback server on a thread of its own that answers every request with one fixed body (so
// that writing a large answer never counts as the window's pause). A pause is the time between two
// turns of the loop less the time the thread stood ready while the machine ran others (its run-queue
// wait), so a loaded machine does not pass for a stalled window.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>

namespace kemora::test {

// Nanoseconds this thread has stood ready to run while others ran.
inline qint64 readyWaitNs() {
    QFile file(QStringLiteral("/proc/thread-self/schedstat"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
}

// A steady clock shared by threads, in nanoseconds.
inline qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Turns of the calling thread's event loop: the longest pause between two of them.
class PauseWatch {
public:
    PauseWatch() {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, &m_tick, [this] { turn(); });
    }
    void start() {
        m_lastWait = readyWaitNs();
        m_clock.start();
        m_last = 0;
        m_tick.start();
    }
    void stop() {
        m_tick.stop();
        turn();  // the gap from the last tick to the end is a pause too
    }
    qint64 elapsedNs() const { return m_clock.nsecsElapsed(); }
    qint64 longestNs() const { return m_longest; }
    qint64 longestEndedAtNs() const { return m_longestAt; }

private:
    void turn() {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 wait = readyWaitNs();
        const qint64 pause = (now - m_last) - (wait - m_lastWait);
        if (pause > m_longest) {
            m_longest = pause;
            m_longestAt = now;
        }
        m_last = now;
        m_lastWait = wait;
    }
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastWait = 0;
    qint64 m_longest = 0;
    qint64 m_longestAt = 0;
};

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
