#include "app/data/models/warranty_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::warranty_model {

namespace {
const FieldList<WarrantyModel>& warrantyFields() {
    using M = WarrantyModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("value", &M::value),
        field("type", &M::type),
        field("business", &M::business),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(WarrantyModel, warrantyFields)

}  // namespace kemora::warranty_model
