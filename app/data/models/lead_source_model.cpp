#include "app/data/models/lead_source_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::lead_source_model {

namespace {
const FieldList<LeadSourceModel>& leadSourceFields() {
    using M = LeadSourceModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("title", &M::title),
        field("description", &M::description),
        field("logo", &M::logo),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(LeadSourceModel, leadSourceFields)

QList<LeadSourceModel> leadSourceModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<LeadSourceModel>(text, context);
}

}  // namespace kemora::lead_source_model
