/*
 * Turns what the till shows into the sale record to be saved. Lines are added first, each with its
 * tax input, and running totals are kept unrounded; `build` then rounds the totals, fills the
 * record and derives the tax block from the same lines. It is const and leaves the collected lines
 * as they are, so the inputs alone decide between a draft, a new sale and an edited one.
 */
#include "app/modules/sales/kit/controllers/till_sale_builder.h"

#include "app/data/models/money.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/session/session_state.h"

#include <algorithm>

namespace kemora::sales_kit {

TillOpening tillOpening() {
    TillOpening opening;
    const SessionState* s = SessionState::current();
    const DayRegisterModel day = s ? s->dayRegister.value() : DayRegisterModel{};
    // A day register without an id, or with an empty one, counts as none, and the same holds when
    // there is no session.
    if (day.id && !day.id->isEmpty()) opening.dayRegister = day;
    if (const auto series = documents_kit::getVoucherSeriesHelper(QStringLiteral("Sale Voucher")))
        opening.voucherSeriesId = series->id.value_or(QString());
    return opening;
}

// Places outside 0 to 9 are held to the nearer bound: -1 becomes 0 and 12 becomes 9.
TillSaleBuilder::TillSaleBuilder(int places) : m_places(std::clamp(places, 0, 9)) {}

sale_pricing::TaxInputLine TillSaleBuilder::wholeLine(const std::optional<QString>& taxId, double ratePercent,
                                                      double subTotal, double itemTax) {
    sale_pricing::TaxInputLine in;
    in.taxId = taxId;
    in.ratePercent = ratePercent;
    // Whole-line figures: the block adds up exactly what the till shows.
    in.quantity = 1;
    // Example: a line of 3 units with sub total 118 and tax 18 goes in as quantity 1, 118 with tax
    // and 100 without. Dividing by 3 and multiplying back could lose a fraction.
    in.unitPriceIncTax = subTotal;
    in.unitPriceExcTax = subTotal - itemTax;
    in.itemTax = itemTax;
    return in;
}

void TillSaleBuilder::addLine(const sale_model::ItemLine& line, const sale_pricing::TaxInputLine& tax) {
    m_lines << line;
    m_taxLines << tax;
    // The sum is price times quantity, so inputs given per unit add up correctly as well as those
    // from `wholeLine`.
    m_linesTotal += tax.unitPriceIncTax * tax.quantity;
    m_taxTotal += tax.itemTax;
}

double TillSaleBuilder::round(double v) const {
    return money::rounded(v, m_places);
}

SaleModel TillSaleBuilder::build(const TillSaleInputs& in) const {
    // An empty record stands in when no sale was opened, so the reads of `opened` below need no
    // null check.
    static const SaleModel none;
    const SaleModel& opened = in.opened ? *in.opened : none;
    const double linesTotal = round(m_linesTotal);
    const double taxTotal = round(m_taxTotal);
    SaleModel sale;
    // A draft never takes the opened sale's id, even while editing.
    if (in.editing && !in.isDraft) sale.id = opened.id;
    sale.status = in.isDraft ? QStringLiteral("draft") : QStringLiteral("final");
    sale.saleType = QStringLiteral("Sales");
    sale.paymentStatus = QStringLiteral("due");
    sale.isPaid = false;
    sale.isQuotation = false;
    sale.isSaleReturn = false;
    sale.saleDate = in.saleDate;
    if (const SessionState* s = SessionState::current()) {
        const BusinessModel business = s->business.value();
        sale.business = business.id;
        if (business.financialYear) sale.financialYear = business.financialYear->id;
    }
    sale.location = in.location;
    sale.customer = in.customer;
    sale.gstType = in.treatment;
    if (in.staff) sale.staff = *in.staff;
    sale.staffNote = in.staffNote;
    if (in.freightCharges) sale.freightCharges = *in.freightCharges;
    sale.discount = in.discount;
    // The figures shown: the sub total of the lines, then the grand total the screen shows, so a
    // payment of the shown total pays it exactly.
    sale.subTotal = linesTotal;
    sale.finalTotal = round(linesTotal - in.discount + in.freightCharges.value_or(0));
    sale.taxValue = taxTotal;
    sale.taxableValue = round(linesTotal - taxTotal);
    sale.dueAmount = 0;
    sale.roundOffAmount = 0;
    sale.amoundPaid = in.isDraft ? 0 : in.amountPaid;
    sale.itemLines = m_lines;
    // Payments, invoice number or series, draft link, order and day register go only into a final
    // sale.
    if (!in.isDraft) {
        QList<TransactionModel> payments = in.payments;
        for (TransactionModel& p : payments)
            if (p.from) p.from->id = in.customer.id;
        sale.paymentLines = payments;
        // A sale carries either its given number or the series, never both from here.
        if (!in.invoiceNo.isEmpty())
            sale.invoiceNo = in.invoiceNo;
        else
            sale.voucherSeries = in.voucherSeries;
        if (in.draftId) sale.draftId = in.draftId;
        if (in.order) sale.order = *in.order;
        if (opened.dayRegister) sale.dayRegister = *opened.dayRegister;
    }
    sale_pricing::TaxBlockFields fields;
    // Borrowed from the opened sale, which must stay alive until `buildTaxData` has returned.
    fields.previous = opened.taxData ? opened.taxData.get() : nullptr;
    // The tax block gets the lines' total before discount and freight, not the final total.
    fields.documentTotal = linesTotal;
    fields.placeOfSupply = in.placeOfSupply;
    fields.stateCode = in.stateCode;
    fields.eWayBillNo = in.eWayBillNo;
    fields.places = m_places;
    sale_model::TaxData tax = sale_pricing::buildTaxData(m_taxLines, in.treatment, fields);
    // A taxed sale has its block totals rounded like the rest and keeps its supply details; an
    // untaxed one keeps those details only if the inputs ask for it.
    if (sale_pricing::isTaxedTreatment(in.treatment)) {
        tax.totalTaxAmount = round(tax.totalTaxAmount.value_or(0));
        tax.totalTaxableAmount = round(tax.totalTaxableAmount.value_or(0));
    } else if (!in.supplyPlaceWhenUntaxed) {
        tax.placeOfSupply.reset();
        tax.stateCode.reset();
        tax.eWayBillNo.reset();
    }
    sale.taxData = tax;
    sale.shippingAddress = in.shipping;
    if (in.purchaseOrder) sale.purchaseOrder = *in.purchaseOrder;
    if (in.deliveryNote) sale.deliveryNote = *in.deliveryNote;
    ProjectModel project;
    project.id = in.projectId;
    project.isActive = true;
    sale.projectId = project;
    // The repair marks and job sheet are carried over from the opened sale, for drafts too, so
    // saving it again does not drop them.
    sale.isForRepair = opened.isForRepair;
    sale.jobSheetId = opened.jobSheetId;
    sale.jobSheetNo = opened.jobSheetNo;
    return sale;
}

}  // namespace kemora::sales_kit
