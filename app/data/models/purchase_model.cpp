/*
 * Maps purchases and their lines to and from JSON, works out what a line comes to, and sets the
 * fixed values a saved purchase or return carries. Two field tables read the same PurchaseModel:
 * purchaseFields covers the whole record, while listEntryFields reads the smaller set that
 * PurchaseListEntry needs. The smaller table drops what it does not name, so a list entry has to
 * be fetched in full by its id before it is edited and saved.
 */
#include "app/data/models/purchase_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::purchase_model {

namespace {

const FieldList<ItemLine>& lineFields() {
    using M = ItemLine;
    // The keys mix naming styles ("unitMrp" beside "unit_price") and are matched as text, so each
    // must stay spelt as it is. The table is built on the first call and then shared by reference.
    static const FieldList<M> list{
        field("product", &M::product),
        field("variations", &M::variations),
        field("_id", &M::id),
        field("qty", &M::qty),
        field("unit_price", &M::unitPrice),
        field("unitMrp", &M::unitMrp),
        field("unit_price_inc_tax", &M::unitPriceIncTax),
        field("unit_price_exc_tax", &M::unitPriceExcTax),
        field("item_tax", &M::itemTax),
    };
    return list;
}

const FieldList<PurchaseModel>& purchaseFields() {
    using M = PurchaseModel;
    // The two dates entered for the document are marked localTime, while createdAt and updatedAt
    // are not. The two required flags are the ones that both markAsPurchase and markAsReturn set.
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("location", &M::location),
        field("addedBy", &M::addedBy),
        field("purchaseReturnTotal", &M::purchaseReturnTotal),
        field("purchaseDate", &M::purchaseDate).localTime(),
        field("refDate", &M::refDate).localTime(),
        field("financialYear", &M::financialYear),
        field("supplier", &M::supplier),
        field("isPurchaseReturn", &M::isPurchaseReturn).required(),
        field("status", &M::status),
        field("type", &M::type),
        field("paymentStatus", &M::paymentStatus),
        field("isPaid", &M::isPaid).required(),
        field("voucherNo", &M::voucherNo),
        field("refNo", &M::refNo),
        field("taxableValue", &M::taxableValue),
        field("freightCharges", &M::freightCharges),
        field("taxValue", &M::taxValue),
        field("gstType", &M::gstType),
        field("discount", &M::discount),
        field("subTotal", &M::subTotal),
        field("finalTotal", &M::finalTotal),
        field("dueAmount", &M::dueAmount),
        field("roundOffAmount", &M::roundOffAmount),
        field("staffNote", &M::staffNote),
        field("itemLines", &M::itemLines),
        field("paymentLines", &M::paymentLines),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("returnPurchaseId", &M::returnPurchaseId),
        field("ogPurchaseId", &M::ogPurchaseId),
        // Read as well as written: a purchase saved again keeps the amount paid that came with it.
        field("amoundPaid", &M::amoundPaid),
        field("projectLines", &M::projectLines),
        field("taxData", &M::taxData),
        field("voucherSeries", &M::voucherSeries),
    };
    return list;
}

// The supplier as the list shows it: its id and name.
const FieldList<AccountModel>& supplierNameFields() {
    using M = AccountModel;
    // Unmodelled::dropped lets go of the supplier's other keys, so each row of a long list holds
    // just these two values.
    static const FieldList<M> list({field("_id", &M::id), field("name", &M::name)}, Unmodelled::dropped);
    return list;
}

bool readSupplierName(PurchaseModel& p, const QJsonValue& value, const ReadContext& context) {
    // A value of another kind is reported and refused, and the supplier already in the record
    // stays untouched. Both ways of reading the list entry come through here for such values, so
    // they report them alike.
    if (!value.isObject()) {
        records::wrongKind(context, "an object", value);
        return false;
    }
    p.supplier = supplierNameFields().read(value.toObject(), context.nested());
    return true;
}

// What the purchase list reads of each purchase (PurchaseListEntry): the grid's columns, the cards'
// lines and badges, the totals, and what the row menu and the sheet choose their entries by.
const FieldList<PurchaseModel>& listEntryFields() {
    using M = PurchaseModel;
    // A field missing from this table stays empty in every list entry, even when the server sent
    // it. Anything new that the list shows or decides by has to be added here as well as to
    // purchaseFields, with the same key and the same localTime or required mark.
    static const FieldList<M> list(
        {
            field("_id", &M::id),
            field("location", &M::location),
            field("purchaseReturnTotal", &M::purchaseReturnTotal),
            field("purchaseDate", &M::purchaseDate).localTime(),
            customField<M>(
                "supplier",
                [](M& p, const QJsonValue& value, const FieldSpec&, const ReadContext& context) {
                    // The supplier needs its own functions because a plain field would read the
                    // whole account. They are, in order, reading from a parsed value, writing, the
                    // test for absence, and reading straight from the text.
                    return readSupplierName(p, value, context);
                },
                [](const M& p, const FieldSpec&, const WriteContext& context) {
                    // Writing goes through the account's own toJson, not through the two-field
                    // table; an absent supplier is written as null.
                    return p.supplier ? QJsonValue(p.supplier->toJson(context)) : QJsonValue();
                },
                [](const M& p) { return !p.supplier; },
                [](M& p, records::JsonText& in, const FieldSpec&, const ReadContext& context) {
                    // An object is read directly from the text without building a QJsonObject
                    // first. Anything else is taken out with readValue, which also moves the
                    // reader past it, and then refused by readSupplierName.
                    if (in.kind() != records::JsonText::Object) return readSupplierName(p, in.readValue(), context);
                    p.supplier = supplierNameFields().readText(in, context.nested());
                    return true;
                }),
            field("isPurchaseReturn", &M::isPurchaseReturn).required(),
            field("type", &M::type),
            field("isPaid", &M::isPaid).required(),
            field("voucherNo", &M::voucherNo),
            field("taxableValue", &M::taxableValue),
            field("freightCharges", &M::freightCharges),
            field("taxValue", &M::taxValue),
            field("gstType", &M::gstType),
            field("discount", &M::discount),
            field("finalTotal", &M::finalTotal),
            field("dueAmount", &M::dueAmount),
            field("roundOffAmount", &M::roundOffAmount),
            // The day the template gallery's sample picker dates the purchase by.
            field("createdAt", &M::createdAt),
        },
        Unmodelled::dropped);
    return list;
}

}  // namespace

PurchaseListEntry PurchaseListEntry::fromJson(const QJsonObject& json, ReadContext context) {
    // PurchaseListEntry adds no data members of its own, so the braces fill its PurchaseModel base
    // with the record just read.
    return {listEntryFields().read(json, context)};
}
PurchaseListEntry PurchaseListEntry::fromJsonText(records::JsonText& text, ReadContext context) {
    return {listEntryFields().readText(text, context)};
}

KEMORA_RECORD_IMPL(ItemLine, lineFields)
KEMORA_RECORD_IMPL(PurchaseModel, purchaseFields)

PurchaseModel purchaseModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromJsonText<PurchaseModel>(text, context);
}
QList<PurchaseModel> purchaseModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<PurchaseModel>(text, context);
}
// Missing figures count as 0, so a line without a quantity comes to 0 throughout. Nothing is
// rounded here.
LineValue lineValue(const ItemLine& line) {
    const double qty = line.qty.value_or(0.0);
    LineValue v;
    v.taxable = qty * line.unitPriceExcTax.value_or(0.0);
    v.tax = qty * line.itemTax.value_or(0.0);
    // With quantity 3, 100 before tax and 18 tax, a missing inclusive price gives 300 + 54 = 354.
    // A price that is present wins even when it differs from that sum, and a present 0 gives a
    // total of 0.
    v.total = line.unitPriceIncTax ? qty * *line.unitPriceIncTax : v.taxable + v.tax;
    return v;
}

QByteArray purchaseModelToJson(const PurchaseModel& purchase) {
    return recordToJsonText(purchase);
}

// Overwrites these five values whatever they held before; amounts, lines and payments are left to
// the caller.
void markAsPurchase(PurchaseModel& purchase) {
    purchase.type = QStringLiteral("Purchase");
    purchase.status = QStringLiteral("final");
    purchase.paymentStatus = QStringLiteral("due");
    purchase.isPaid = false;
    purchase.isPurchaseReturn = false;
}

// A return is marked as paid from the start, where a purchase begins as due. The status text and
// the isPaid flag say the same thing twice, so they have to change together.
void markAsReturn(PurchaseModel& purchase, const QString& returnedPurchaseId) {
    purchase.type = QStringLiteral("Return");
    purchase.status = QStringLiteral("final");
    purchase.paymentStatus = QStringLiteral("paid");
    purchase.isPaid = true;
    purchase.isPurchaseReturn = true;
    // Links the return to the purchase it takes goods back from; returnPurchaseId is a separate
    // field and is not touched here.
    purchase.ogPurchaseId = returnedPurchaseId;
}

}  // namespace kemora::purchase_model
