#include "app/data/models/financial_year_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::financial_year_model {

namespace {
const FieldList<FinancialYearModel>& financialYearFields() {
    using M = FinancialYearModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("description", &M::description),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(FinancialYearModel, financialYearFields)

}  // namespace kemora::financial_year_model
