// A financial year of the business; documents are stamped with its id.
#pragma once

#include "app/data/models/record.h"

#include <QDateTime>

namespace kemora::financial_year_model {

struct FinancialYearModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(FinancialYearModel);
};

}  // namespace kemora::financial_year_model

namespace kemora {
using financial_year_model::FinancialYearModel;
}  // namespace kemora
