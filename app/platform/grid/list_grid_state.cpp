/*
 * Serves pages from rows held in memory and switches the page size, each with a pause that
 * suspends the coroutine. A fetch computes its page before pausing, so the answer shows the list
 * as it stood at the request.
 */
#include "app/platform/grid/list_grid_state.h"

#include "app/platform/timed_pause.h"

namespace kemora {

ListGridState::ListGridState() : m_alive(std::make_shared<bool>(true)) {}
ListGridState::~ListGridState() {
    *m_alive = false;
}

GridSnapshot ListGridState::gridState() const {
    if (m_grid && m_snapshot) return m_snapshot();
    return GridSnapshot::fromColumns(tableColumns);
}

void ListGridState::attachGrid(const QObject* grid, std::function<GridSnapshot()> snapshot) {
    m_grid = grid;
    m_snapshot = std::move(snapshot);
}

QCoro::Task<GridPage> ListGridState::fetch(GridPageRequest request) {
    GridPage page = localPage(tableColumns, tableRows(), request, pageSize(), &filteredRows);
    co_await timing::pause(500);
    co_return page;
}

QCoro::Task<> ListGridState::choosePageSize(QString choice) {
    const std::shared_ptr<bool> alive = m_alive;
    tableLoading = true;
    const qsizetype held = heldRowCount ? heldRowCount() : tableRows.size();
    // Text that is not a number converts to 0 and becomes 1, as does "All" over an empty list.
    const int size = choice == QStringLiteral("All") ? std::max<int>(1, int(held)) : std::max(1, choice.toInt());
    pageSizeText = choice;
    if (pageSize() == size)
        pageSize.refresh();
    else
        pageSize.set(size);
    co_await timing::pause(500);
    // The list state may be destroyed during the pause; the shared flag outlives it, so this check
    // must precede any further member access.
    if (!*alive) co_return;
    tableLoading = false;
}

bool ServerGridFilters::gridChanged(const QList<GridFilter>& filters) {
    return columnFilterReload(filters, filterTypeTitle, sentFilters, filterInForce) != GridReload::none;
}

}  // namespace kemora
