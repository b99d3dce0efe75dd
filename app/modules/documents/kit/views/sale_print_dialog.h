// The print-and-share dialog of sales documents (sales, returns, quotations, drafts): tick invoice
// templates of the document's sub-types, print them all, or open or share the PDF of the first.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"

#include <QCoro/QCoroTask>

namespace kemora::documents_kit::sale_print {

// "" always; "Credit Note" for a return; "Quotation"; "Draft" or "Final" for a sale.
QStringList saleSubTypes(const SaleModel& sale);
// The session's invoice templates of the sale's sub-types, with the default (else the first) ticked.
QList<TemplateModel> offeredInvoiceTemplates(const SaleModel& sale);

void showPrintDialogue(const SaleModel& sale, QWidget* context = nullptr);

// The sale's PDF with the template of `templateId` ("" the default), written as
// "‹business›-invoice-‹number›.pdf" in the private temporary folder, then opened (`isDirectMode`),
// saved in the downloads folder (`isDownloadMode`) or shared. The written path, or empty.
QCoro::Task<QString> sharePdfHandler(SaleModel sale, QString templateId, bool isDirectMode = false,
                                     bool isDownloadMode = false);

// The public page of a sale: the installation's invoice address + "/invoice?id=" + the encoded
// public id; empty when the installation has no invoice address.
QString invoiceUrl(const QString& uId);
// Puts that address on the clipboard ("Invoice URL copied to clipboard"); nothing without an address.
void copyInvoiceUrl(const QString& uId);

}  // namespace kemora::documents_kit::sale_print
