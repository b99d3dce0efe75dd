// Awaiting a signal without taking its arguments.
//
// QCoro's signal awaiter receives every argument of the signal it waits for. A private signal
// (QTimer::timeout, QSocketNotifier::activated) carries a tag argument that Qt passes as a null
// pointer, so the awaiter binds a reference to null: undefined behaviour, which the sanitizers
// report. This awaiter connects a slot that takes no argument, so nothing is bound.
//
//   const bool fired = co_await SignalWait(&notifier, &QSocketNotifier::activated, 500ms);
//
// Resumes with true when the signal fired, false when the time ran out or the sender was destroyed.
// Header only: the plugins use it too.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <coroutine>
#include <utility>

namespace kemora {

class SignalWait {
public:
    // A negative `timeout` waits without a limit.
    template <class Sender, class Signal>
    SignalWait(Sender* sender, Signal signal, std::chrono::milliseconds timeout = std::chrono::milliseconds(-1)) {
        if (!sender) return;  // nothing to wait for: resumes at once with false
        m_live = true;
        m_fired = QObject::connect(sender, signal, &m_context, [this] { finish(true); });
        m_gone = QObject::connect(sender, &QObject::destroyed, &m_context, [this] { finish(false); });
        if (timeout.count() >= 0) {
            m_timed = true;
            m_timer.setSingleShot(true);
            m_timer.setInterval(timeout);
            QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] { finish(false); });
        }
    }

    SignalWait(const SignalWait&) = delete;
    SignalWait& operator=(const SignalWait&) = delete;

    bool await_ready() const noexcept { return !m_live; }
    void await_suspend(std::coroutine_handle<> handle) {
        m_handle = handle;
        if (m_timed) m_timer.start();
    }
    bool await_resume() const noexcept { return m_result; }

private:
    // Resumed straight from the signal, as QCoro does: the coroutine may end this awaiter meanwhile,
    // so nothing of it is touched after the resume.
    void finish(bool fired) {
        if (!m_handle) return;
        QObject::disconnect(m_fired);
        QObject::disconnect(m_gone);
        m_timer.stop();
        m_result = fired;
        std::exchange(m_handle, {}).resume();
    }

    QObject m_context;  // ends the connections with the awaiter
    QTimer m_timer;
    QMetaObject::Connection m_fired;
    QMetaObject::Connection m_gone;
    std::coroutine_handle<> m_handle;
    bool m_live = false;
    bool m_timed = false;
    bool m_result = false;
};

}  // namespace kemora
