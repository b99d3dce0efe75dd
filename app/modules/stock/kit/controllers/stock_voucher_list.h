// What the stock voucher lists' controllers (physical stock vouchers, stock journals, stock transfers)
// build alike: their columns' shapes, and the two voucher lists' load of one server page. Each list
// keeps its own columns' order, rows and actions.
#pragma once

#include "app/data/api/services/page_in_background.h"
#include "app/data/models/pagination_model.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <optional>
#include <utility>

namespace kemora {

// The row's id: hidden, held at the start.
GridColumn stockListIdColumn();
// The row's place ("S/n", "S.No"), centred and held at the start.
GridColumn stockListNumberColumn(const char* title, double percent);
// "Date", centred and held at the start.
GridColumn stockListDateColumn(double percent);
// The row's buttons ("•••"): centred, neither sorted, filtered nor in the column menu.
GridColumn stockListActionColumn(double percent);
// A voucher list's columns: ID (hidden), S/n, Date, Voucher No, `extra`, Narration, `amount` and the
// row's buttons.
QList<GridColumn> stockVoucherColumns(const QList<GridColumn>& extra, GridColumn amount);

// One load of a voucher list's page: `request()` is made once the list shows it is loading; the
// page's records are read off the window thread into `records`, then the page size (25 when the
// answer names none) and the counts are set. Only the newest load applies: an answer that comes
// after a later load began is set aside. A failed load keeps what is shown.
template <class List, class Record, class Request>
QCoro::Task<> loadStockVoucherPage(List* list, RxList<Record> List::*records, quint64 List::*loads, Request request) {
    QPointer<List> self(list);
    const quint64 load = ++(list->*loads);
    list->isLoading.set(true);
    // The page's records are read off the window thread; its counts are kept 64-bit.
    std::optional<RecordPage<Record>> answer = co_await request();
    if (!self || load != list->*loads) co_return;
    if (answer) {
        (list->*records).assign(std::move(answer->page.docs));
        list->limit.set(int(answer->fields.perPage.value_or(25)));
        setPageCounts(*list, answer->page);
    }
    list->isLoading.set(false);
}

}  // namespace kemora
