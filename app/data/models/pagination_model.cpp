#include "app/data/models/pagination_model.h"

#include "app/data/models/record_fields.h"

namespace kemora {

namespace {
const FieldList<PaginationModel>& paginationFields() {
    using M = PaginationModel;
    // clang-format off
    static const FieldList<M> list{
        field("totalPages", &M::totalPages),
        field("totalDocs", &M::totalDocs),
        field("docs", &M::docs),
        field("perPage", &M::perPage).writeOnly(),
        field("pageNo", &M::pageNo),
        field("from", &M::from),
        field("to", &M::to),
        field("limit", &M::perPage).readOnly(),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(PaginationModel, paginationFields)

PaginationModel paginationModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromJsonText<PaginationModel>(text, context);
}

}  // namespace kemora
