/*
 * Maps the sale document, with its lines, tax block, address, references, profit figures and
 * returns, between JSON text and structs. The smaller records have field lists of their own, and
 * the sale's list refers to them through its members, so reading a sale works down from saleFields
 * into the nested types. That nesting can come back to a sale, since a return holds the sale it
 * returns. The lists are constants built on first use and are the only shared state. Amounts are
 * carried as they stand: nothing here computes a total or checks one figure against another.
 */
#include "app/data/models/sale_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::sale_model {

namespace {

// Keys come in two styles, such as `unit_price` and `unitMrp`, and must be kept letter for letter.
// A field marked required is still a std::optional in the struct, so code that uses a line has to
// allow for an unset value.
const FieldList<ItemLine>& lineFields() {
    using M = ItemLine;
    // Built once, at the first call, even when several threads reading parts of a long list arrive
    // together; later calls return the same object.
    static const FieldList<M> list{
        field("isHidden", &M::isHidden),
        field("product", &M::product),
        field("variation_id", &M::variationId),
        field("quantity", &M::quantity).required(),
        field("unit_price_before_discount", &M::unitPriceBeforeDiscount).required(),
        field("unit_price", &M::unitPrice).required(),
        field("unit_purchase_price", &M::unitPurchasePrice),
        field("unitMrp", &M::unitMrp).required(),
        field("line_discount_type", &M::lineDiscountType).required(),
        field("line_discount_amount", &M::lineDiscountAmount).required(),
        field("unit_price_inc_tax", &M::unitPriceIncTax).required(),
        field("unit_price_exc_tax", &M::unitPriceExcTax).required(),
        field("item_tax", &M::itemTax).required(),
        field("sell_line_note", &M::sellLineNote).required(),
        field("_id", &M::id),
    };
    return list;
}

// The amount and the percentage are independent values here: a line of 9 percent on 200 should
// carry 18, but reading neither derives nor verifies that.
const FieldList<TaxLine>& taxLineFields() {
    using M = TaxLine;
    static const FieldList<M> list{
        field("title", &M::title),
        field("amount", &M::amount),
        field("percentage", &M::percentage),
    };
    return list;
}

const FieldList<TaxIdSummary>& summaryFields() {
    using M = TaxIdSummary;
    static const FieldList<M> list{
        field("taxId", &M::taxId),
        field("taxPercentage", &M::taxPercentage),
        field("taxableAmount", &M::taxableAmount),
        field("taxAmount", &M::taxAmount),
    };
    return list;
}

// `taxIdSummary` and `taxLines` are plain lists, so "none" is simply an empty list. The sale's own
// `itemLines` differs: it is an optional list, where unset and empty are two states.
const FieldList<TaxData>& taxDataFields() {
    using M = TaxData;
    static const FieldList<M> list{
        field("totalTaxableAmount", &M::totalTaxableAmount),
        field("totalTaxAmount", &M::totalTaxAmount),
        field("taxIdSummary", &M::taxIdSummary),
        field("taxLines", &M::taxLines),
        field("placeOfSupply", &M::placeOfSupply),
        field("stateCode", &M::stateCode),
        field("customerTreatment", &M::customerTreatment),
        field("taxTreatment", &M::taxTreatment),
        field("taxMode", &M::taxMode),
        field("eWayBillNo", &M::eWayBillNo),
    };
    return list;
}

// This `stateCode` is separate from the one in the tax block; setting one does not change the
// other.
const FieldList<ShippingAddress>& shippingFields() {
    using M = ShippingAddress;
    static const FieldList<M> list{
        field("address1", &M::address1),   field("address2", &M::address2), field("city", &M::city),
        field("state", &M::state),         field("country", &M::country),   field("pincode", &M::pincode),
        field("stateCode", &M::stateCode),
    };
    return list;
}

// One list serves two members of a sale, `purchaseOrder` and `deliveryNote`, so a key added here
// applies to both.
const FieldList<PurchaseOrder>& purchaseOrderFields() {
    using M = PurchaseOrder;
    static const FieldList<M> list{
        field("voucherNo", &M::voucherNo),
        field("date", &M::date).localTime(),
        field("note", &M::note),
    };
    return list;
}

const FieldList<ProfitData>& profitFields() {
    using M = ProfitData;
    static const FieldList<M> list{
        field("totalTaxInput", &M::totalTaxInput),       field("totalPurchaseCostInc", &M::totalPurchaseCostInc),
        field("totalGrossProfit", &M::totalGrossProfit), field("taxPayable", &M::taxPayable),
        field("totalNetProfit", &M::totalNetProfit),
    };
    return list;
}

// `date` is a text member, so it has no localTime mark, unlike the QDateTime of a purchase order.
// The key `id` has no underscore, although the sale and its lines use `_id`.
const FieldList<SaleReturnLines>& returnLineFields() {
    using M = SaleReturnLines;
    static const FieldList<M> list{
        field("id", &M::id),     field("amount", &M::amount),   field("voucherNo", &M::voucherNo),
        field("date", &M::date), field("addedBy", &M::addedBy),
    };
    return list;
}

// Several keys sound like ids but hold whole records: `ogSaleId` is another sale and `projectId` a
// project, whereas `jobSheetId` and `draftId` are plain texts. For lists, an optional such as
// `paymentLines` must be tested before it is used, because unset is not the same as empty. `uId`
// is the one field marked readOnly, so treat it as a value that comes from the server.
const FieldList<SaleModel>& saleFields() {
    using M = SaleModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("addedBy", &M::addedBy),
        field("business", &M::business),
        field("order", &M::order),
        field("draftId", &M::draftId),
        field("location", &M::location),
        field("financialYear", &M::financialYear),
        field("customer", &M::customer),
        field("isForOrder", &M::isForOrder),
        field("isSaleReturn", &M::isSaleReturn).required(),
        field("status", &M::status).required(),
        field("isQuotation", &M::isQuotation).required(),
        field("paymentStatus", &M::paymentStatus).required(),
        field("isPaid", &M::isPaid).required(),
        field("invoiceNo", &M::invoiceNo),
        field("gstType", &M::gstType),
        field("taxType", &M::taxType),
        field("refNo", &M::refNo),
        field("saleType", &M::saleType).required(),
        field("taxableValue", &M::taxableValue).required(),
        field("taxValue", &M::taxValue).required(),
        field("saleReturnTotal", &M::saleReturnTotal),
        field("jobSheetNo", &M::jobSheetNo),
        field("discount", &M::discount).required(),
        field("finalTotal", &M::finalTotal).required(),
        field("subTotal", &M::subTotal),
        field("dueAmount", &M::dueAmount).required(),
        field("roundOffAmount", &M::roundOffAmount).required(),
        field("freightCharges", &M::freightCharges),
        field("staffNote", &M::staffNote),
        // Read as well as written: a sale saved again keeps the amount paid that came with it.
        field("amoundPaid", &M::amoundPaid),
        field("itemLines", &M::itemLines),
        field("paymentLines", &M::paymentLines),
        field("createdAt", &M::createdAt).localTime(),
        field("updatedAt", &M::updatedAt).localTime(),
        field("saleDate", &M::saleDate).required().localTime(),
        field("ogSaleId", &M::ogSaleId),
        field("dayRegister", &M::dayRegister),
        field("jobSheetId", &M::jobSheetId),
        field("isForRepair", &M::isForRepair),
        field("staff", &M::staff),
        field("isForProject", &M::isForProject),
        field("projectId", &M::projectId),
        field("taxData", &M::taxData),
        field("shippingAddress", &M::shippingAddress),
        field("voucherSeries", &M::voucherSeries),
        field("saleReturnLines", &M::saleReturnLines),
        field("purchaseOrder", &M::purchaseOrder),
        field("deliveryNote", &M::deliveryNote),
        field("profitData", &M::profitData),
        field("jobSheetData", &M::jobSheetData),
        field("uId", &M::uId).readOnly(),
    };
    return list;
}

}  // namespace

// The field functions are local to this source file, so these lines must stay in it and below
// them. A type and its function must agree, since each list is typed by its record.
KEMORA_RECORD_IMPL(ItemLine, lineFields)
KEMORA_RECORD_IMPL(TaxLine, taxLineFields)
KEMORA_RECORD_IMPL(TaxIdSummary, summaryFields)
KEMORA_RECORD_IMPL(TaxData, taxDataFields)
KEMORA_RECORD_IMPL(ShippingAddress, shippingFields)
KEMORA_RECORD_IMPL(PurchaseOrder, purchaseOrderFields)
KEMORA_RECORD_IMPL(ProfitData, profitFields)
KEMORA_RECORD_IMPL(SaleReturnLines, returnLineFields)
KEMORA_RECORD_IMPL(SaleModel, saleFields)

QList<SaleModel> saleModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<SaleModel>(text, context);
}
// Reads a text that holds one sale, where saleModelsFromJson reads a list of them; both go by the
// same field list.
SaleModel saleModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromJsonText<SaleModel>(text, context);
}
// The way back from a sale to text. The field list serves this direction as well, so a key changed
// in saleFields changes what is written as well as what is read.
QByteArray saleModelToJson(const SaleModel& sale) {
    return recordToJsonText(sale);
}

// Returns a copy, so changing the result leaves the sale as it was. The caller need not test for a
// missing block, but the members of an empty one are unset, and each optional figure still needs a
// default.
TaxData taxDataOrEmpty(const SaleModel& sale) {
    // The test comes before the dereference because a sale may have no tax block at all; TaxData()
    // then gives unset values and empty lists.
    return sale.taxData ? *sale.taxData : TaxData();
}

}  // namespace kemora::sale_model
