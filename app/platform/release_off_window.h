// Freeing a large decoded answer or a list of many records walks every node and string of it:
// tens of milliseconds for a list of 20 MB. A value handed here is destroyed on a worker instead,
// so the window never stalls on it. Its type's destructor must touch nothing but the value itself.
#pragma once

#include <QRunnable>
#include <QThreadPool>
#include <type_traits>
#include <utility>

namespace kemora {

// From how many records a list is worth handing to a worker to free (below, the hand-over costs
// more than the freeing).
inline constexpr qsizetype kReleaseOffWindowFrom = 1000;

// The one thread that frees what is handed here. Not the global pool: while a list is read there in
// parts, its threads take and give back its lock many times a millisecond (and start new threads
// under it), and a window waiting for that lock to hand a value over stalled for milliseconds.
QThreadPool* releasePool();

template <class T>
void releaseOffWindow(T&& value) {
    using Held = std::decay_t<T>;
    releasePool()->start(QRunnable::create([held = Held(std::forward<T>(value))]() mutable {
        Held dropped = std::move(held);  // freed here, on the worker, whatever the runnable's fate
    }));
}

}  // namespace kemora
