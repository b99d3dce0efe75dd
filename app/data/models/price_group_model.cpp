#include "app/data/models/price_group_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::price_group_model {

namespace {
const FieldList<PriceGroupModel>& priceGroupFields() {
    using M = PriceGroupModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("title", &M::title),
        field("description", &M::description),
        field("isActive", &M::isActive),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(PriceGroupModel, priceGroupFields)

QList<PriceGroupModel> priceGroupModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<PriceGroupModel>(text, context);
}

}  // namespace kemora::price_group_model
