// The values of the second-generation templates: node texts (with custom fields), invoice, purchase and
// voucher table cells and footers, filled from one document and the session (see
// docs/template_values.md). Shares its core with the first generation (template_values_core.h).
#pragma once

#include "app/templates/template_values_core.h"

#include <QList>

namespace kemora::templates::second_generation {

using templates::template_values::TemplateDocument;
using templates::template_values::TemplateSession;

struct ValueOptions {
    QString valueType;            // the node's "valueType": "General" (or empty) or "Custom Field"
    QString customFieldValueRef;  // where a custom field lives ("jobSheet"); empty when absent
    QString printType;            // the copy label of the print request
};

// The one entry point of the node renderers: custom fields first, then by template type: "Invoice" and
// "InvoicePos", "JobSheet", "Barcode", "PurchaseVoucher", "Voucher", "KOT" and "KotPos", "JobSheetLabel"
// (the label's job sheet). Any other type, or a document not of the type's kind, gives the empty text.
QString getValue(const QString& text, const QString& type, const TemplateDocument& document,
                 const TemplateSession& session, const ValueOptions& options = {});

QString getInvoiceValue(const QString& text, const sale_model::SaleModel& sale, const TemplateSession& session,
                        const QString& printType = {});
QString getKOTValue(const QString& text, const order_model::KotModel& kot, const TemplateSession& session);
QString getVoucherValue(const QString& text, const voucher_model::VoucherModel& voucher,
                        const TemplateSession& session);
QString getJobSheetValue(const QString& text, const job_sheet_model::JobSheetModel& jobSheet,
                         const TemplateSession& session);
QString getPurchaseValue(const QString& text, const purchase_model::PurchaseModel& purchase,
                         const TemplateSession& session);
// The value of the custom field whose id is `fieldId`: a job sheet's own, or the job sheet linked to an
// invoice or a label when `ref` is "jobSheet"; the first data line of that id wins; empty otherwise.
QString getCustomFieldValue(const QString& fieldId, const QString& type, const QString& ref,
                            const TemplateDocument& document);

}  // namespace kemora::templates::second_generation

namespace kemora::templates::second_generation::table_value_helper {

// One body cell of the invoice item table; `rowIndex` picks the line of `lines` (the page's lines).
QString getTableValue(const QString& text, const sale_model::SaleModel& sale, qsizetype rowIndex,
                      const QList<sale_model::ItemLine>& lines, qint64 pageNo = 0, qint64 perPageCount = 0);
// One footer cell of the invoice item table (grand totals on the last page, the page's lines otherwise).
QString getTotalValue(const QString& text, const sale_model::SaleModel& sale, bool isLastPage, qint64 pageNo,
                      qint64 perPage, bool showTax);
// One body cell of a purchase voucher's item table; the row number restarts on every page.
QString getPurchaseTableValue(const QString& text, const purchase_model::PurchaseModel& purchase, qsizetype rowIndex,
                              const QList<purchase_model::ItemLine>& lines);
// One footer cell of a purchase voucher's item table.
QString getTotalValuePurchase(const QString& text, const purchase_model::PurchaseModel& purchase, bool isLastPage,
                              qint64 pageNo, qint64 perPage);
// One cell of a voucher table; "$sNo" is the line's running number in the voucher.
QString getVoucherTableValue(const QString& text, const voucher_model::VoucherModel& voucher, qsizetype rowIndex,
                             const QList<transaction_model::TransactionModel>& lines, qint64 pageNo, qint64 perPage);

}  // namespace kemora::templates::second_generation::table_value_helper
