#include "app/data/models/currency_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::currency_model {

namespace {
const FieldList<CurrencyModel>& currencyFields() {
    using M = CurrencyModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("smallestUnitName", &M::smallestUnitName),
        field("name", &M::name),
        field("shortName", &M::shortName),
        field("symbol", &M::symbol),
        field("isDecimalsAllowed", &M::isDecimalsAllowed),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(CurrencyModel, currencyFields)

QList<CurrencyModel> currencyModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<CurrencyModel>(text, context);
}

}  // namespace kemora::currency_model
