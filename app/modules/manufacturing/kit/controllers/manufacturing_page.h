// One load of a manufacturing list (bills of materials, production vouchers): the page's records read
// off the window thread into the controller's list, its figures into the paging fields (25 rows when
// the answer names none, 0 for the rest). Only the newest load applies; a failed load keeps what is
// shown. Included by the two list controllers' sources only.
#pragma once

#include "app/data/api/services/page_in_background.h"
#include "app/data/models/pagination_model.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <optional>

namespace kemora {

template <class List, class Record>
QCoro::Task<> loadManufacturingPage(List* list, RxList<Record> List::*records, quint64 List::*loads,
                                    QCoro::Task<std::optional<RecordPage<Record>>> request) {
    QPointer<List> self(list);
    const quint64 number = ++(list->*loads);
    list->isLoading.set(true);
    list->grid.tableLoading.set(true);
    std::optional<RecordPage<Record>> page = co_await std::move(request);
    if (!self || number != list->*loads) co_return;
    if (page) {
        (list->*records).assign(std::move(page->page.docs));
        list->limit.set(int(page->fields.perPage.value_or(25)));
        setPageCounts(*list, page->page);
    }
    list->isLoading.set(false);
    list->grid.tableLoading.set(false);
}

}  // namespace kemora
