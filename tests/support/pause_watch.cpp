#include "tests/support/pause_watch.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace kemora::test {

namespace {

qint64 clockNs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
qint64 monotonicNs() {
    return clockNs(CLOCK_MONOTONIC);
}

// The times the calling thread has gone to sleep of its own accord (voluntary context switches).
long ownSleeps() {
    rusage usage{};
    return getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_nvcsw : 0;
}

// The calling thread's schedstat, kept open: /proc/thread-self names the thread that opens it, and a
// read at offset 0 gives the figures anew (a microsecond, against tens for an open and close a turn).
class Schedstat {
public:
    Schedstat() : m_fd(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
    ~Schedstat() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Schedstat(const Schedstat&) = delete;
    Schedstat& operator=(const Schedstat&) = delete;
    // Its second field: the nanoseconds spent waiting on a run queue.
    qint64 readyWait() const {
        char text[128];
        const ssize_t size = m_fd >= 0 ? ::pread(m_fd, text, sizeof text - 1, 0) : -1;
        if (size <= 0) return 0;
        text[size] = '\0';
        char* next = text;
        std::strtoll(next, &next, 10);
        return std::strtoll(next, nullptr, 10);
    }

private:
    int m_fd;
};

Schedstat& ownSchedstat() {
    thread_local Schedstat schedstat;
    return schedstat;
}

// The window thread's GLib poll, timed while at least one watch runs. Touched by that thread only.
struct LoopPoll {
    GMainContext* context = nullptr;
    GPollFunc previous = nullptr;
    int watches = 0;
    qint64 idle = 0;
    long sleeps = 0;  // the thread's voluntary switches inside the poll
    long polls = 0;   // the loop's polls for events, waiting or not
};
LoopPoll loopPoll;

gint timedPoll(GPollFD* fds, guint count, gint timeout) {
    ++loopPoll.polls;
    // A poll that may not wait returns at once: the loop is busy, and that is no idle time.
    if (timeout == 0) return loopPoll.previous(fds, count, timeout);
    const Schedstat& schedstat = ownSchedstat();
    const qint64 waitBefore = schedstat.readyWait();
    const long sleepsBefore = ownSleeps();
    const qint64 from = monotonicNs();
    const gint result = loopPoll.previous(fds, count, timeout);
    const qint64 blocked = monotonicNs() - from;
    loopPoll.sleeps += ownSleeps() - sleepsBefore;
    // Woken, the thread may stand ready a while before it runs: that wait is taken off every pause
    // already, so it is not idle time too.
    loopPoll.idle += std::max<qint64>(0, blocked - (schedstat.readyWait() - waitBefore));
    return result;
}

bool onWindowThreadWithGlibLoop() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return false;
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib");
}

bool beginTimingPoll() {
    if (!onWindowThreadWithGlibLoop()) return false;
    if (loopPoll.watches++ == 0) {
        loopPoll.context = g_main_context_default();
        loopPoll.previous = g_main_context_get_poll_func(loopPoll.context);
        g_main_context_set_poll_func(loopPoll.context, timedPoll);
    }
    return true;
}

void endTimingPoll() {
    if (--loopPoll.watches == 0) g_main_context_set_poll_func(loopPoll.context, loopPoll.previous);
}

}  // namespace

qint64 readyWaitNs() {
    return ownSchedstat().readyWait();
}

qint64 loopIdleNs() {
    return onWindowThreadWithGlibLoop() ? loopPoll.idle : 0;
}

long loopPolls() {
    return onWindowThreadWithGlibLoop() ? loopPoll.polls : 0;
}

qint64 pauseOfTurn(const TurnTimes& turn) {
    const qint64 pause = turn.wallNs - turn.readyWaitNs - turn.idleNs;
    return turn.sleepsOutsidePoll == 0 ? std::min(pause, turn.cpuNs) : pause;
}

PauseWatch::PauseWatch() {
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setInterval(1);
    QObject::connect(&m_tick, &QTimer::timeout, &m_tick, [this] { turn(); });
}

PauseWatch::~PauseWatch() {
    if (m_watching && m_seesIdle) endTimingPoll();
}

void PauseWatch::start() {
    if (m_watching && m_seesIdle) endTimingPoll();
    m_seesIdle = beginTimingPoll();
    m_watching = true;
    m_lastWait = readyWaitNs();
    m_lastIdle = loopIdleNs();
    m_lastCpu = clockNs(CLOCK_THREAD_CPUTIME_ID);
    m_lastSleeps = ownSleeps();
    m_lastPollSleeps = loopPoll.sleeps;
    m_clock.start();
    m_last = 0;
    m_longest = 0;
    m_longestAt = 0;
    m_longestTurn = 0;
    m_longestOnCpu = 0;
    m_tick.start();
}

void PauseWatch::stop() {
    m_tick.stop();
    turn();  // the gap from the last tick to the end is a pause too
    if (m_watching && m_seesIdle) endTimingPoll();
    m_watching = false;
}

void PauseWatch::turn() {
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 wait = readyWaitNs();
    const qint64 idle = loopIdleNs();
    const qint64 cpu = clockNs(CLOCK_THREAD_CPUTIME_ID);
    const long sleeps = ownSleeps();
    const long pollSleeps = loopPoll.sleeps;
    const qint64 turn = (now - m_last) - (wait - m_lastWait);
    // Without a watched poll every sleep may be the loop's own wait, which is pausing as the watch
    // then counts it: the clock stands.
    const long sleepsOutside = m_seesIdle ? (sleeps - m_lastSleeps) - (pollSleeps - m_lastPollSleeps) : 1;
    const qint64 pause =
        pauseOfTurn({now - m_last, wait - m_lastWait, idle - m_lastIdle, cpu - m_lastCpu, sleepsOutside});
    if (pause > m_longest) {
        m_longest = pause;
        m_longestAt = now;
        m_longestOnCpu = cpu - m_lastCpu;
    }
    m_longestTurn = std::max(m_longestTurn, turn);
    m_last = now;
    m_lastWait = wait;
    m_lastIdle = idle;
    m_lastCpu = cpu;
    m_lastSleeps = sleeps;
    m_lastPollSleeps = pollSleeps;
}

}  // namespace kemora::test
