// The cost categories of the business, one server page at a time.
#pragma once

#include "app/data/models/transaction_model.h"
#include "app/modules/cost_categories/controllers/cost_master_list.h"

namespace kemora {

QList<GridColumn> costCategoryColumns();

class CostCategoriesController : public CostMasterList {
    Q_OBJECT
public:
    using CostMasterList::CostMasterList;
    RxList<CostCategoryModel> costCategories;
    // A record saved by the form: the list's copy takes its values.
    void replaceRecord(const CostCategoryModel& saved);

protected:
    QList<GridColumn> columns() const override { return costCategoryColumns(); }
    QCoro::Task<std::optional<PaginationModel>> fetch(QueryParams query) override;
    void applyDocs(const QJsonArray& docs) override;
    QList<GridRow> rows() const override;
};

}  // namespace kemora
