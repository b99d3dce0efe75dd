/*
 * Runs the load cycle of a server-paged list: a new page, sort or filter is stored first,
 * getPayLoad turns the stored state into a query, and getCostCentre awaits the subclass's fetch
 * and takes over its answer. A running number marks the latest request, so answers may arrive in
 * any order.
 */
#include "app/modules/statements/kit/controllers/cost_master_list.h"

#include "app/data/api/services/services_common.h"

#include <QPointer>

namespace kemora {

QString costFilterTypeTitle(GridFilterType type) {
    return serverFilterTypeTitle(type);
}

void CostMasterList::onInit() {
    grid.tableColumns = columns();
    getData(0, limit.value());
}

QueryParams CostMasterList::getPayLoad() {
    QueryParams q;
    q.add(QStringLiteral("pageNo"), pageNo.value()).add(QStringLiteral("limit"), limit.value());
    const FilterMaps sent = addGridQuery(q, gridSort, gridFilters, &costFilterTypeTitle);
    if (!gridFilters.isEmpty()) serverFilters.sentFilters = sent;
    // The page number and the limit are two items by themselves, so a third means that a sort or a
    // filter was added.
    isSortOrFilterApplied.set(q.items().size() > 2);
    return q;
}

void CostMasterList::getData(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
    auto task = getCostCentre();
    Q_UNUSED(task);
}

QCoro::Task<> CostMasterList::getCostCentre() {
    QPointer<CostMasterList> self(this);
    const quint64 number = ++m_number;
    const int asked = pageNo.value();
    isLoading.set(true);
    auto call = fetch(getPayLoad());
    const std::optional<Loaded> loaded = co_await std::move(call);
    // A newer request went out meanwhile: its answer alone counts and ends the loading.
    if (!self || number != m_number) co_return;
    isLoading.set(false);
    // A failed fetch ends the loading but leaves the records, page and counts as they were.
    if (!loaded) co_return;
    loaded->apply();
    const PaginationModel& page = loaded->fields;
    const PageCounts counts = PageCounts::of(page);
    pageNo.set(takesPageNoFromAnswer() ? counts.pageIndex() : asked);
    // An answer without perPage sets the limit to 25.
    limit.set(int(page.perPage.value_or(25)));
    from.set(counts.from);
    to.set(counts.to);
    totalDocs.set(counts.totalDocs);
    totalPages.set(counts.totalPages);
}

void CostMasterList::setGridSort(std::optional<GridSort> sort) {
    gridSort = std::move(sort);
    auto task = getCostCentre();
    Q_UNUSED(task);
}

void CostMasterList::setGridFilters(QList<GridFilter> filters) {
    gridFilters = std::move(filters);
    // The comparison is with what went out, which carries "Contains" for the contains kind.
    const GridReload reload =
        columnFilterReload(gridFilters, costFilterTypeTitle, serverFilters.sentFilters, serverFilters.filterInForce);
    // With no reload needed, nothing is sent. A firstPage result restarts at page 0, since the old
    // page may not exist in the new result; otherwise the page is kept and the remembered filters
    // are cleared before the request.
    if (reload == GridReload::none) return;
    if (reload == GridReload::firstPage)
        pageNo.set(0);
    else
        serverFilters.sentFilters.clear();
    auto task = getCostCentre();
    Q_UNUSED(task);
}

}  // namespace kemora
