#include "app/data/models/business_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::business_model {

namespace {
const FieldList<BusinessModel>& businessFields() {
    using M = BusinessModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("logo", &M::logo),
        field("showLocationDataOnInvoice", &M::showLocationDataOnInvoice),
        field("name", &M::name),
        field("gstin", &M::gstin),
        field("locations", &M::locations),
        field("contactNo", &M::contactNo).phone(),
        field("branches", &M::branches),
        field("country", &M::country),
        field("contactNo2", &M::contactNo2),
        field("mailId", &M::mailId),
        field("website", &M::website),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("financialYear", &M::financialYear),
        field("logoUrl", &M::logoUrl),
        field("parentResellerPartner", &M::parentResellerPartner),
        field("isActive", &M::isActive).defaultOnRead(false).readOnly(),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(BusinessModel, businessFields)

QList<BusinessModel> businessModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<BusinessModel>(text, context);
}

QByteArray businessModelToJson(const BusinessModel& business) {
    return recordToJsonText(business);
}

}  // namespace kemora::business_model
