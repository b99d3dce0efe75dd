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
    static QCoro::Task<bool> createCostCategory(QString json);
    static QCoro::Task<bool> updateCostCategory(QString json);
    static QCoro::Task<bool> createCostCentre(QString json);
    static QCoro::Task<bool> updateCostCentre(QString json);
};

}  // namespace kemora
