/*
 * Fills the text of first-generation template nodes. The functions that return filled text build a
 * value table for one document or row, mostly through the template_values helpers, and hand it to
 * fillDocumentText with a document type name. getValue picks the table by a type given as text,
 * while the typed functions take the model directly. The table functions fill one cell per call,
 * and nothing is kept between calls.
 */
#include "app/templates/first_generation/template_values.h"

#include "app/data/models/barcode_item_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/voucher_model.h"
#include "app/templates/template_document_values.h"

namespace kemora::templates::first_generation {

using namespace templates::template_values;

// The caller's own type goes on to fillDocumentText, so "InvoicePos" is filled under that name
// here, whereas getInvoiceValue fills as "Invoice".
QString getValue(const QString& text, const QString& type, const TemplateDocument& document,
                 const TemplateSession& session, const QString& printType) {
    const std::optional<ValueTable> values = documentValues(type, document, session, printType, Generation::First);
    // Without a value table the whole text is dropped, so unreplaced placeholders never reach the
    // page.
    return values ? fillDocumentText(text, *values, type) : QString();
}

QString getInvoiceValue(const QString& text, const sale_model::SaleModel& sale, const TemplateSession& session,
                        const QString& printType) {
    return fillDocumentText(text, invoiceValues(sale, session, printType, Generation::First),
                            QStringLiteral("Invoice"));
}

QString getPurchaseValue(const QString& text, const purchase_model::PurchaseModel& purchase,
                         const TemplateSession& session) {
    return fillDocumentText(text, purchaseValues(purchase, session, Generation::First),
                            QStringLiteral("PurchaseVoucher"));
}

QString getVoucherValue(const QString& text, const voucher_model::VoucherModel& voucher,
                        const TemplateSession& session) {
    return fillDocumentText(text, voucherValues(voucher, session, Generation::First), QStringLiteral("Voucher"));
}

QString getKOTValue(const QString& text, const order_model::KotModel& kot, const TemplateSession& session) {
    return fillDocumentText(text, kotValues(kot, session), QStringLiteral("KOT"));
}

QString getJobSheetValue(const QString& text, const job_sheet_model::JobSheetModel& jobSheet,
                         const TemplateSession& session) {
    return fillDocumentText(text, jobSheetValues(jobSheet, session, Generation::First), QStringLiteral("JobSheet"));
}

QString getBarcodeValue(const QString& text, const barcode_item_model::BarcodeItemModel& item,
                        const TemplateSession& session) {
    return fillDocumentText(text, barcodeValues(item, session), QStringLiteral("Barcode"));
}

// Reads the title from the invoice table of a temporary sale that carries just the return flag and
// the tax data, so the wording comes from the same builder as a printed invoice. A null taxData
// leaves the sale's default in place.
QString getInvoiceTitle(bool isSaleReturn, const sale_model::TaxData* taxData) {
    sale_model::SaleModel sale;
    sale.isSaleReturn = isSaleReturn;
    if (taxData) sale.taxData = *taxData;
    return invoiceValues(sale, {}, {}, Generation::First).value(QStringLiteral("$invoiceTitle"));
}

double getTotalSavedValueForInvoice(const sale_model::SaleModel& sale) {
    return savedAmount(sale);
}

QString getTableValue(const QString& text, const sale_model::SaleModel& sale, qsizetype rowIndex,
                      const QList<sale_model::ItemLine>& lines, qint64 pageNo, qint64 perPageCount,
                      bool isArabicValue) {
    // A row outside the list gives an empty cell; without this check lines.at would be called out
    // of bounds.
    if (rowIndex < 0 || rowIndex >= lines.size()) return {};
    // The serial number treats pageNo as zero-based: page 2 with 10 lines per page and rowIndex 3
    // gives 2 * 10 + 3 + 1 = 24. With the default zeros it is simply rowIndex + 1.
    return fillDocumentText(text,
                            saleCellValues(sale, lines.at(rowIndex), pageNo * perPageCount + rowIndex + 1,
                                           Generation::First, isArabicValue),
                            QStringLiteral("Invoice"));
}

QString getKotTableValue(const QString& text, qsizetype rowIndex, const QList<order_model::OrderItem>& items) {
    if (rowIndex < 0 || rowIndex >= items.size()) return {};
    const order_model::OrderItem& item = items.at(rowIndex);
    // A missing quantity leaves its cell blank, which keeps it apart from a real zero.
    return fillDocumentText(text,
                            {
                                {QStringLiteral("$sNo"), QString::number(rowIndex + 1)},
                                {QStringLiteral("$itemName"), textOf(item.name)},
                                {QStringLiteral("$qty"), item.quantity ? shortestNumber(*item.quantity) : QString()},
                            },
                            QStringLiteral("KOT"));
}

QString getTotalValue(const QString& text, const sale_model::SaleModel& sale, bool isLastPage, qint64 pageNo,
                      qint64 perPage, bool taxSummary) {
    return fillDocumentText(text, saleTotalValues(sale, isLastPage, pageNo, perPage, taxSummary, Generation::First),
                            QStringLiteral("Invoice"));
}

QString getVoucherTableValue(const QString& text, const voucher_model::VoucherModel& voucher, qsizetype rowIndex,
                             const QList<transaction_model::TransactionModel>& lines, bool isJournal) {
    // Only this branch reads a line by index; the closing row ignores rowIndex and is filled even
    // when lines is empty.
    if (isJournal) {
        if (rowIndex < 0 || rowIndex >= lines.size()) return {};
        return fillDocumentText(text, voucherLineValues(voucher, lines.at(rowIndex), rowIndex + 1),
                                QStringLiteral("Voucher"));
    }
    // The closing row: the whole voucher paid out of (or into) cash or the bank.
    const QString total = voucher.finalTotal ? fixed2(*voucher.finalTotal) : QString();
    // The total lands on one side: a receipt of 500 puts "500.00" under "$debitAmount" and leaves
    // "$creditAmount" blank, a payment does the reverse. The narration is taken from the first
    // line, if there is one.
    return fillDocumentText(
        text,
        {
            {QStringLiteral("$sNo"), QStringLiteral("1")},
            {QStringLiteral("$payee"), payeeAccount(voucher)},
            {QStringLiteral("$debitAmount"), isVoucherType(voucher.type, "receipt") ? total : QString()},
            {QStringLiteral("$creditAmount"), isVoucherType(voucher.type, "payment") ? total : QString()},
            {QStringLiteral("$narration"), lines.isEmpty() ? QString() : textOf(lines.first().narration)},
        },
        QStringLiteral("Voucher"));
}

// voucherLineSide answers false for debit and true for credit, so this and isTypeCredit cannot
// both hold for the same answer.
bool isTypeDebit(const transaction_model::TransactionModel& line, const QString& voucherType) {
    return voucherLineSide(line, voucherType) == false;
}

bool isTypeCredit(const transaction_model::TransactionModel& line, const QString& voucherType) {
    return voucherLineSide(line, voucherType) == true;
}

}  // namespace kemora::templates::first_generation
