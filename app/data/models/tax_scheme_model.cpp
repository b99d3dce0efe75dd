/*
 * Maps the JSON keys of a tax scheme to struct members through one table, built on first use, and
 * reads JSON text into a list of schemes.
 */
#include "app/data/models/tax_scheme_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::tax_scheme_model {

namespace {
// No entry has a default, so a missing "value" stays empty and can be told from a rate of 0 %.
const FieldList<TaxSchemeModel>& taxSchemeFields() {
    using M = TaxSchemeModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("value", &M::value),
        field("isGeneral", &M::isGeneral),
        field("isMargin", &M::isMargin),
        field("isComposition", &M::isComposition),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(TaxSchemeModel, taxSchemeFields)

QList<TaxSchemeModel> taxSchemeModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<TaxSchemeModel>(text, context);
}

}  // namespace kemora::tax_scheme_model
