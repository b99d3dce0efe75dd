// A list's reload that waits before it asks the server: a newer reload within the wait replaces
// the waiting one, so a page opened twice in quick succession asks once. The answer's page
// replaces the rows and page figures; a failed load leaves them as they were.
#pragma once

#include "app/data/api/services/page_in_background.h"
#include "app/data/models/pagination_model.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QTimer;

namespace kemora {

class ListReload : public QObject {
    Q_OBJECT
public:
    using Fetch = std::function<QCoro::Task<std::optional<PaginationModel>>()>;

    // `delayMs` is the nominal wait (scaled by timing::scaled); 0 asks at once.
    ListReload(Fetch fetch, int delayMs, QObject* parent);

    // Starts (or restarts) the wait, then loads. Returns at once.
    void schedule();
    bool isWaiting() const;
    // Drops a reload still waiting and sets aside the answer of one under way (its list closed).
    void cancel();
    // Whether the load that ended last was answered (a failed one leaves `page` as it was).
    bool lastLoadAnswered() const { return m_answered; }

    Rx<PaginationModel> page;
    Rx<bool> isLoading{false};

    // Waits until a load that ends after this call has ended (answered or failed), at most `capMs`
    // (not scaled). False when the cap passed first or the list went away.
    QCoro::Task<bool> nextLoadEnded(int capMs);

Q_SIGNALS:
    // A load ended, answered or not (its page, when answered, is already in `page`).
    void loadEnded();

private:
    QCoro::Task<> load();
    Fetch m_fetch;
    QTimer* m_timer;
    QObject* m_requests = nullptr;  // owns the requests under way (cancel drops them)
    quint64 m_generation = 0;
    bool m_answered = false;  // an answer to an older load does not overwrite a newer one
};

// A list's fetch that also reads the answer's records off the window thread: `owner->*read` holds
// them when the reload hands the page on (it resumes at once when this returns, and takes the page
// only when it is still the latest), and is empty after a failed load. The owner's page handler
// takes the records from there instead of reading the page itself.
template <class T, class Owner>
QCoro::Task<std::optional<PaginationModel>> fetchReadInBackground(ListReload::Fetch fetch, QPointer<Owner> owner,
                                                                  std::optional<Page<T>> Owner::*read) {
    std::optional<PaginationModel> page = co_await fetch();
    if (!owner) co_return std::nullopt;
    ((*owner).*read).reset();
    if (!page) co_return page;
    Page<T> typed = co_await services::pageInBackground<T>(*page);
    if (!owner) co_return std::nullopt;
    (*owner).*read = std::move(typed);
    co_return page;
}

// The same for a service that reads its page's records itself (`services::recordPage`): `owner->*read`
// gets the records, the reload the page's own fields.
template <class T, class Owner, class Fetch>
QCoro::Task<std::optional<PaginationModel>> fetchRecords(Fetch fetch, QPointer<Owner> owner,
                                                         std::optional<Page<T>> Owner::*read) {
    std::optional<RecordPage<T>> page = co_await fetch();
    if (!owner) co_return std::nullopt;
    ((*owner).*read).reset();
    if (!page) co_return std::nullopt;
    (*owner).*read = std::move(page->page);
    co_return std::move(page->fields);
}

}  // namespace kemora
