// The second-generation document engine: a template of version 2 (`TemplateModel` with its
// `widgetLinesV2`) and one document in, the bytes of a PDF file out, by template type. It shares the
// first generation's page assembly, label sheet and table-builder registry (template_document.h) and
// draws its nodes with pdf/pdf_helper.h. See docs/template_engine_v2.md.
#pragma once

#include "app/templates/first_generation/template_engine.h"

namespace kemora::templates::second_generation {

using templates::first_generation::DocumentResult;
using templates::first_generation::TemplateData;
using templates::first_generation::TemplateResources;

// By type: "Invoice" (a sale; print type `printType`, "customer" when none is given), "JobSheet",
// "Barcode" (label lines), "PurchaseVoucher", "Voucher", "KOT", "JobSheetLabel" (job-sheet label lines);
// any other word prints the sale as an invoice without a print type (templates::first_generation::documentByType). A
// document of another kind than the type needs fails with a message and no bytes.
QCoro::Task<DocumentResult> getTemplate(TemplateModel templ, TemplateData data, TemplateResources resources,
                                        std::optional<QString> printType = std::nullopt);

// The builders of one kind that other screens call themselves.
QCoro::Task<DocumentResult> getVoucherTemplate(TemplateModel templ, voucher_model::VoucherModel voucher,
                                               TemplateResources resources);
// Every reported problem is listed: one page per `itemLinePerPage` problems.
QCoro::Task<DocumentResult> getJobSheetTemplate(TemplateModel templ, job_sheet_model::JobSheetModel jobSheet,
                                                TemplateResources resources);
QCoro::Task<DocumentResult> getBarcodeTemplate(TemplateModel templ, QList<barcode_item_model::BarcodeItemModel> items,
                                               TemplateResources resources);
QCoro::Task<DocumentResult> getJobSheetLabelTemplate(TemplateModel templ,
                                                     QList<job_sheet_model::BarcodeJobSheetModel> labels,
                                                     TemplateResources resources);

// Hands the first generation's dispatch (templates::first_generation::getTemplate) this engine for templates of
// version 2 or more. Called once at start-up.
void installSecondGenerationEngine();

}  // namespace kemora::templates::second_generation
