/*
 * Maps variation types and name/value pairs to JSON, with one field list for each of the two
 * types. Only the variation types have a list reader here; VariationDatum gets just its record
 * binding, for use inside other records.
 */
#include "app/data/models/variation_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::variation_model {

namespace {

const FieldList<VariationModel>& variationFields() {
    using M = VariationModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("uId", &M::uId),
        field("business", &M::business),
        field("name", &M::name),
        field("itemLines", &M::itemLines),
        field("isFixed", &M::isFixed),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    // clang-format on
    return list;
}

// A pair holds plain texts and no id of its variation type, so the name is its only link to one.
const FieldList<VariationDatum>& datumFields() {
    using M = VariationDatum;
    // clang-format off
    static const FieldList<M> list{
        field("name", &M::name),
        field("value", &M::value),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(VariationModel, variationFields)
KEMORA_RECORD_IMPL(VariationDatum, datumFields)

QList<VariationModel> variationModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<VariationModel>(text, context);
}

}  // namespace kemora::variation_model
