// The placeholder tables of every document kind, for both template engines. The two generations share
// most keys; where their vocabularies differ (number forms, dates, extra keys) the generation says which.
// Each table is handed to `substitute` (template_values_core.h); the engines' getters are thin wrappers.
#pragma once

#include "app/templates/template_values_core.h"

#include <QSet>
#include <optional>

namespace kemora::templates::template_values {

enum class Generation { First, Second };

// The table of the document that a template of type `type` fills from: "Invoice" and "InvoicePos" (a
// sale, with `printType`), "JobSheet", "Barcode", "PurchaseVoucher", "Voucher", "KOT" and "KotPos", and in
// the second generation "JobSheetLabel" (the label's job sheet). None for any other type, or for a
// document not of the type's kind.
std::optional<ValueTable> documentValues(const QString& type, const TemplateDocument& document,
                                         const TemplateSession& session, const QString& printType,
                                         Generation generation);

// Invoices and POS receipts. `printType` is the copy label of the print request ("Duplicate").
ValueTable invoiceValues(const sale_model::SaleModel& sale, const TemplateSession& session, const QString& printType,
                         Generation generation);
ValueTable purchaseValues(const purchase_model::PurchaseModel& purchase, const TemplateSession& session,
                          Generation generation);
ValueTable voucherValues(const voucher_model::VoucherModel& voucher, const TemplateSession& session,
                         Generation generation);
// Kitchen tickets read the same in both generations.
ValueTable kotValues(const order_model::KotModel& kot, const TemplateSession& session);
ValueTable jobSheetValues(const job_sheet_model::JobSheetModel& jobSheet, const TemplateSession& session,
                          Generation generation);
// Barcode labels read the same in both generations.
ValueTable barcodeValues(const barcode_item_model::BarcodeItemModel& item, const TemplateSession& session);

// The cells of one invoice item line. `serial` is the row's number ("$sNo"); `secondName` puts the product's
// second name under "$itemName" (first generation only).
ValueTable saleCellValues(const sale_model::SaleModel& sale, const sale_model::ItemLine& line, qint64 serial,
                          Generation generation, bool secondName = false);
// The same cells one at a time, for a receipt that prints a few of them on every line: `value(i)` is
// the value saleCellValues gives to `keys().keys()[i]`. Holds the sale's line by reference.
class SaleCells {
public:
    SaleCells(const sale_model::SaleModel& sale, const sale_model::ItemLine& line, qint64 serial, Generation generation,
              bool secondName = false);
    static const ValueKeys& keys();
    QString value(qsizetype key) const;

private:
    const sale_model::ItemLine* m_line;
    qint64 m_serial;
    bool m_first;
    bool m_secondName;
    QString m_gstType;
    bool m_hasGstType = false;
    double m_rate = 0.0;
};
// The footer cells of the invoice item table: the grand totals on the last page, else the totals of the
// page's own lines. Every amount column totals what its cells show; the discount adds the bill discount
// on the last page. `taxSummary` puts the final total under "$totalAmount_exc".
ValueTable saleTotalValues(const sale_model::SaleModel& sale, bool isLastPage, qint64 pageNo, qint64 perPage,
                           bool taxSummary, Generation generation);

// ---- keys no document kind leaves on paper ---------------------------------------------------------------
// Every key of the lists of the document kinds: their node texts, table cells and footers, both generations.
const QSet<QString>& everyDocumentKey();
// The keys of the lists of the kind that a template of `type` prints ("Invoice" and "InvoicePos" a sale,
// "PurchaseVoucher", "Voucher", "KOT" and "KotPos", "JobSheet" and "JobSheetLabel", "Barcode"); empty
// for any other type.
const QSet<QString>& documentKindKeys(const QString& type);
// `text` filled from `values`, the table of one document of the kind of `type`, in one pass: at each "$"
// the longest key that stands there, of `values` or of any kind's list, is replaced; a key that `values`
// does not fill prints empty, and one that no list of the kind holds (a voucher's template asking for
// "$supplierName") is logged, once for the kind and key. A "$" that starts no key stays as written ("$5").
QString fillDocumentText(const QString& text, const ValueTable& values, const QString& type);

// The amount the customer saved: the line discounts (per unit × quantity) plus the bill discount, never below 0.
double savedAmount(const sale_model::SaleModel& sale);
// The line discounts (per unit × quantity) plus the bill discount, as it stands.
double totalDiscount(const sale_model::SaleModel& sale);

}  // namespace kemora::templates::template_values
