// The grid state a list controller keeps for its list grid: columns, all rows, the rows the last
// fetch kept, the page size, and a handle on the live grid for exports and request builders.
// Local paging serves pages through fetch(); server-paged lists track the grid's filters with
// ServerGridFilters.
#pragma once

#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <functional>
#include <memory>

namespace kemora {

inline QStringList pageSizeChoices() {
    return {QStringLiteral("25"),  QStringLiteral("50"),   QStringLiteral("100"), QStringLiteral("200"),
            QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("All")};
}

class ListGridState {
public:
    ListGridState();
    ~ListGridState();
    ListGridState(const ListGridState&) = delete;
    ListGridState& operator=(const ListGridState&) = delete;

    Rx<bool> tableLoading{false};
    QList<GridColumn> tableColumns;
    // Every row of the list; a list grid shows it through one model (assign = one reset).
    RxList<GridRow> tableRows;
    QList<GridRow> filteredRows;
    Rx<int> pageSize{25};
    Rx<QString> pageSizeText{QStringLiteral("25")};
    // The number of rows held, for "All", when the rows are the screen's model over a record list
    // rather than tableRows.
    std::function<qsizetype()> heldRowCount;

    // The live grid's state while `grid` lives, else the columns alone.
    GridSnapshot gridState() const;
    void attachGrid(const QObject* grid, std::function<GridSnapshot()> snapshot);

    // One page for the grid's paging control: filter, sort and slice over tableRows, then the
    // answer after 500 ms. filteredRows holds what passed.
    QCoro::Task<GridPage> fetch(GridPageRequest request);

    // A page-size choice: the loading indicator for 500 ms, then a new grid at page 1. "All" takes
    // the number of rows held now, at least 1.
    QCoro::Task<> choosePageSize(QString choice);

private:
    QPointer<const QObject> m_grid;
    std::function<GridSnapshot()> m_snapshot;
    std::shared_ptr<bool> m_alive;
};

// The filter bookkeeping of a server-paged list: which filter list went out with the last request,
// and whether a filter is in force.
class ServerGridFilters {
public:
    FilterMaps sentFilters;  // set by the request builder with what it sent
    bool filterInForce = false;
    // A change of the grid's state: true when the list must be loaded again (from page 0).
    bool gridChanged(const QList<GridFilter>& filters);
};

}  // namespace kemora
