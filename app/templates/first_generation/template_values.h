// The values of the first-generation templates: the text of every placeholder node, table cell and
// table footer, filled from one document and the session (see docs/template_values.md). The page
// builders, receipts and previews only ask these; they never read a record themselves.
#pragma once

#include "app/templates/template_values_core.h"

#include <QList>

namespace kemora {

namespace sale_model {
struct TaxData;
}
namespace order_model {
struct OrderItem;
}

// Reopened by the engine's page builders (a namespace, so each file adds its own operations).
namespace templates::first_generation {

using templates::template_values::TemplateDocument;
using templates::template_values::TemplateSession;

// The text with the placeholders of the template's document type replaced: "Invoice" and "InvoicePos"
// (a sale, with `printType`), "JobSheet", "Barcode", "PurchaseVoucher", "Voucher", "KOT" and "KotPos".
// Any other type, or a document that is not of the type's kind, gives the empty text.
QString getValue(const QString& text, const QString& type, const TemplateDocument& document,
                 const TemplateSession& session, const QString& printType = {});

QString getInvoiceValue(const QString& text, const sale_model::SaleModel& sale, const TemplateSession& session,
                        const QString& printType = {});
QString getPurchaseValue(const QString& text, const purchase_model::PurchaseModel& purchase,
                         const TemplateSession& session);
QString getVoucherValue(const QString& text, const voucher_model::VoucherModel& voucher,
                        const TemplateSession& session);
QString getKOTValue(const QString& text, const order_model::KotModel& kot, const TemplateSession& session);
QString getJobSheetValue(const QString& text, const job_sheet_model::JobSheetModel& jobSheet,
                         const TemplateSession& session);
// Also the second generation's label values.
QString getBarcodeValue(const QString& text, const barcode_item_model::BarcodeItemModel& item,
                        const TemplateSession& session);

// "Tax Invoice (<customer treatment>)", "Invoice", "Revised Tax Invoice (...)" or "Revised Invoice".
QString getInvoiceTitle(bool isSaleReturn, const sale_model::TaxData* taxData);
// The line discounts (per unit × quantity) plus the bill discount; 0 when that is negative.
double getTotalSavedValueForInvoice(const sale_model::SaleModel& sale);

// One cell of an invoice item row: `rowIndex` picks the line of `lines` (the page's lines); "$sNo" counts
// on across pages through `pageNo` × `perPageCount`. With `isArabicValue` "$itemName" is the second name.
QString getTableValue(const QString& text, const sale_model::SaleModel& sale, qsizetype rowIndex,
                      const QList<sale_model::ItemLine>& lines, qint64 pageNo = 0, qint64 perPageCount = 0,
                      bool isArabicValue = false);
// One cell of a kitchen ticket row ("$sNo", "$itemName", "$qty").
QString getKotTableValue(const QString& text, qsizetype rowIndex, const QList<order_model::OrderItem>& items);
// One footer cell of the invoice item table: grand totals on the last page, the page's own lines on the
// others. `taxSummary` puts the final total under "$totalAmount_exc" (the tax rows stand above it).
QString getTotalValue(const QString& text, const sale_model::SaleModel& sale, bool isLastPage, qint64 pageNo,
                      qint64 perPage, bool taxSummary);
// One cell of a voucher table: the line row of `lines[rowIndex]`, or with `isJournal` false the closing row
// that pays the total from "Cash" or "Bank".
QString getVoucherTableValue(const QString& text, const voucher_model::VoucherModel& voucher, qsizetype rowIndex,
                             const QList<transaction_model::TransactionModel>& lines, bool isJournal = true);

// The side of a voucher line for the voucher's own account.
bool isTypeDebit(const transaction_model::TransactionModel& line, const QString& voucherType);
bool isTypeCredit(const transaction_model::TransactionModel& line, const QString& voucherType);

}  // namespace templates::first_generation

}  // namespace kemora
