// Dispatch by template type and version, page counts and page assembly of the first-generation
// documents: invoices, purchase vouchers, vouchers, kitchen tickets and job sheets.
#include "app/templates/first_generation/template_engine.h"

#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/templates/first_generation/template_document.h"

#include <QtMath>
#include <algorithm>

namespace kemora {

namespace templates::first_generation {

using namespace pdf;

namespace {

// The slot lives inside the function so it is constructed on first use; a builder can therefore be
// installed from another file's static initialisation without depending on the order files are
// initialised in. setSecondGenerationBuilder, hasSecondGenerationBuilder and getTemplate share
// this one object.
SecondGenerationBuilder& secondGeneration() {
    static SecondGenerationBuilder builder;
    return builder;
}

// A page's nodes in a column that fills the page, the free height shared out around them.
ElementPtr pagedContent(std::unique_ptr<Column> column, ElementPtr last) {
    // Sharing out free height needs a column with a bounded height, which the filled page box
    // below supplies. `last` joins as an ordinary child, so it takes part in the sharing instead
    // of being pinned to the bottom edge; null adds nothing.
    column->mainAxis = MainAxisAlignment::SpaceAround;
    column->crossAxis = CrossAxisAlignment::Center;
    if (last) column->add(std::move(last));
    auto page = make<pdf::Box>(std::move(column));
    page->width = Dimension::fill();
    page->height = Dimension::fill();
    return page;
}

// A roll: the nodes stacked from the top, centred across, the column centred on the page.
ElementPtr rollContent(std::unique_ptr<Column> column) {
    column->mainAxis = MainAxisAlignment::Start;
    column->crossAxis = CrossAxisAlignment::Center;
    // The column shrinks to its nodes, and the box gets no height either, so the content decides
    // how long the roll is.
    column->mainAxisMax = false;
    auto page = make<pdf::Box>(std::move(column));
    page->width = Dimension::fill();
    page->alignment = Alignment::topCenter();
    return page;
}

// `index` counts from 0 and `count` includes the tax pages. Index 0 of 3 prints "Page 1 of 3" with
// "Continued..." at the far end; index 2 prints "Page 3 of 3" alone.
ElementPtr invoiceFooter(int index, int count) {
    TextStyle small;
    small.size = 8;
    auto row = make<Row>();
    row->mainAxis = MainAxisAlignment::SpaceBetween;
    row->add(make<Text>(QStringLiteral("Page %1 of %2").arg(index + 1).arg(count), small));
    if (index + 1 < count) row->add(make<Text>(QStringLiteral("Continued..."), small));
    auto box = make<pdf::Box>(std::move(row));
    box->padding.top = 3;
    box->width = Dimension::fill();
    return box;
}

// Closes a page of the kinds printed without page numbers; itemPaged leaves it off the last page.
ElementPtr continuedMark() {
    auto box = make<pdf::Box>(make<Text>(QStringLiteral("continued...")));
    box->width = Dimension::fill();
    box->alignment = Alignment::centerRight();
    return box;
}

// `kind` must match the record held in `data`: std::get throws std::bad_variant_access otherwise.
// The builders below keep the two in step by passing both from the same function. An absent line
// list counts as 0.
qint64 countedLines(Paged kind, const TemplateData& data) {
    switch (kind) {
        case Paged::Invoice: {
            const auto& lines = std::get<sale_model::SaleModel>(data).itemLines;
            return lines ? lines->size() : 0;
        }
        case Paged::Purchase: {
            const auto& lines = std::get<purchase_model::PurchaseModel>(data).itemLines;
            return lines ? lines->size() : 0;
        }
        case Paged::Voucher: {
            const auto& lines = std::get<voucher_model::VoucherModel>(data).transactionLines;
            return lines ? lines->size() : 0;
        }
        case Paged::Kot:
            return std::get<order_model::KotModel>(data).orderItems.size();
    }
    return 0;
}

// Vouchers and kitchen tickets leave the pointer null and count 0, as does a sale or purchase
// without tax data. The pointer only borrows from `data`, which keeps ownership.
qint64 hsnSummaryLines(Paged kind, const TemplateData& data) {
    const sale_model::TaxData* tax = nullptr;
    if (kind == Paged::Invoice) tax = std::get<sale_model::SaleModel>(data).taxData.get();
    if (kind == Paged::Purchase) tax = std::get<purchase_model::PurchaseModel>(data).taxData.get();
    return tax ? tax->taxIdSummary.size() : 0;
}

// Gives null when the data holds another kind, which lets documentByType answer with a message
// where std::get would throw.
template <class Record>
const Record* held(const TemplateData& data) {
    return std::get_if<Record>(&data);
}

// The payment-link warning is the document's, whatever page or hidden container holds the code.
template <class Node>
void noteMissingUpi(const QList<Node>& nodes, RenderSession& render) {
    // Walks the whole tree without asking the page rules, so a code in a container that no page
    // shows is still noted.
    for (const Node& node : nodes) {
        if (node.type.value_or(QString()) == QLatin1String("qrcode"))
            render.upiNotice().paymentLinkMissing(node.value.value_or(QString()), render.session());
        // The two generations store children differently, a plain list in one and an optional list
        // in the other. The branch has to be chosen at compile time because neither expression
        // compiles for the other node type.
        if constexpr (std::is_same_v<Node, TemplateWidgetModel>)
            noteMissingUpi(node.children, render);
        else
            noteMissingUpi(node.children.value_or(QList<Node>()), render);
    }
}

}  // namespace

// Counts the pages, adds one drawing callback per page and hands the document to finishDocument.
// For example, an invoice with 23 lines at 10 per page has 3 item pages; with the HSN summary on
// and 12 HSN lines at 10 per page it gains 2 tax pages, 5 in all. Index 2 is then the last item
// page, and indexes 3 and 4 answer isTaxPage().
QCoro::Task<DocumentResult> itemPaged(Paged kind, std::shared_ptr<DocumentState> state, bool pageNumbers) {
    // A reference into `state`, valid across the suspensions below because the coroutine's own
    // parameter holds a share of the state.
    const TemplateModel& templ = state->templ;
    const QString word = templ.pageFormat.value_or(QString());
    const double margin = templ.margin.value_or(0);
    const qint64 perPage = linesPerPage(templ);
    const qint64 hsnPerPage = hsnLinesPerPage(templ);
    // A voucher without lines still prints its page (header, party, totals): an empty voucher is a
    // document, not nothing.
    const int itemPages =
        std::max(kind == Paged::Voucher ? 1 : 0, int(pagesFor(countedLines(kind, state->data), perPage)));
    const bool invoiceLike = kind == Paged::Invoice || kind == Paged::Purchase;
    const qint64 hsnLines = invoiceLike && templ.isHsnSummary.value_or(false) ? hsnSummaryLines(kind, state->data) : 0;
    // Up to five HSN lines add no pages of their own; with 10 per page, a sixth adds one tax page.
    // Nodes see the same decision through `hsnOverflow`.
    const bool overflow = hsnLines > 5;

    Document document;
    PagePosition base;
    base.linesPerPage = perPage;
    base.hsnLinesPerPage = hsnPerPage;
    base.hsnOverflow = overflow;
    base.pageFormat = word;

    const bool roll = word == QLatin1String("Roll80") || word == QLatin1String("Roll57");
    if (roll) {
        PagePosition page = base;
        page.pageIndex = 0;
        page.pageCount = itemPages;
        // With 0 item pages, page 0 is not an item page: isTaxPage() is true and isLastItemPage()
        // is false, and the page rules of the nodes follow from that. `pageCount` still carries
        // the computed count, although a roll gets exactly one page, even without lines.
        page.itemPageCount = 0;
        // The insets run left, top, right, bottom, so the extra 25 points go to the right: a
        // margin of 5 gives 30 there.
        document.addPage(getPageFormat(word), {margin, margin, margin + 25, margin},
                         [state, page](const PageContext&) { return rollContent(state->nodes(state->context(page))); });
        co_return co_await finishDocument(std::move(document), state);
    }

    // Kitchen tickets keep the roll's width on every page, each page as tall as its content.
    const PageFormat format = kind == Paged::Kot ? PageFormat::roll80() : getPageFormat(word);
    const int taxPages = overflow ? int(pagesFor(hsnLines, hsnPerPage)) : 0;
    // Can be 0, for an invoice, purchase or ticket without lines or tax pages. The loop then adds
    // nothing and finishDocument receives a document without pages.
    const int count = itemPages + taxPages;
    for (int i = 0; i < count; ++i) {
        // Each callback needs its own copy of the position, since it may run after this loop has
        // ended; capturing the loop's variable by reference would dangle. The shared state is
        // captured by value for the same reason.
        PagePosition page = base;
        page.pageIndex = i;
        page.pageCount = count;
        page.itemPageCount = itemPages;
        document.addPage(format, EdgeInsets::all(margin), [state, page, pageNumbers](const PageContext&) {
            // Measured against all pages, so the last item page still counts as continued when tax
            // pages follow it.
            const bool last = page.pageIndex + 1 >= page.pageCount;
            ElementPtr closing;
            if (pageNumbers)
                closing = invoiceFooter(page.pageIndex, page.pageCount);
            else if (!last)
                closing = continuedMark();
            return pagedContent(state->nodes(state->context(page)), std::move(closing));
        });
    }
    co_return co_await finishDocument(std::move(document), state);
}

// Like itemPaged, but without closing lines, line counting or a separate roll layout, and with the
// nodes stacked from the top. Fields of `base` not set here reach the nodes as the caller gave
// them: getJobSheetTemplate passes a blank position, so `itemPageCount` stays 0 and isItemPage()
// is false.
QCoro::Task<DocumentResult> jobSheetPages(std::shared_ptr<DocumentState> state, PagePosition base, int pageCount) {
    const QString word = state->templ.pageFormat.value_or(QString());
    const double margin = state->templ.margin.value_or(0);
    base.pageFormat = word;
    base.pageCount = pageCount;
    Document document;
    for (int i = 0; i < pageCount; ++i) {
        PagePosition page = base;
        page.pageIndex = i;
        document.addPage(getPageFormat(word), EdgeInsets::all(margin), [state, page](const PageContext&) {
            auto column = state->nodes(state->context(page));
            column->mainAxis = MainAxisAlignment::Start;
            column->crossAxis = CrossAxisAlignment::Center;
            auto box = make<pdf::Box>(std::move(column));
            box->width = Dimension::fill();
            box->height = Dimension::fill();
            // The explicit conversion makes the lambda return an ElementPtr instead of a pointer
            // to the box type.
            return ElementPtr(std::move(box));
        });
    }
    co_return co_await finishDocument(std::move(document), state);
}

// ---- writing ----

QCoro::Task<DocumentResult> finishDocument(Document document, std::shared_ptr<DocumentState> state) {
    // Must come before the warnings are copied into the result further down, or this note would be
    // lost. Only the node list of the template's own generation is walked.
    if (template_model::isSecondGeneration(state->templ))
        noteMissingUpi(state->templ.widgetLinesV2, state->render);
    else
        noteMissingUpi(state->templ.widgetLines, state->render);
    DocumentResult result;
    if (state->render.resources().laidOutOnly) {
        // Laying out takes a fraction of the time of writing: here, without the worker.
        std::shared_ptr<DocumentTree> tree = document.build();
        const PdfResult laid = tree->layout();
        // Read after the layout so that warnings raised while nodes are drawn are included, and
        // before the error check so that a failed document reports them too.
        result.warnings = state->render.warnings();
        if (!laid.ok()) {
            result.error = laid.error == PdfError::NothingToPrint ? nothingToPrintMessage() : laid.message;
            co_return result;
        }
        result.pageCount = laid.pageCount;
        // In this mode the caller gets the laid-out tree and `bytes` stays empty; the writing path
        // below does the reverse.
        result.tree = std::move(tree);
        co_return result;
    }
    // The document is moved away and must not be used after this. `state` stays alive through the
    // wait because this coroutine holds it.
    const PdfResult written = co_await saveAsync(std::move(document));
    result.warnings = state->render.warnings();
    result.overflows = written.overflows;
    // What ran past the page or past its own box is still printed (or cut by its container): said.
    if (!written.overflows.empty()) result.warnings << written.overflowMessage().split(QLatin1Char('\n'));
    // Overflows alone are not an error: the result then has both bytes and warnings. On a real
    // error the warnings and overflows are kept, but there are no bytes or page count.
    if (!written.ok()) {
        result.error = written.error == PdfError::NothingToPrint ? nothingToPrintMessage() : written.message;
        co_return result;
    }
    result.bytes = written.bytes;
    result.pageCount = written.pageCount;
    co_return result;
}

DocumentResult failedDocument(const QString& message) {
    DocumentResult r;
    r.error = message;
    return r;
}

// ---- page values -------------------------------------------------------------------------------------

PageFormat getPageFormat(const QString& word) {
    // The match is exact and case-sensitive, so "a5", an empty word and an unknown one all give
    // A4.
    if (word == QLatin1String("A5")) return PageFormat::a5();
    if (word == QLatin1String("A6")) return PageFormat::a6();
    if (word == QLatin1String("Roll57")) return PageFormat::roll57();
    if (word == QLatin1String("Roll80")) return PageFormat::roll80();
    return PageFormat::a4();
}

// itemPaged spells out the same two words itself, and getPageFormat maps them to sizes; a new roll
// word has to be added in all three places.
bool isRollFormat(const QString& word) {
    return word == QLatin1String("Roll80") || word == QLatin1String("Roll57");
}

// An absent, zero or negative setting becomes 10, so the result is always a usable divisor for
// pagesFor.
qint64 linesPerPage(const TemplateModel& templ) {
    const qint64 l = templ.itemLinePerPage.value_or(10);
    return l > 0 ? l : 10;
}

qint64 hsnLinesPerPage(const TemplateModel& templ) {
    const qint64 h = templ.hsnLinePerPage.value_or(10);
    return h > 0 ? h : 10;
}

// Division rounded up: 20 lines at 10 give 29 / 10 = 2 pages, 21 give 30 / 10 = 3. The guard keeps
// a zero divisor out and makes an empty list 0 pages.
qint64 pagesFor(qint64 count, qint64 perPage) {
    if (count <= 0 || perPage <= 0) return 0;
    return (count + perPage - 1) / perPage;
}

QString nothingToPrintMessage() {
    return QStringLiteral("Nothing to print");
}

QString wrongDocumentMessage(const QString& type) {
    return QStringLiteral("The document does not match the template type \"%1\"").arg(type);
}

QString secondGenerationMissingMessage() {
    return QStringLiteral("This template was made with the new designer, which cannot print here yet");
}

// Replaces whatever was installed. An empty builder uninstalls it, after which getTemplate answers
// second-generation templates with the missing-designer message.
void setSecondGenerationBuilder(SecondGenerationBuilder builder) {
    secondGeneration() = std::move(builder);
}

bool hasSecondGenerationBuilder() {
    return bool(secondGeneration());
}

// ---- the builders ------------------------------------------------------------------------------------

namespace {

std::shared_ptr<DocumentState> firstGeneration(TemplateModel templ, TemplateData data, TemplateResources resources,
                                               QString type, QString printType = {}) {
    return std::make_shared<DocumentState>(std::move(templ), std::move(data), std::move(resources), std::move(type),
                                           std::move(printType));
}

}  // namespace

QCoro::Task<DocumentResult> getInvoiceDesign(TemplateModel templ, sale_model::SaleModel sale,
                                             TemplateResources resources, QString printType) {
    // Copied out before `templ` is moved: arguments are evaluated in no fixed order, so reading
    // the type inside the call could find an emptied template. The template's own word is kept
    // here because documentByType also sends types such as "InvoicePos" this way.
    QString type = templ.type.value_or(QString());
    co_return co_await itemPaged(
        Paged::Invoice,
        firstGeneration(std::move(templ), std::move(sale), std::move(resources), std::move(type), std::move(printType)),
        true);
}

// The type word is fixed instead of read from the template, and unfinished pages end in
// "continued..." instead of page numbers.
QCoro::Task<DocumentResult> getPurchaseTemplate(TemplateModel templ, purchase_model::PurchaseModel purchase,
                                                TemplateResources resources) {
    co_return co_await itemPaged(
        Paged::Purchase,
        firstGeneration(std::move(templ), std::move(purchase), std::move(resources), QStringLiteral("PurchaseVoucher")),
        false);
}

QCoro::Task<DocumentResult> getVoucherTemplate(TemplateModel templ, voucher_model::VoucherModel voucher,
                                               TemplateResources resources) {
    co_return co_await itemPaged(
        Paged::Voucher,
        firstGeneration(std::move(templ), std::move(voucher), std::move(resources), QStringLiteral("Voucher")), false);
}

QCoro::Task<DocumentResult> getKotTemplate(TemplateModel templ, order_model::KotModel kot,
                                           TemplateResources resources) {
    co_return co_await itemPaged(
        Paged::Kot, firstGeneration(std::move(templ), std::move(kot), std::move(resources), QStringLiteral("KOT")),
        false);
}

QCoro::Task<DocumentResult> getJobSheetTemplate(TemplateModel templ, job_sheet_model::JobSheetModel jobSheet,
                                                TemplateResources resources) {
    co_return co_await jobSheetPages(
        firstGeneration(std::move(templ), std::move(jobSheet), std::move(resources), QStringLiteral("JobSheet")),
        PagePosition{}, 1);
}

// ---- the entry -------------------------------------------------------------------------------------

QCoro::Task<DocumentResult> documentByType(DocumentBuilders builders, TemplateModel templ, TemplateData data,
                                           TemplateResources resources, QString printType) {
    // A copy, not a reference, since `templ` is moved into the chosen builder while `wrong` refers
    // to this string.
    const QString type = templ.type.value_or(QString());
    const auto wrong = [&type] { return failedDocument(wrongDocumentMessage(type)); };
    if (type == QLatin1String("Invoice")) {
        const auto* sale = held<sale_model::SaleModel>(data);
        if (!sale) co_return wrong();
        // `sale` points into `data`, which is this coroutine's parameter and so outlives the
        // awaited builder.
        co_return co_await builders.invoice(std::move(templ), *sale, std::move(resources), std::move(printType));
    }
    if (type == QLatin1String("JobSheet")) {
        const auto* jobSheet = held<job_sheet_model::JobSheetModel>(data);
        if (!jobSheet) co_return wrong();
        co_return co_await builders.jobSheet(std::move(templ), *jobSheet, std::move(resources));
    }
    if (type == QLatin1String("Barcode")) {
        const auto* items = held<QList<barcode_item_model::BarcodeItemModel>>(data);
        if (!items) co_return wrong();
        co_return co_await builders.barcode(std::move(templ), *items, std::move(resources));
    }
    if (type == QLatin1String("PurchaseVoucher")) {
        const auto* purchase = held<purchase_model::PurchaseModel>(data);
        if (!purchase) co_return wrong();
        co_return co_await builders.purchase(std::move(templ), *purchase, std::move(resources));
    }
    if (type == QLatin1String("Voucher")) {
        const auto* voucher = held<voucher_model::VoucherModel>(data);
        if (!voucher) co_return wrong();
        co_return co_await builders.voucher(std::move(templ), *voucher, std::move(resources));
    }
    if (type == QLatin1String("KOT")) {
        const auto* kot = held<order_model::KotModel>(data);
        if (!kot) co_return wrong();
        co_return co_await builders.kot(std::move(templ), *kot, std::move(resources));
    }
    // The label builder is optional. Without one, a "JobSheetLabel" template falls through to the
    // invoice case below and is refused unless the data is a sale.
    if (builders.jobSheetLabel && type == QLatin1String("JobSheetLabel")) {
        const auto* records = held<QList<job_sheet_model::BarcodeJobSheetModel>>(data);
        if (!records) co_return wrong();
        co_return co_await builders.jobSheetLabel(std::move(templ), *records, std::move(resources));
    }
    // Every other word ("InvoicePos", "KotPos", none) prints as an invoice, without a print type.
    const auto* sale = held<sale_model::SaleModel>(data);
    // The data must be a sale whatever the word says: "KotPos" with a kitchen ticket ends in the
    // mismatch message.
    if (!sale) co_return wrong();
    co_return co_await builders.invoice(std::move(templ), *sale, std::move(resources), QString());
}

QCoro::Task<DocumentResult> getTemplate(TemplateModel templ, TemplateData data, TemplateResources resources,
                                        QString printType) {
    if (template_model::isSecondGeneration(templ)) {
        // A copy, so the callable stays alive across the wait even if setSecondGenerationBuilder
        // replaces the installed one meanwhile.
        const SecondGenerationBuilder builder = secondGeneration();
        if (!builder) co_return failedDocument(secondGenerationMissingMessage());
        co_return co_await builder(templ, data, resources, printType);
    }
    // Initialised by position, so the order must follow the fields of DocumentBuilders. No label
    // builder is listed.
    static constexpr DocumentBuilders firstGenerationBuilders{getInvoiceDesign,   getJobSheetTemplate,
                                                              getBarcodeTemplate, getPurchaseTemplate,
                                                              getVoucherTemplate, getKotTemplate};
    co_return co_await documentByType(firstGenerationBuilders, std::move(templ), std::move(data), std::move(resources),
                                      std::move(printType));
}

}  // namespace templates::first_generation

}  // namespace kemora
