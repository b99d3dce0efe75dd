// Cost categories and cost centres; the lists are of the session's current location.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/transaction_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class CostCentreServices {
public:
    CostCentreServices() = delete;

    // Pages whose "docs" are cost categories / cost centres.
    static QCoro::Task<std::optional<RecordPage<CostCategoryModel>>> getCostCategories(QueryParams query);
    static QCoro::Task<std::optional<RecordPage<CostCentreModel>>> getCostCenters(QueryParams query);
    // Each record as its writer makes it (every key it knows, sorted).
    static QCoro::Task<bool> createCostCategory(const CostCategoryModel& category);
    static QCoro::Task<bool> updateCostCategory(const CostCategoryModel& category);
    static QCoro::Task<bool> createCostCentre(const CostCentreModel& centre);
    static QCoro::Task<bool> updateCostCentre(const CostCentreModel& centre);
};

}  // namespace kemora
