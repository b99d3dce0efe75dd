/*
 * Ties the members of UnitModel to their JSON keys in one field list, which the list reader relies
 * on through the record binding.
 */
#include "app/data/models/unit_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::unit_model {

namespace {
// The static list is built on the first call and shared by later ones, so it must stay constant.
const FieldList<UnitModel>& unitFields() {
    using M = UnitModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("shortName", &M::shortName),
        field("isDecimalsAllowed", &M::isDecimalsAllowed),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(UnitModel, unitFields)

QList<UnitModel> unitModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<UnitModel>(text, context);
}

}  // namespace kemora::unit_model
