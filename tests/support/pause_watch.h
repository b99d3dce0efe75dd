// The longest pause of the window's event loop while something runs: a precise 1 ms timer notes each
// turn of the loop; a pause is the time between two turns less the time the thread stood ready
// while the machine ran others (its run-queue wait, read from /proc).
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

namespace kemora::test {

// Nanoseconds this thread has stood ready to run while others ran.
inline qint64 readyWaitNs() {
    QFile file(QStringLiteral("/proc/thread-self/schedstat"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
}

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
        m_longest = 0;
        m_longestAt = 0;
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

}  // namespace kemora::test
