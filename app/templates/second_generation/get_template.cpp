/*
 * Builds the PDF documents of second-generation templates on top of the first generation's page
 * layout. getTemplate lets documentByType choose a builder; the builder has secondGeneration
 * prepare a DocumentState, with pictures cached and a drawNodes callback set, and then passes it
 * to the shared paging, job sheet or label code, which calls back to draw the nodes. Everything
 * runs as coroutines whose arguments are moved from step to step, so whatever is needed from a
 * template or record must be read before it is moved on. installSecondGenerationEngine makes this
 * route reachable from the first generation.
 */
#include "app/templates/second_generation/get_template.h"

#include "app/templates/first_generation/template_document.h"
#include "app/templates/second_generation/image_helper.h"
#include "app/templates/second_generation/pdf/pdf_product_table_helper.h"
#include "app/templates/second_generation/pdf/template_node_renderer.h"

namespace kemora::templates::second_generation {

using templates::first_generation::DocumentState;
using templates::first_generation::LabelBuilder;
using templates::first_generation::NodeContext;
using templates::first_generation::Paged;
using templates::first_generation::PagePosition;

namespace {

// This generation's tables join the shared registry on its first document, so that a design draws its
// tables however the engine was reached (the program's start-up registers them too): an engine
// without them would leave a blank gap where each table stands, and say nothing.
void registerTables() {
    // A function-local static is initialised once, even with several threads, so later documents
    // skip the installation. The comma expression runs the call and then yields the true that is
    // stored.
    static const bool registered = (pdf_table_helper::installPdfTables(), true);
    Q_UNUSED(registered);
}

// The state of one second-generation document: its pictures cached first, its nodes drawn from
// `widgetLinesV2` by this generation's renderer.
QCoro::Task<std::shared_ptr<DocumentState>> secondGeneration(TemplateModel templ, TemplateData data,
                                                             TemplateResources resources, QString type,
                                                             QString printType = {}) {
    registerTables();
    QList<ExternalImage> cached;
    // A template without external pictures skips the wait and works with an empty list. This step
    // has to come before the template and resources are moved into the state.
    if (!templ.externalImages.isEmpty()) {
        auto caching = image_helper::cacheExternalImages(templ.externalImages, resources.imageCacheFolder);
        cached = co_await std::move(caching);
    }
    // Shared ownership keeps the pictures alive as long as the drawing callback, which hands out
    // only a plain pointer to them.
    auto images = std::make_shared<const QList<ExternalImage>>(std::move(cached));
    auto state = std::make_shared<DocumentState>(std::move(templ), std::move(data), std::move(resources),
                                                 std::move(type), std::move(printType));
    // The callback receives the state as an argument and captures just the pictures. Capturing
    // `state` would make the state own itself through its callback, and it would never be freed.
    state->drawNodes = [images](const DocumentState& s, const NodeContext& c) {
        PdfContext context;
        // Copies the shared part of the context by assigning to the base class; what PdfContext
        // adds keeps its defaults, apart from the pictures set next.
        static_cast<NodeContext&>(context) = c;
        context.cachedImages = images.get();
        auto column = pdf::make<pdf::Column>();
        // Nodes are added in template order, which becomes their order in the column.
        for (const TemplateWidgetModelV2& node : s.templ.widgetLinesV2)
            column->add(template_pdf_helper::getWidgetFromJson(node, context));
        return column;
    };
    co_return state;
}

// Common path of the documents laid out by itemPaged: invoice, purchase, kitchen ticket and
// voucher. The parameters are taken by value because a coroutine may be suspended, and a reference
// to a caller's temporary could then dangle.
template <class Record>
QCoro::Task<DocumentResult> paged(Paged kind, TemplateModel templ, Record record, TemplateResources resources,
                                  QString type, bool pageNumbers, QString printType = {}) {
    auto preparing = secondGeneration(std::move(templ), std::move(record), std::move(resources), std::move(type),
                                      std::move(printType));
    std::shared_ptr<DocumentState> state = co_await std::move(preparing);
    co_return co_await templates::first_generation::itemPaged(kind, std::move(state), pageNumbers);
}

// A label sheet of records that each give `count(record)` labels; the cell ratio is height over width.
template <class Record, class Count>
QCoro::Task<DocumentResult> labels(TemplateModel templ, QList<Record> records, TemplateResources resources,
                                   QString fallbackType, Count count) {
    QList<qint64> counts;
    // The counts must be taken now, because the records are moved into the state below.
    for (const Record& record : records) counts.append(count(record));
    // Holds one record index for each label, so its size is the number of labels: counts of 2 and
    // 1 give 0, 0, 1.
    const QList<qsizetype> owners = templates::first_generation::labelRecords(counts);
    // Read before the template is moved. A missing, zero or negative ratio ends up as 1, a square
    // cell; 0.5 makes a cell half as high as it is wide.
    const double ratio = templ.aspectRatio.value_or(1);
    QString type = templ.type.value_or(QString());
    // The template's own type wins, and the fallback also covers a type that is present but empty.
    if (type.isEmpty()) type = fallbackType;
    auto preparing = secondGeneration(std::move(templ), std::move(records), std::move(resources), std::move(type));
    std::shared_ptr<DocumentState> state = co_await std::move(preparing);
    LabelBuilder label = [owners](DocumentState& s, qsizetype index) {
        // The record is found in the state's own list, so the pointer stays valid while the state
        // lives. The state's data must hold a list of this same Record type, or std::get throws.
        return templates::first_generation::drawLabel(s, &std::get<QList<Record>>(s.data)[owners[index]]);
    };
    // This generation stores the roll and "Custom" margins in millimetres, and a roll keeps 25 mm free
    // on its right.
    co_return co_await templates::first_generation::labelSheet(
        state, owners.size(), std::move(label), ratio > 0 ? ratio : 1, pdf::kPointsPerMm, 25 * pdf::kPointsPerMm);
}

// The builders only the dispatch by type reaches.
QCoro::Task<DocumentResult> getInvoiceDesign(TemplateModel templ, sale_model::SaleModel sale,
                                             TemplateResources resources, QString printType) {
    // Read on a line of its own: inside the call below, the order of arguments is not fixed and
    // the template could already have been moved from. Unlike the other paged builders, an invoice
    // keeps the type its template states.
    QString type = templ.type.value_or(QString());
    co_return co_await paged(Paged::Invoice, std::move(templ), std::move(sale), std::move(resources), std::move(type),
                             true, std::move(printType));
}

QCoro::Task<DocumentResult> getPurchaseTemplate(TemplateModel templ, purchase_model::PurchaseModel purchase,
                                                TemplateResources resources) {
    // The type is fixed, so whatever the template states, its values are looked up as a purchase
    // voucher's. Page numbers are off, as for kitchen tickets.
    co_return co_await paged(Paged::Purchase, std::move(templ), std::move(purchase), std::move(resources),
                             QStringLiteral("PurchaseVoucher"), false);
}

QCoro::Task<DocumentResult> getKotTemplate(TemplateModel templ, order_model::KotModel kot,
                                           TemplateResources resources) {
    co_return co_await paged(Paged::Kot, std::move(templ), std::move(kot), std::move(resources), QStringLiteral("KOT"),
                             false);
}

}  // namespace

QCoro::Task<DocumentResult> getVoucherTemplate(TemplateModel templ, voucher_model::VoucherModel voucher,
                                               TemplateResources resources) {
    co_return co_await paged(Paged::Voucher, std::move(templ), std::move(voucher), std::move(resources),
                             QStringLiteral("Voucher"), true);
}

QCoro::Task<DocumentResult> getJobSheetTemplate(TemplateModel templ, job_sheet_model::JobSheetModel jobSheet,
                                                TemplateResources resources) {
    // Lines per page and the problem count below both have to be read before the template and job
    // sheet are moved into the state.
    const qint64 perPage = templates::first_generation::linesPerPage(templ);
    // The reported problems set the number of pages, but a job sheet with none still gets one page
    // for the rest of its content.
    const int pages =
        int(std::max<qint64>(1, templates::first_generation::pagesFor(
                                    templates::first_generation::reportedProblemCount(jobSheet), perPage)));
    auto preparing =
        secondGeneration(std::move(templ), std::move(jobSheet), std::move(resources), QStringLiteral("JobSheet"));
    std::shared_ptr<DocumentState> state = co_await std::move(preparing);
    // Only the paging figures known up front are set here; the other fields keep their defaults
    // when jobSheetPages receives the position.
    PagePosition base;
    base.linesPerPage = perPage;
    base.itemPageCount = pages;
    co_return co_await templates::first_generation::jobSheetPages(std::move(state), base, pages);
}

QCoro::Task<DocumentResult> getBarcodeTemplate(TemplateModel templ, QList<barcode_item_model::BarcodeItemModel> items,
                                               TemplateResources resources) {
    // An item without a label count gives no labels; it does not fall back to one.
    co_return co_await labels(
        std::move(templ), std::move(items), std::move(resources), QStringLiteral("Barcode"),
        [](const barcode_item_model::BarcodeItemModel& item) { return item.labelCount.value_or(0); });
}

QCoro::Task<DocumentResult> getJobSheetLabelTemplate(TemplateModel templ,
                                                     QList<job_sheet_model::BarcodeJobSheetModel> records,
                                                     TemplateResources resources) {
    co_return co_await labels(std::move(templ), std::move(records), std::move(resources),
                              QStringLiteral("JobSheetLabel"),
                              [](const job_sheet_model::BarcodeJobSheetModel& record) { return record.copies; });
}

QCoro::Task<DocumentResult> getTemplate(TemplateModel templ, TemplateData data, TemplateResources resources,
                                        std::optional<QString> printType) {
    // The builders are matched to the struct's members by position, so their order must follow its
    // declaration. Being static, the table also outlives every suspension of this coroutine.
    static constexpr templates::first_generation::DocumentBuilders builders{
        getInvoiceDesign,
        templates::second_generation::getJobSheetTemplate,
        templates::second_generation::getBarcodeTemplate,
        getPurchaseTemplate,
        templates::second_generation::getVoucherTemplate,
        getKotTemplate,
        templates::second_generation::getJobSheetLabelTemplate};
    // An invoice without a print type is the customer's copy.
    co_return co_await templates::first_generation::documentByType(builders, std::move(templ), std::move(data),
                                                                   std::move(resources),
                                                                   printType.value_or(QStringLiteral("customer")));
}

void installSecondGenerationEngine() {
    // The first document installs the tables again through registerTables, so installPdfTables has
    // to tolerate being repeated.
    pdf_table_helper::installPdfTables();
    // The callback gets references, but getTemplate takes its arguments by value, so the coroutine
    // works on copies and doesn't depend on the caller's objects after it is suspended.
    templates::first_generation::setSecondGenerationBuilder([](const TemplateModel& templ, const TemplateData& data,
                                                               const TemplateResources& resources,
                                                               const QString& printType) {
        // The first generation's dispatch passes its own print type; none means the customer's copy.
        return templates::second_generation::getTemplate(
            templ, data, resources, printType.isEmpty() ? std::nullopt : std::optional<QString>(printType));
    });
}

}  // namespace kemora::templates::second_generation
