#include "app/data/models/location_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::location_model {

namespace {

const FieldList<Address>& addressFields() {
    using M = Address;
    // clang-format off
    static const FieldList<M> list{
        field("buildingNo", &M::buildingNo),
        field("address1", &M::address1),
        field("address2", &M::address2),
        field("landmark", &M::landmark),
        field("State", &M::state),
        field("Country", &M::country),
        field("pincode", &M::pincode),
        field("stateCode", &M::stateCode),
    };
    // clang-format on
    return list;
}

const FieldList<FinancialYear>& financialYearFields() {
    using M = FinancialYear;
    // clang-format off
    static const FieldList<M> list{
        field("endDate", &M::endDate).required(),
        field("startDate", &M::startDate).required(),
    };
    // clang-format on
    return list;
}

const FieldList<LocationModel>& locationFields() {
    using M = LocationModel;
    // clang-format off
    static const FieldList<M> list{
        field("address", &M::address),
        field("invoiceNoSeq", &M::invoiceNoSeq),
        field("skuSeq", &M::skuSeq),
        field("rInvoiceNoSeq", &M::rInvoiceNoSeq),
        field("purchaseNoSeq", &M::purchaseNoSeq),
        field("journalNoSeq", &M::journalNoSeq),
        field("rPurchaseNoSeq", &M::rPurchaseNoSeq),
        field("transactionNoSeq", &M::transactionNoSeq),
        field("paymentNoSeq", &M::paymentNoSeq),
        field("jobSheetSeq", &M::jobSheetSeq),
        field("receiptNoSeq", &M::receiptNoSeq),
        field("taxNo", &M::taxNo),
        field("_id", &M::id),
        field("name", &M::name),
        field("business", &M::business),
        field("contactNo", &M::contactNo).phone(),
        field("contactNo2", &M::contactNo2),
        field("mailId", &M::mailId),
        field("website", &M::website),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("__v", &M::v),
        field("currency", &M::currency),
        // A location without a financial year is still a location: the issue is recorded and
        // sign-in goes on.
        field("financialYear", &M::financialYear).required(),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(Address, addressFields)
KEMORA_RECORD_IMPL(FinancialYear, financialYearFields)
KEMORA_RECORD_IMPL(LocationModel, locationFields)

QList<LocationModel> locationModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<LocationModel>(text, context);
}

QByteArray locationModelToJson(const LocationModel& location) {
    return recordToJsonText(location);
}

}  // namespace kemora::location_model
