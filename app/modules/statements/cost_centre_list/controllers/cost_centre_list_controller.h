// The cost centres of the business, one server page at a time; the page index stays the one asked for.
#pragma once

#include "app/data/models/transaction_model.h"
#include "app/modules/statements/kit/controllers/cost_master_list.h"

namespace kemora {

QList<GridColumn> costCentreColumns();

class CostCentreListController : public CostMasterList {
    Q_OBJECT
public:
    using CostMasterList::CostMasterList;
    RxList<CostCentreModel> costCentres;
    void replaceRecord(const CostCentreModel& saved);
    // The grid row of a record at `position` on its page (from 1): what the grid's model shows.
    GridRow rowOf(const CostCentreModel& record, int position) const;
    QList<GridRow> rows() const override;

protected:
    QList<GridColumn> columns() const override { return costCentreColumns(); }
    QCoro::Task<std::optional<Loaded>> fetch(QueryParams query) override;
    bool takesPageNoFromAnswer() const override { return false; }
};

}  // namespace kemora
