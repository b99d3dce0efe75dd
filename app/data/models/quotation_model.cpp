#include "app/data/models/quotation_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::quotation_model {

namespace {

const FieldList<ItemLine>& lineFields() {
    using M = ItemLine;
    // The spelling of each key counts, down to the capital in "product_Name". The typed name and
    // the tax scheme sit on the line itself, which is what lets a line exist without a catalogue
    // product.
    static const FieldList<M> list{
        field("isHidden", &M::isHidden),
        field("product", &M::product),
        field("variation_id", &M::variationId),
        field("quantity", &M::quantity),
        field("unit_price_before_discount", &M::unitPriceBeforeDiscount),
        field("unit_price", &M::unitPrice),
        field("unit_purchase_price", &M::unitPurchasePrice),
        field("unitMrp", &M::unitMrp),
        field("line_discount_type", &M::lineDiscountType),
        field("line_discount_amount", &M::lineDiscountAmount),
        field("unit_price_inc_tax", &M::unitPriceIncTax),
        field("unit_price_exc_tax", &M::unitPriceExcTax),
        field("item_tax", &M::itemTax),
        field("sell_line_note", &M::sellLineNote),
        field("product_Name", &M::productName),
        field("_id", &M::id),
        field("taxScheme", &M::taxScheme),
    };
    return list;
}

const FieldList<QuotationModel>& quotationFields() {
    using M = QuotationModel;
    // The quotation's date and due amount are the two required fields. Here createdAt and
    // updatedAt are marked localTime along with the date, so all three are treated alike.
    static const FieldList<M> list{
        field("_id", &M::id),
        field("addedBy", &M::addedBy),
        field("business", &M::business),
        field("order", &M::order),
        field("location", &M::location),
        field("customer", &M::customer),
        field("isForOrder", &M::isForOrder),
        field("status", &M::status),
        field("voucherNo", &M::voucherNo),
        field("gstType", &M::gstType),
        field("taxType", &M::taxType),
        field("refNo", &M::refNo),
        field("taxableValue", &M::taxableValue),
        field("taxValue", &M::taxValue),
        field("saleReturnTotal", &M::saleReturnTotal),
        field("discount", &M::discount),
        field("finalTotal", &M::finalTotal),
        field("subTotal", &M::subTotal),
        field("dueAmount", &M::dueAmount).required(),
        field("roundOffAmount", &M::roundOffAmount),
        field("staffNote", &M::staffNote),
        field("itemLines", &M::itemLines),
        field("createdAt", &M::createdAt).localTime(),
        field("updatedAt", &M::updatedAt).localTime(),
        field("date", &M::date).required().localTime(),
        field("dayRegister", &M::dayRegister),
        field("jobSheetId", &M::jobSheetId),
        field("isForRepair", &M::isForRepair),
        field("staff", &M::staff),
        field("isForProject", &M::isForProject),
        field("projectId", &M::projectId),
        field("taxData", &M::taxData),
        field("shippingAddress", &M::shippingAddress),
        field("voucherSeries", &M::voucherSeries),
        field("jobSheetNo", &M::jobSheetNo),
        field("jobSheetData", &M::jobSheetData),
        field("uId", &M::uId).readOnly(),
    };
    return list;
}

// Builds the sale line for one quotation line. The line's own id and its purchase price are not
// carried over.
sale_model::ItemLine toSaleLine(const ItemLine& q) {
    sale_model::ItemLine s;
    // Absent figures print as 0; the price before discount is not the quotation's to show.
    s.product = q.product;
    s.variationId = q.variationId;
    // From here on a present figure is kept and an absent one becomes 0, so a quantity of 2
    // without an item tax gives 2 and 0.
    s.quantity = q.quantity.value_or(0.0);
    s.unitPriceBeforeDiscount = 0.0;
    s.unitPrice = q.unitPrice.value_or(0.0);
    s.unitMrp = q.unitMrp.value_or(0.0);
    // A line that names no discount type counts as "fixed", which with the default amount of 0
    // means no discount.
    s.lineDiscountType = q.lineDiscountType.value_or(QStringLiteral("fixed"));
    s.lineDiscountAmount = q.lineDiscountAmount.value_or(0.0);
    s.unitPriceIncTax = q.unitPriceIncTax.value_or(0.0);
    s.unitPriceExcTax = q.unitPriceExcTax.value_or(0.0);
    s.itemTax = q.itemTax.value_or(0.0);
    s.sellLineNote = q.sellLineNote.value_or(QString());
    // The printed name is the name typed on the quotation.
    ProductModel& product = s.product.emplace();
    // The typed name goes in for catalogue products too, so a name changed on the quotation is the
    // one printed; an empty one becomes "Item".
    product.name = printedLineName(q);
    // This is the test of isOutsideCatalogue: no product, or one without an id. Such a line has no
    // stock code, unit or tax scheme from the catalogue, so it gets "-" and "Nos", and the tax
    // scheme kept on the line.
    if (!q.product || !q.product->id) {
        product.sku = QStringLiteral("-");
        UnitModel& unit = product.unit.emplace();
        unit.name = QStringLiteral("Nos");
        unit.shortName = QStringLiteral("Nos");
        product.taxScheme = q.taxScheme;
    }
    return s;
}

}  // namespace

KEMORA_RECORD_IMPL(ItemLine, lineFields)
KEMORA_RECORD_IMPL(QuotationModel, quotationFields)

QList<QuotationModel> quotationModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<QuotationModel>(text, context);
}
QByteArray quotationModelToJson(const QuotationModel& quotation) {
    return recordToJsonText(quotation);
}

// An absent name and an empty one are treated alike, but a name of spaces alone is not empty and
// is returned as it stands.
QString printedLineName(const ItemLine& line) {
    const QString name = line.productName.value_or(QString());
    return name.isEmpty() ? QStringLiteral("Item") : name;
}

// The id decides, not the presence of a product: a product object without an id still counts as
// outside the catalogue.
bool isOutsideCatalogue(const ItemLine& line) {
    return !line.product || !line.product->id;
}

// Optional values copied directly stay absent when the quotation lacks them, while those with
// value_or(0.0) always hold a number. A subtotal can therefore be missing where the final total
// reads 0.
sale_model::SaleModel saleForPrinting(const QuotationModel& q) {
    sale_model::SaleModel sale;
    sale.id = q.id;
    sale.addedBy = q.addedBy;
    sale.business = q.business;
    sale.order = q.order;
    sale.location = q.location;
    sale.customer = q.customer;
    sale.isForOrder = q.isForOrder;
    sale.isSaleReturn = false;
    sale.status = QStringLiteral("final");
    // This flag and the sale type "Quotation" further down mark the record as a quotation,
    // although its status and payment status are those of a final, unpaid sale.
    sale.isQuotation = true;
    sale.paymentStatus = QStringLiteral("due");
    sale.isPaid = false;
    // The quotation's voucher number takes the place of the invoice number, just as its date
    // becomes the sale date below.
    sale.invoiceNo = q.voucherNo;
    sale.gstType = q.gstType;
    sale.taxType = q.taxType;
    sale.refNo = q.refNo;
    sale.saleType = QStringLiteral("Quotation");
    sale.taxableValue = q.taxableValue.value_or(0.0);
    sale.taxValue = q.taxValue.value_or(0.0);
    sale.saleReturnTotal = q.saleReturnTotal;
    sale.jobSheetNo = q.jobSheetNo;
    sale.discount = q.discount.value_or(0.0);
    sale.finalTotal = q.finalTotal.value_or(0.0);
    sale.subTotal = q.subTotal;
    // The amounts due and paid are fixed at 0 and not taken from the quotation, so a due amount
    // stored there does not reach the print. The payment list is likewise present but empty.
    sale.dueAmount = 0.0;
    sale.amoundPaid = 0.0;
    sale.freightCharges = 0.0;
    sale.paymentLines = QList<TransactionModel>{};
    sale.roundOffAmount = q.roundOffAmount.value_or(0.0);
    sale.staffNote = q.staffNote;
    // A quotation without a line list leaves the sale without one, while an empty list stays an
    // empty list. Lines keep their order.
    if (q.itemLines) {
        QList<sale_model::ItemLine> lines;
        for (const ItemLine& line : *q.itemLines) lines.append(toSaleLine(line));
        sale.itemLines = std::move(lines);
    }
    sale.createdAt = q.createdAt;
    sale.updatedAt = q.updatedAt;
    sale.saleDate = q.date;
    sale.dayRegister = q.dayRegister;
    sale.jobSheetId = q.jobSheetId;
    sale.isForRepair = q.isForRepair;
    sale.staff = q.staff;
    sale.isForProject = q.isForProject;
    sale.projectId = q.projectId;
    sale.taxData = q.taxData;
    sale.shippingAddress = q.shippingAddress;
    sale.voucherSeries = q.voucherSeries;
    sale.jobSheetData = q.jobSheetData;
    sale.uId = q.uId;
    return sale;
}

}  // namespace kemora::quotation_model
