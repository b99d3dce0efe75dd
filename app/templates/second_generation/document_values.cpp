/*
 * Fills the placeholders of second-generation templates from one document. Each function gathers a
 * table of values for a document, a table row or a footer and hands it to fillDocumentText with
 * the template type; getValue chooses the table by type, and sends custom fields to a lookup by id
 * instead. Invoice and voucher rows take their figures from shared functions, while the purchase
 * rows and footers are calculated here. Nothing is remembered between calls, so cells may be asked
 * for in any order.
 */
#include "app/templates/second_generation/document_values.h"

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/money.h"
#include "app/data/models/order_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/sale_pricing.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/unit_model.h"
#include "app/data/models/voucher_model.h"
#include "app/templates/first_generation/template_values.h"
#include "app/templates/template_document_values.h"

namespace kemora::templates::second_generation {

using namespace templates::template_values;

namespace {

// Accepts a null job sheet, so callers can pass on the result of a failed document cast or an
// unset link without testing it.
QString jobSheetField(const job_sheet_model::JobSheetModel* jobSheet, const QString& fieldId) {
    if (!jobSheet || !jobSheet->dataLines) return {};
    for (const job_sheet_model::DataLine& line : *jobSheet->dataLines) {
        // A match ends the search even if its value is absent: the result is then empty and later
        // lines with the same id are not tried.
        if (line.customFieldId == fieldId) return textOf(line.value);
    }
    return {};
}

}  // namespace

QString getValue(const QString& text, const QString& type, const TemplateDocument& document,
                 const TemplateSession& session, const ValueOptions& options) {
    // For a custom field `text` is the field's id, so this branch has to return before anything
    // treats it as a text with placeholders. The session and the print type play no part in it.
    if (options.valueType == QLatin1String("Custom Field"))
        return getCustomFieldValue(text, type, options.customFieldValueRef, document);
    const std::optional<ValueTable> values =
        documentValues(type, document, session, options.printType, Generation::Second);
    // Without a table the result is empty rather than the raw text, so placeholders don't show up
    // on paper.
    return values ? fillDocumentText(text, *values, type) : QString();
}

QString getInvoiceValue(const QString& text, const sale_model::SaleModel& sale, const TemplateSession& session,
                        const QString& printType) {
    // The caller already holds a sale, so the type is fixed and no dispatch is needed. The same
    // holds for the other functions that take one kind of document.
    return fillDocumentText(text, invoiceValues(sale, session, printType, Generation::Second),
                            QStringLiteral("Invoice"));
}

QString getKOTValue(const QString& text, const order_model::KotModel& kot, const TemplateSession& session) {
    return fillDocumentText(text, kotValues(kot, session), QStringLiteral("KOT"));
}

QString getVoucherValue(const QString& text, const voucher_model::VoucherModel& voucher,
                        const TemplateSession& session) {
    return fillDocumentText(text, voucherValues(voucher, session, Generation::Second), QStringLiteral("Voucher"));
}

QString getJobSheetValue(const QString& text, const job_sheet_model::JobSheetModel& jobSheet,
                         const TemplateSession& session) {
    return fillDocumentText(text, jobSheetValues(jobSheet, session, Generation::Second), QStringLiteral("JobSheet"));
}

QString getPurchaseValue(const QString& text, const purchase_model::PurchaseModel& purchase,
                         const TemplateSession& session) {
    return fillDocumentText(text, purchaseValues(purchase, session, Generation::Second),
                            QStringLiteral("PurchaseVoucher"));
}

QString getCustomFieldValue(const QString& fieldId, const QString& type, const QString& ref,
                            const TemplateDocument& document) {
    // Only a job sheet's own fields ignore `ref`. An invoice with ref "jobSheet" reads the sale's
    // linked sheet; the same invoice with an empty ref falls through to the empty text.
    const bool linked = ref == QLatin1String("jobSheet");
    if (type == QLatin1String("JobSheet"))
        return jobSheetField(documentAs<job_sheet_model::JobSheetModel>(document), fieldId);
    if (type == QLatin1String("Invoice") && linked) {
        const auto* sale = documentAs<sale_model::SaleModel>(document);
        // Both the sale and its linked sheet may be missing; either way a null pointer goes in and
        // an empty text comes out. The pointer is borrowed and used only within this call.
        return jobSheetField(sale ? sale->jobSheetData.get() : nullptr, fieldId);
    }
    if (type == QLatin1String("JobSheetLabel") && linked) {
        const auto* label = documentAs<job_sheet_model::BarcodeJobSheetModel>(document);
        // The label holds its job sheet by value, so only the label itself can be missing here.
        return jobSheetField(label ? &label->jobSheet : nullptr, fieldId);
    }
    return {};
}

}  // namespace kemora::templates::second_generation

namespace kemora::templates::second_generation::table_value_helper {

using namespace templates::template_values;

namespace {

const QList<purchase_model::ItemLine>& purchaseLines(const purchase_model::PurchaseModel& purchase) {
    // Shared empty list, needed because the function returns a reference. When the purchase has
    // lines, the reference is to its own list and lasts no longer than the purchase.
    static const QList<purchase_model::ItemLine> none;
    return purchase.itemLines ? *purchase.itemLines : none;
}

}  // namespace

QString getTableValue(const QString& text, const sale_model::SaleModel& sale, qsizetype rowIndex,
                      const QList<sale_model::ItemLine>& lines, qint64 pageNo, qint64 perPageCount) {
    // The index counts within `lines`, which may be one page's share of the sale. Outside the list
    // the cell is empty, and `at` below is never reached with a bad index.
    if (rowIndex < 0 || rowIndex >= lines.size()) return {};
    // Pages count from zero: row 0 of page 1 with 10 lines a page is number 11. With both page
    // arguments left at 0, the number is simply the row plus one.
    return fillDocumentText(
        text, saleCellValues(sale, lines.at(rowIndex), pageNo * perPageCount + rowIndex + 1, Generation::Second),
        QStringLiteral("Invoice"));
}

QString getTotalValue(const QString& text, const sale_model::SaleModel& sale, bool isLastPage, qint64 pageNo,
                      qint64 perPage, bool showTax) {
    return fillDocumentText(text, saleTotalValues(sale, isLastPage, pageNo, perPage, showTax, Generation::Second),
                            QStringLiteral("Invoice"));
}

QString getPurchaseTableValue(const QString& text, const purchase_model::PurchaseModel& purchase, qsizetype rowIndex,
                              const QList<purchase_model::ItemLine>& lines) {
    if (rowIndex < 0 || rowIndex >= lines.size()) return {};
    const purchase_model::ItemLine& line = lines.at(rowIndex);
    // The tax treatment decides how the tax cells look; when it is empty, the tax amount and
    // percentage print as "-".
    const QString gstType = textOf(purchase.gstType);
    const double rate = lineRate(line);
    const double quantity = line.qty.value_or(0.0);
    // A purchase line's tax is per unit: the row's tax, and its halves, are for the whole quantity.
    const double tax = line.itemTax.value_or(0.0) * quantity;
    const ProductModel* product = line.product.get();
    // Scales amount and rate by the same share. A tax of 9 per unit, 2 units and a rate of 18 give
    // a row tax of 18: half prints as "9(9%)", the whole as "18(18%)".
    const auto taxShare = [&](double share) -> QString {
        return shortestNumber(tax * share) + QLatin1Char('(') + shortestNumber(rate * share) + QLatin1String("%)");
    };
    // This text serves both $sGst and $cGst when the tax is split. For an integrated tax $cGst
    // shows the whole tax instead; for other treatments that don't split, both print "-".
    const QString half = sale_pricing::splitsTaxInHalves(gstType) ? taxShare(0.5) : QStringLiteral("-");
    QStringList subSkus;
    if (line.variations) {
        // A variation without a sub-SKU still adds an empty entry, so "A", none and "B" print as
        // "A,,B".
        for (const ProductVariationModel& variation : *line.variations) subSkus << textOf(variation.subSku);
    }
    const auto amount = [](const std::optional<double>& value) { return fixed2(value.value_or(0.0)); };
    // A purchase is printed at what was paid for it: the line's `unit_price` is the selling price it
    // sets, so the unit price and the line's amount come from its price with tax (the footer under
    // them totals the same figures).
    const purchase_model::LineValue paid = purchase_model::lineValue(line);
    // The fallback applies only when the price with tax is absent: 100 without tax plus 18 tax
    // gives 118. A stored price of 0 is present and is used as it is.
    const double unitPaid =
        line.unitPriceIncTax.value_or(line.unitPriceExcTax.value_or(0.0) + line.itemTax.value_or(0.0));
    // A line without a product, or a product without a unit, leaves the cells that depend on it
    // empty. Amounts have two decimals, while the quantity and the rates use the shortest form.
    return fillDocumentText(
        text,
        {
            {QStringLiteral("$sNo"), QString::number(rowIndex + 1)},
            {QStringLiteral("$sGst"), half},
            {QStringLiteral("$cGst"), sale_pricing::isIntegratedTax(gstType) ? taxShare(1.0) : half},
            {QStringLiteral("$taxAmount"), gstType.isEmpty() ? QStringLiteral("-") : fixed2(tax)},
            {QStringLiteral("$itemName"), product ? textOf(product->name) : QString()},
            {QStringLiteral("$taxPercentage"),
             gstType.isEmpty() ? QStringLiteral("-") : shortestNumber(rate) + QLatin1Char('%')},
            {QStringLiteral("$hsnSac"), product ? textOf(product->taxId) : QString()},
            {QStringLiteral("$itemSubSku"), subSkus.join(QLatin1Char(','))},
            {QStringLiteral("$itemSku"), product ? textOf(product->sku) : QString()},
            {QStringLiteral("$quantity"), shortestNumber(quantity)},
            {QStringLiteral("$unitPrice_exc"), amount(line.unitPriceExcTax)},
            {QStringLiteral("$unitPrice"), fixed2(unitPaid)},
            {QStringLiteral("$unitShortName"), product && product->unit ? textOf(product->unit->shortName) : QString()},
            {QStringLiteral("$unitMrp"), amount(line.unitMrp)},
            {QStringLiteral("$totalAmount_exc"), fixed2(quantity * line.unitPriceExcTax.value_or(0.0))},
            {QStringLiteral("$totalAmount"), fixed2(paid.total)},
        },
        QStringLiteral("PurchaseVoucher"));
}

QString getTotalValuePurchase(const QString& text, const purchase_model::PurchaseModel& purchase, bool isLastPage,
                              qint64 pageNo, qint64 perPage) {
    // The last page totals the whole purchase and not just its own lines. With 25 lines and 10 a
    // page, the first footer covers 10 lines and the last covers all 25.
    const QList<purchase_model::ItemLine> lines =
        isLastPage ? purchaseLines(purchase) : pageLines(purchaseLines(purchase), pageNo, perPage);
    double quantity = 0.0, amountExc = 0.0, amountInc = 0.0, mrp = 0.0, tax = 0.0;
    for (const purchase_model::ItemLine& line : lines) {
        // Prices and tax are stored per unit, so they are weighted by the quantity; a line without
        // a quantity adds nothing to those sums.
        const double q = line.qty.value_or(0.0);
        quantity += q;
        amountExc += q * line.unitPriceExcTax.value_or(0.0);
        amountInc += q * line.unitPriceIncTax.value_or(0.0);
        mrp += line.unitMrp.value_or(0.0);
        tax += q * line.itemTax.value_or(0.0);
    }
    const sale_model::TaxData* block = purchase.taxData.get();
    // On the last page the tax stored with the purchase replaces the sum just made, so the footer
    // agrees with the document's own total. Without a tax block it becomes 0, not the sum of the
    // lines.
    if (isLastPage) tax = block ? block->totalTaxAmount.value_or(0.0) : 0.0;
    // The treatment is read from the tax block here, while the rows read the purchase's gstType.
    // Without a block the tax is not split: $cGst takes all of it and $sGst shows 0.00.
    const bool halves = block && sale_pricing::splitsTaxInHalves(textOf(block->taxTreatment));
    const double finalTotal = purchase.finalTotal.value_or(0.0);
    // Both halves come from the same rounded split, first to $cGst and second to $sGst: a tax of
    // 18 gives 9.00 and 9.00. Columns that have no total are listed with an empty text, so their
    // placeholders are blanked. The stored final total fills both total cells on the last page;
    // earlier pages show their own sums.
    return fillDocumentText(
        text,
        {
            {QStringLiteral("$sNo"), QString()},
            {QStringLiteral("$itemName"),
             isLastPage ? QStringLiteral("Total") : QStringLiteral("Page %1 Total").arg(pageNo + 1)},
            {QStringLiteral("$hsnSac"), QString()},
            {QStringLiteral("$itemSubSku"), QString()},
            {QStringLiteral("$itemSku"), QString()},
            {QStringLiteral("$quantity"), fixed2(quantity)},
            {QStringLiteral("$unitPrice_exc"), fixed2(amountExc)},
            {QStringLiteral("$unitPrice"), fixed2(amountInc)},
            {QStringLiteral("$unitShortName"), QString()},
            {QStringLiteral("$unitMrp"), fixed2(mrp)},
            {QStringLiteral("$totalAmount_exc"), fixed2(isLastPage ? finalTotal : amountExc)},
            {QStringLiteral("$totalAmount"), fixed2(isLastPage ? finalTotal : amountInc)},
            {QStringLiteral("$taxableValue"), fixed2(isLastPage ? purchase.taxableValue.value_or(0.0) : amountExc)},
            {QStringLiteral("$taxAmount"), fixed2(tax)},
            {QStringLiteral("$sGst"), fixed2(halves ? money::halves(tax, money::kDocumentPlaces).second : 0.0)},
            {QStringLiteral("$cGst"), fixed2(halves ? money::halves(tax, money::kDocumentPlaces).first : tax)},
            {QStringLiteral("$taxPercentage"), QString()},
        },
        QStringLiteral("PurchaseVoucher"));
}

QString getVoucherTableValue(const QString& text, const voucher_model::VoucherModel& voucher, qsizetype rowIndex,
                             const QList<transaction_model::TransactionModel>& lines, qint64 pageNo, qint64 perPage) {
    if (rowIndex < 0 || rowIndex >= lines.size()) return {};
    // The number runs on across pages: row 3 on page 2 with 15 lines a page is 2 * 15 + 3 + 1 =
    // 34.
    return fillDocumentText(text, voucherLineValues(voucher, lines.at(rowIndex), pageNo * perPage + rowIndex + 1),
                            QStringLiteral("Voucher"));
}

}  // namespace kemora::templates::second_generation::table_value_helper
