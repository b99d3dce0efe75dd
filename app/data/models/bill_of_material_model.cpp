#include "app/data/models/bill_of_material_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::bill_of_material_model {

namespace {

const FieldList<BomProductLine>& lineFields() {
    using M = BomProductLine;
    // clang-format off
    static const FieldList<M> list{
        field("item", &M::item),
        field("quantity", &M::quantity),
        field("rate", &M::rate),
    };
    // clang-format on
    return list;
}

const FieldList<BillOfMaterialModel>& bomFields() {
    using M = BillOfMaterialModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("name", &M::name),
        field("uId", &M::uId),
        field("outProduct", &M::outProduct),
        field("outQty", &M::outQty),
        field("outUnit", &M::outUnit).required(),
        field("narration", &M::narration),
        field("totalCost", &M::totalCost),
        field("expensesPerUnit", &M::expensesPerUnit),
        field("rawMaterials", &M::rawMaterials),
        field("byproducts", &M::byproducts),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(BomProductLine, lineFields)
KEMORA_RECORD_IMPL(BillOfMaterialModel, bomFields)

QList<BillOfMaterialModel> billOfMaterialModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<BillOfMaterialModel>(text, context);
}

}  // namespace kemora::bill_of_material_model
