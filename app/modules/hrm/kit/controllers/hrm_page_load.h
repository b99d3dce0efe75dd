// One load of a server-paged HRM list (attendance, punches): the request is made once the list shows
// it is loading, the page's records are read off the window thread into the controller's list and its
// figures into the paging fields (25 rows when the answer names no page size). Only the newest load
// applies: an older answer that comes late is dropped. A failed load keeps what is shown.
#pragma once

#include "app/data/api/services/page_in_background.h"
#include "app/data/models/pagination_model.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <optional>
#include <utility>

namespace kemora {

// `request()` makes the call (it is called after `isLoading` is set, so it sees the list loading).
template <class List, class Record, class Request>
QCoro::Task<> loadHrmPage(List* list, RxList<Record> List::*records, quint64 List::*loads, Request request) {
    QPointer<List> self(list);
    const quint64 generation = ++(list->*loads);
    list->isLoading = true;
    std::optional<RecordPage<Record>> answer = co_await request();
    if (!self || generation != list->*loads) co_return;
    if (answer) {
        Page<Record>& page = answer->page;
        list->limit = page.perPage > 0 ? int(page.perPage) : 25;
        setPageCounts(*list, page);
        (list->*records).assign(std::move(page.docs));
    }
    list->isLoading = false;
}

}  // namespace kemora
