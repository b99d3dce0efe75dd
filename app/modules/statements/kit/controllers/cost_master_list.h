// What the cost category list and the cost centre list share: the server page in force, its query
// (page, size, sort, column filters with the "Contains" title) and the load. Requests start at once;
// only the latest one's answer is applied.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/pagination_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace kemora {

// The filter type as the cost lists send it ("Contains" for the contains kind).
QString costFilterTypeTitle(GridFilterType type);

class CostMasterList : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isSortOrFilterApplied{false};
    Rx<bool> isLoading{false};
    ListGridState grid;
    ServerGridFilters serverFilters;  // lastFilters and isFilterActive
    QList<GridFilter> gridFilters;
    std::optional<GridSort> gridSort;

    void onInit() override;
    QueryParams getPayLoad();
    void getData(int page, int pageSize);
    QCoro::Task<> getCostCentre();
    void setGridSort(std::optional<GridSort> sort);
    void setGridFilters(QList<GridFilter> filters);
    // The rows of the page, in order (the grid's model builds the same rows from the records).
    virtual QList<GridRow> rows() const = 0;

protected:
    virtual QList<GridColumn> columns() const = 0;
    // One page as fetched: its own fields, and what puts its records (read off the window thread)
    // in the list.
    struct Loaded {
        PaginationModel fields;
        std::function<void()> apply;
    };
    virtual QCoro::Task<std::optional<Loaded>> fetch(QueryParams query) = 0;
    // The category list takes the page index from the answer; the centre list keeps the one asked for.
    virtual bool takesPageNoFromAnswer() const { return true; }

private:
    quint64 m_number = 0;
};

}  // namespace kemora
