// The start-up checklist after a back-office sign-in: the master-data loads are followed by name,
// polled every 2 seconds for at most 8 rounds, and the loads in error are run again. The model lives
// in the session state (`UserstateController::startupControllerModel`); the shell shows the sync
// panel until it is complete.
//
// Each run has a generation: a new run (a new sign-in, or "Retry") stops the poller of the older one
// at its next wake-up, so two pollers never drive one model.
//
// The polls wait on an injectable clock, so tests step through the 16 seconds at once.
#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace kemora {

class StartupHelper {
public:
    static constexpr int kPollIntervalMs = 2000;
    static constexpr int kPollCount = 8;

    // The checklist's lines, in display order.
    static QStringList itemNames();

    // Builds the eight "Pending" lines and starts polling; nothing for an HRM portal user.
    static void handleLoading(const QString& userType);
    // A loader reports its item ("loading", "completed", "error"); the name is matched ignoring case.
    static void setStatusHandler(const QString& name, const QString& status);
    // The poller of one run; nobody waits for it.
    static QCoro::Task<> doHandler();
    // Runs again the loaders of the items in `errors` (started, not awaited).
    static void handleErroredProcess();
    // How an item of the list loads again (its controller's load, when registered); set where the
    // session's controllers are named, so that this helper knows none of them.
    static void setReloader(const QString& item, std::function<void()> reload);
    // "Retry": the items still loading become errors, then a new run polls from the start.
    static void retryHandler();
    // The status mark of a line (pending, spinner, completed, error; else an empty box).
    static QWidget* getStatusWidget(const QString& status, QWidget* parent = nullptr);

    // The clock the polls wait on: a coroutine that resumes after `ms` nominal milliseconds.
    using Sleeper = std::function<QCoro::Task<>(int ms)>;
    static void setSleeper(Sleeper sleeper);  // empty: the real timer (timing::scaled)
    static quint64 generation();

    // The shape of every checklist loader: reports "loading", awaits the call, applies an answer
    // while `owner` lives, then reports "completed" or "error". True when an answer came.
    template <class T, class Owner, class Apply>
    static QCoro::Task<bool> track(QString item, QCoro::Task<std::optional<T>> call, Owner* owner, Apply apply) {
        QPointer<Owner> self(owner);
        setStatusHandler(item, QStringLiteral("loading"));
        std::optional<T> answer = co_await std::move(call);
        if (!self) co_return false;
        if (answer) apply(*answer);
        setStatusHandler(item, answer ? QStringLiteral("completed") : QStringLiteral("error"));
        co_return answer.has_value();
    }
};

}  // namespace kemora
