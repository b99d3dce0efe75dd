#include "app/data/models/bill_list_report_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::bill_list_report_model {

namespace {

const FieldList<BillListReportModel>& billFields() {
    using M = BillListReportModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("billNo", &M::billNo),
        field("date", &M::date),
        field("customerId", &M::customerId),
        field("customerName", &M::customerName),
        field("taxableValue", &M::taxableValue),
        field("dueAmount", &M::dueAmount),
        field("taxValue", &M::taxValue),
        field("finalTotal", &M::finalTotal),
        field("type", &M::type),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(BillListReportModel, billFields)

QList<BillListReportModel> billListReportModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<BillListReportModel>(text, context);
}

}  // namespace kemora::bill_list_report_model
