// A controller's record list as its list grid shows it, without a window: the screen's model bound
// to the list and the grid's own proxy giving the filter, sort and local page. Controller tests read
// pages and rows through it, exactly as the grid draws them.
#pragma once

#include "app/platform/grid/grid_types.h"
#include "app/widgets/data_grid/grid_model.h"

#include <algorithm>

namespace kemora::test {

template <class T>
class RecordPages {
public:
    using NumberedRow = typename RecordTableModel<T>::NumberedRowBuilder;

    RecordPages(const QList<GridColumn>& columns, NumberedRow row, const RxList<T>& list)
        : m_rows(columns, std::move(row)), m_shown(&m_rows) {
        m_rows.bind(list);
    }

    // Every row held, in list order.
    const QList<GridRow>& held() const { return m_rows.heldRows(); }
    // The page asked for at `pageSize` rows a page: its rows as shown and the number of pages.
    GridPage page(const GridPageRequest& request, int pageSize) {
        const int size = std::max(1, pageSize);
        m_shown.setView(request.filters, request.sort);
        m_shown.setPage((std::max(1, request.page) - 1) * size, size);
        return {.totalPages = pageCount(m_shown.filteredCount(), size), .rows = m_shown.shownRows()};
    }
    int filteredCount() const { return m_shown.filteredCount(); }

private:
    RecordTableModel<T> m_rows;
    GridProxyModel m_shown;
};

}  // namespace kemora::test
