#include "app/data/models/location_model.h"

#include "app/data/models/record_fields.h"
#include "app/platform/json_text.h"

#include <QHash>
#include <QStringList>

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

namespace {

// `object` with the keys of `order` first, in that order, then any others (sorted); a key named in
// `nested` writes its object in the order given there.
QByteArray orderedObjectText(const QJsonObject& object, const QStringList& order,
                             const QHash<QString, QStringList>& nested = {}) {
    QByteArray out = "{";
    bool first = true;
    const auto put = [&](const QString& key) {
        if (!object.contains(key)) return;
        if (!first) out += ',';
        first = false;
        out += jsonValueText(key);
        out += ':';
        const QJsonValue v = object.value(key);
        out += v.isObject() && nested.contains(key) ? orderedObjectText(v.toObject(), nested.value(key))
                                                    : jsonValueText(v);
    };
    for (const QString& key : order) put(key);
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!order.contains(it.key())) put(it.key());
    out += '}';
    return out;
}

}  // namespace

QByteArray locationModelToJson(const LocationModel& location) {
    // The server reads the keys by name, but the location's JSON form is defined with its key order,
    // and a reader of the sent body (a log, a proxy's dump) finds it in that order.
    static const QStringList order{"address",       "invoiceNoSeq", "skuSeq",         "rInvoiceNoSeq",
                                   "purchaseNoSeq", "journalNoSeq", "rPurchaseNoSeq", "transactionNoSeq",
                                   "paymentNoSeq",  "jobSheetSeq",  "receiptNoSeq",   "taxNo",
                                   "_id",           "name",         "business",       "contactNo",
                                   "contactNo2",    "mailId",       "website",        "createdAt",
                                   "updatedAt",     "__v",          "currency",       "financialYear"};
    static const QHash<QString, QStringList> nested{
        {"address", {"buildingNo", "address1", "address2", "landmark", "State", "Country", "pincode", "stateCode"}},
        {"currency", {"_id", "smallestUnitName", "name", "shortName", "symbol", "isDecimalsAllowed"}},
        {"financialYear", {"endDate", "startDate"}}};
    return orderedObjectText(location.toJson(), order, nested);
}

}  // namespace kemora::location_model
