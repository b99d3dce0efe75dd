// A server page's records read on a worker thread, as `listFromDataInBackground` reads a list: the
// window thread only waits, so a page of "All" (thousands of records) never stalls it. The list
// screens read their pages through here (a list on `ListReload` through `fetchReadInBackground`).
#pragma once

#include "app/data/models/pagination_model.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora::services {

// The page is handed over (pass it with std::move): the worker that reads the records also frees
// the documents' JSON. T::fromJson must touch nothing but its argument.
template <class T>
QCoro::Task<Page<T>> pageInBackground(PaginationModel page) {
    QFuture<Page<T>> future = QtConcurrent::run([page = std::move(page)]() mutable {
        Page<T> typed = Page<T>::fromPagination(page);
        page = PaginationModel();
        return typed;
    });
    co_return co_await future;
}

}  // namespace kemora::services
