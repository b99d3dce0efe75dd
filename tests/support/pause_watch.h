// The longest pause of the window's event loop while something runs: a precise 1 ms timer notes each
// turn of the loop; a pause is the time between two turns less the time in it that the thread could
// have taken input at once: blocked in the loop's own poll for the next event (an idle loop), and
// standing ready while the machine ran others (its run-queue wait, read from /proc). Without the first,
// an idle loop would show the timer's own period (1.1-1.2 ms) as a pause. A thread blocked anywhere
// else (a synchronous wait on a file, a socket or the window system) is pausing, and counts.
// A turn in which the thread never went to sleep outside the loop's poll paused for no longer than
// its own CPU time: what the clock shows beyond that, the host of this (virtual) machine ran others
// on its processor (stolen time) or served interrupts, which is the machine's run queue one level
// up, in neither the run-queue wait nor the thread's CPU clock.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace kemora::test {

// Nanoseconds this thread has stood ready to run while others ran.
qint64 readyWaitNs();

// What one turn of the watch saw, each figure since the turn before.
struct TurnTimes {
    qint64 wallNs = 0;           // the clock between the two ticks
    qint64 readyWaitNs = 0;      // standing ready while others ran
    qint64 idleNs = 0;           // blocked in the loop's poll
    qint64 cpuNs = 0;            // the thread's own CPU time
    long sleepsOutsidePoll = 0;  // times the thread went to sleep other than in the loop's poll
};
// The turn's pause (see above): the clock less the run-queue wait and the idle poll; no more than
// its CPU time when the thread never slept outside the poll.
qint64 pauseOfTurn(const TurnTimes& turn);

// Nanoseconds the window thread has spent blocked in its event loop's poll, waiting for an event,
// since the first watch began (its run-queue wait on waking excluded: that is counted once, as
// run-queue wait). 0 where the loop's poll cannot be watched (an event dispatcher other than GLib's,
// or another thread than the window's): the watch then counts idle turns as pauses, as it once did.
qint64 loopIdleNs();

// The times the window thread's event loop has polled for events (waiting or not) while a watch ran.
long loopPolls();

class PauseWatch {
public:
    PauseWatch();
    ~PauseWatch();
    PauseWatch(const PauseWatch&) = delete;
    PauseWatch& operator=(const PauseWatch&) = delete;

    void start();
    void stop();
    qint64 elapsedNs() const { return m_clock.nsecsElapsed(); }
    qint64 longestNs() const { return m_longest; }
    qint64 longestEndedAtNs() const { return m_longestAt; }
    // The longest time between two turns less the run-queue wait, the loop's idle time left in: what
    // the watch once called the pause.
    qint64 longestTurnNs() const { return m_longestTurn; }
    // The window thread's own CPU time in the turn of the longest pause. Far less than the pause,
    // the thread was blocked outside the loop's poll.
    qint64 longestOnCpuNs() const { return m_longestOnCpu; }
    // Whether the loop's idle time is being taken off (see loopIdleNs).
    bool seesIdle() const { return m_seesIdle; }

private:
    void turn();
    QTimer m_tick;
    QElapsedTimer m_clock;
    bool m_watching = false;
    bool m_seesIdle = false;
    qint64 m_last = 0;
    qint64 m_lastWait = 0;
    qint64 m_lastIdle = 0;
    qint64 m_lastCpu = 0;
    long m_lastSleeps = 0;
    long m_lastPollSleeps = 0;
    qint64 m_longest = 0;
    qint64 m_longestAt = 0;
    qint64 m_longestTurn = 0;
    qint64 m_longestOnCpu = 0;
};

}  // namespace kemora::test
