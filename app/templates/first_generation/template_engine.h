// The first-generation document engine: a saved template (`TemplateModel` with its `widgetLines`) and
// one document in, the bytes of a PDF file out (see docs/template_engine.md). Dispatch by type and
// version, page counts, page assembly and footers live in template_pages.cpp; the node renderer in
// template_nodes.h; the label sheet in barcode/; the default-template lookup in default_helper.h.
#pragma once

#include "app/data/models/barcode_item_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/templates/template_values_core.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>
#include <variant>

namespace kemora {

namespace templates::first_generation {

// The document a template is printed with, held by value: the engine's work outlives the caller's frame.
using TemplateData =
    std::variant<std::monostate, sale_model::SaleModel, purchase_model::PurchaseModel, voucher_model::VoucherModel,
                 order_model::KotModel, job_sheet_model::JobSheetModel, QList<barcode_item_model::BarcodeItemModel>,
                 QList<job_sheet_model::BarcodeJobSheetModel>>;

// A font or an icon the session loaded, found by its name.
struct NamedBytes {
    QString name;
    QByteArray bytes;
};

// What the engine reads of the session, taken once per document by the caller (the window layer).
struct TemplateResources {
    templates::template_values::TemplateSession session;
    QList<NamedBytes> fonts;  // registered with the layout layer under their names before a page is built
    QList<NamedBytes> icons;
    QString logoPath;  // the business logo on this machine; empty when not set
    // Where the pictures of second-generation templates are cached; empty: Documents/Kemora/.cache.
    QString imageCacheFolder;
    // Lay the document out and hand back its tree (DocumentResult::tree) instead of writing the PDF:
    // for checks that paint the pages themselves, at a fraction of the cost of writing.
    bool laidOutOnly = false;
};

// The outcome of one document. A failure has no bytes and a message for the user ("Nothing to print",
// "No default KOT template; choose one in settings", …). `warnings` holds one line for each kind of
// fallback the document needed (a missing font, an unreadable image, a colour that is not a number, a
// code that could not be drawn): the document is still made.
struct DocumentResult {
    QByteArray bytes;
    QString error;
    int pageCount = 0;
    QStringList warnings;
    std::vector<pdf::PageOverflow> overflows;
    // With TemplateResources::laidOutOnly: the laid-out pages, and no bytes (nor overflows, which are
    // measured as the pages are written).
    std::shared_ptr<pdf::DocumentTree> tree;
    bool ok() const { return error.isEmpty(); }
};

// ---- the entry -------------------------------------------------------------------------------------
// Picks the builder by the template's `type` and `version`: every template of version 2 or more goes to
// the second-generation builder (below); the first generation by type ("Invoice", "JobSheet",
// "Barcode", "PurchaseVoucher", "Voucher", "KOT", any other word as an invoice). A document of another
// kind than the type needs fails with a message and no bytes.
QCoro::Task<DocumentResult> getTemplate(TemplateModel templ, TemplateData data, TemplateResources resources,
                                        QString printType = {});

// The first-generation builders (getTemplate checks the document's kind and calls these).
QCoro::Task<DocumentResult> getInvoiceDesign(TemplateModel templ, sale_model::SaleModel sale,
                                             TemplateResources resources, QString printType = {});
QCoro::Task<DocumentResult> getPurchaseTemplate(TemplateModel templ, purchase_model::PurchaseModel purchase,
                                                TemplateResources resources);
QCoro::Task<DocumentResult> getVoucherTemplate(TemplateModel templ, voucher_model::VoucherModel voucher,
                                               TemplateResources resources);
QCoro::Task<DocumentResult> getKotTemplate(TemplateModel templ, order_model::KotModel kot, TemplateResources resources);
QCoro::Task<DocumentResult> getJobSheetTemplate(TemplateModel templ, job_sheet_model::JobSheetModel jobSheet,
                                                TemplateResources resources);
// The label sheet (barcode/barcode_template.cpp).
QCoro::Task<DocumentResult> getBarcodeTemplate(TemplateModel templ, QList<barcode_item_model::BarcodeItemModel> items,
                                               TemplateResources resources);

// ---- the dispatch by type, the same in both generations ---------------------------------------------
// A generation's builder of each kind of document. `jobSheetLabel` may be absent (the first generation
// has none): such a template then prints as an invoice, as any other word does.
struct DocumentBuilders {
    QCoro::Task<DocumentResult> (*invoice)(TemplateModel, sale_model::SaleModel, TemplateResources, QString);
    QCoro::Task<DocumentResult> (*jobSheet)(TemplateModel, job_sheet_model::JobSheetModel, TemplateResources);
    QCoro::Task<DocumentResult> (*barcode)(TemplateModel, QList<barcode_item_model::BarcodeItemModel>,
                                           TemplateResources);
    QCoro::Task<DocumentResult> (*purchase)(TemplateModel, purchase_model::PurchaseModel, TemplateResources);
    QCoro::Task<DocumentResult> (*voucher)(TemplateModel, voucher_model::VoucherModel, TemplateResources);
    QCoro::Task<DocumentResult> (*kot)(TemplateModel, order_model::KotModel, TemplateResources);
    QCoro::Task<DocumentResult> (*jobSheetLabel)(TemplateModel, QList<job_sheet_model::BarcodeJobSheetModel>,
                                                 TemplateResources) = nullptr;
};
// By the template's `type`: "Invoice" (printed with `printType`), "JobSheet", "Barcode",
// "PurchaseVoucher", "Voucher", "KOT", "JobSheetLabel" where `builders` has it; any other word prints the
// sale as an invoice without a print type. A document of another kind than the type needs fails with
// wrongDocumentMessage() and no bytes.
QCoro::Task<DocumentResult> documentByType(DocumentBuilders builders, TemplateModel templ, TemplateData data,
                                           TemplateResources resources, QString printType);

// ---- page values -------------------------------------------------------------------------------------
// The page size of a format word: "A4", "A5", "A6", "Roll57", "Roll80"; any other word A4.
pdf::PageFormat getPageFormat(const QString& word);
bool isRollFormat(const QString& word);
// Lines per page of a template: `itemLinePerPage`, 10 when absent or not above 0.
qint64 linesPerPage(const TemplateModel& templ);
// HSN summary lines per tax page: `hsnLinePerPage`, 10 when absent or not above 0.
qint64 hsnLinesPerPage(const TemplateModel& templ);
// ceil(count / perPage); 0 for no lines.
qint64 pagesFor(qint64 count, qint64 perPage);

// ---- the second generation ---------------------------------------------------------------------------
// Templates of version 2 or more are laid out by the second-generation builders, which install
// themselves here. Until one is installed such a template fails with secondGenerationMissingMessage().
using SecondGenerationBuilder =
    std::function<QCoro::Task<DocumentResult>(const TemplateModel& templ, const TemplateData& data,
                                              const TemplateResources& resources, const QString& printType)>;
void setSecondGenerationBuilder(SecondGenerationBuilder builder);  // an empty function removes it
bool hasSecondGenerationBuilder();
QString secondGenerationMissingMessage();

// "Nothing to print", the layer's answer for a document without pages.
QString nothingToPrintMessage();
// "This document needs a <kind>, not <what was given>".
QString wrongDocumentMessage(const QString& type);

}  // namespace templates::first_generation

}  // namespace kemora
