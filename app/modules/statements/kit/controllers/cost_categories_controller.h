// The cost categories of the business, one server page at a time.
#pragma once

#include "app/data/models/transaction_model.h"
#include "app/modules/statements/kit/controllers/cost_master_list.h"

namespace kemora {

QList<GridColumn> costCategoryColumns();

class CostCategoriesController : public CostMasterList {
    Q_OBJECT
public:
    using CostMasterList::CostMasterList;
    RxList<CostCategoryModel> costCategories;
    // A record saved by the form: the list's copy takes its values.
    void replaceRecord(const CostCategoryModel& saved);
    // The grid row of a record at `position` on its page (from 1): what the grid's model shows.
    GridRow rowOf(const CostCategoryModel& record, int position) const;
    QList<GridRow> rows() const override;

protected:
    QList<GridColumn> columns() const override { return costCategoryColumns(); }
    QCoro::Task<std::optional<Loaded>> fetch(QueryParams query) override;
};

}  // namespace kemora
