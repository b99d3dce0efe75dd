/*
 * Runs a list's fetch after a restartable wait and lets only the latest load publish its answer.
 * The timer set by schedule starts load, which fills page, clears isLoading and then emits
 * loadEnded. Both load and cancel raise m_generation, which is how an older load learns after its
 * wait that it no longer counts.
 */
#include "app/helpers/list_reload.h"

#include "app/data/api/base_api.h"
#include "app/platform/release_off_window.h"
#include "app/platform/timing.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QTimer>

namespace kemora {

ListReload::ListReload(Fetch fetch, int delayMs, QObject* parent)
    : QObject(parent), m_fetch(std::move(fetch)), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    m_timer->setInterval(timing::scaled(delayMs));
    connect(m_timer, &QTimer::timeout, this, [this] {
        auto task = load();
        Q_UNUSED(task);
    });
}

void ListReload::schedule() {
    m_timer->start();
}
bool ListReload::isWaiting() const {
    return m_timer->isActive();
}

void ListReload::cancel() {
    m_timer->stop();
    ++m_generation;
    // The request under way is dropped with its owner: no answer is fetched or read for a list closed.
    delete m_requests;
    m_requests = new QObject(this);
    isLoading.set(false);
}

QCoro::Task<> ListReload::load() {
    QPointer<ListReload> self(this);
    const quint64 generation = ++m_generation;
    isLoading.set(true);
    if (!m_requests) m_requests = new QObject(this);
    QPointer<QObject> owner = new QObject(m_requests);
    std::optional<QCoro::Task<std::optional<PaginationModel>>> call;
    {
        const ApiRequestScope scope(owner);
        call.emplace(m_fetch());
    }
    const std::optional<PaginationModel> answer = co_await std::move(*call);
    // cancel may have deleted the owner along with m_requests during the wait; the QPointer is
    // then null and this does nothing.
    delete owner.data();
    // If load 2 starts while load 1 waits, load 1 finds generation 2 and leaves without touching
    // isLoading, which now belongs to load 2.
    if (!self || generation != m_generation) co_return;
    m_answered = answer.has_value();
    if (answer) {
        // The page replaced (thousands of documents after "All") is freed off the window thread.
        PaginationModel old = page.value();
        page.set(*answer);
        if (old.docs.size() > kReleaseOffWindowFrom) releaseOffWindow(std::move(old));
    }
    isLoading.set(false);
    Q_EMIT loadEnded();
}

QCoro::Task<bool> ListReload::nextLoadEnded(int capMs) {
    QPointer<ListReload> self(this);
    // A superseded or cancelled load emits no loadEnded, so the wait goes on to the next one that
    // counts, or to the cap.
    const auto ended = co_await qCoro(this, &ListReload::loadEnded, std::chrono::milliseconds(capMs));
    co_return self&& ended.has_value();
}

}  // namespace kemora
