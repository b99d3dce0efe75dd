#include "app/data/models/brand_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::brand_model {

namespace {
const FieldList<BrandModel>& brandFields() {
    using M = BrandModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("image", &M::image),
        field("business", &M::business),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(BrandModel, brandFields)

QList<BrandModel> brandModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<BrandModel>(text, context);
}

}  // namespace kemora::brand_model
