/*
 * Drives a paged grid whose records come from the server, leaving columns, fetching and row
 * building to subclasses. Paging, sorting and filtering change the stored state and then call
 * getCostCentre, which builds the query with getPayLoad, waits for the answer and fills the grid.
 * m_number ties an answer to its request, and sentFilters remembers the filters last sent.
 */
#include "app/modules/cost_categories/controllers/cost_master_list.h"

#include <QPointer>

namespace kemora {

QString costFilterTypeTitle(GridFilterType type) {
    return type == GridFilterType::contains ? QStringLiteral("Contains") : filterTypeTitle(type);
}

// The columns come first because subclasses build their rows from them.
void CostMasterList::onInit() {
    grid.tableColumns = columns();
    getData(0, limit.value());
}

QueryParams CostMasterList::getPayLoad() {
    QueryParams q;
    q.add(QStringLiteral("pageNo"), pageNo.value()).add(QStringLiteral("limit"), limit.value());
    if (gridSort && gridSort->direction != SortDirection::none)
        q.add(QStringLiteral("sort"), gridSort->key + QLatin1Char(':') +
                                          (gridSort->direction == SortDirection::ascending ? QStringLiteral("ascending")
                                                                                            : QStringLiteral("descending")));
    if (!gridFilters.isEmpty()) {
        QStringList keys;
        for (const GridFilter& f : gridFilters)
            if (!keys.contains(f.columnKey)) keys << f.columnKey;
        QStringList entries;
        FilterMaps sent;
        // Groups entries by column in order of first appearance: filters on name, description and
        // name again go out as name, name, description.
        for (const QString& key : keys)
            for (const GridFilter& f : gridFilters) {
                if (f.columnKey != key) continue;
                const QString title = costFilterTypeTitle(f.type);
                entries << key + QLatin1Char(':') + title + QLatin1Char(':') + f.value;
                sent.append({{key, {title, f.value}}});
            }
        serverFilters.sentFilters = sent;
        q.add(QStringLiteral("filter"), entries.join(QLatin1Char(',')));
    }
    // pageNo and limit are always present, so a third item means a sort or a filter.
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
    // Each request takes the next number; if 4 starts while 3 is waiting, the answer to 3 is
    // dropped.
    const quint64 number = ++m_number;
    const int asked = pageNo.value();
    isLoading.set(true);
    auto call = fetch(getPayLoad());
    const std::optional<PaginationModel> page = co_await std::move(call);
    // A newer request went out meanwhile: its answer alone counts and ends the loading.
    if (!self || number != m_number) co_return;
    isLoading.set(false);
    // Without a page the old records, counts and rows stay.
    if (!page) co_return;
    applyDocs(page->docs);
    pageNo.set(takesPageNoFromAnswer() ? int(page->pageNo.value_or(0)) : asked);
    limit.set(int(page->perPage.value_or(25)));
    from.set(int(page->from.value_or(0)));
    to.set(int(page->to.value_or(0)));
    totalDocs.set(int(page->totalDocs.value_or(0)));
    totalPages.set(int(page->totalPages.value_or(0)));
    grid.tableRows.assign(rows());
}

void CostMasterList::setGridSort(std::optional<GridSort> sort) {
    gridSort = std::move(sort);
    auto task = getCostCentre();
    Q_UNUSED(task);
}

// Filters equal to those last sent cause no new request, while different ones restart at page 0.
// An empty list causes one request, and just if filters were in force before.
void CostMasterList::setGridFilters(QList<GridFilter> filters) {
    gridFilters = std::move(filters);
    // The comparison is with what went out, which carries "Contains" for the contains kind.
    FilterMaps now;
    for (const GridFilter& f : gridFilters) now.append({{f.columnKey, {costFilterTypeTitle(f.type), f.value}}});
    if (!now.isEmpty()) serverFilters.filterInForce = true;
    if (!now.isEmpty() && !areListsDeepEqual(now, serverFilters.sentFilters)) {
        pageNo.set(0);
        auto task = getCostCentre();
        Q_UNUSED(task);
    } else if (now.isEmpty() && serverFilters.filterInForce) {
        serverFilters.filterInForce = false;
        serverFilters.sentFilters.clear();
        auto task = getCostCentre();
        Q_UNUSED(task);
    }
}

}  // namespace kemora
