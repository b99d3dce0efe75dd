// What the page builders of one first-generation document share (internal to the engine).
#pragma once

#include "app/templates/first_generation/template_nodes.h"

namespace kemora {

namespace templates::first_generation {

// What the page builders of one document share; they run when the document is built.
struct DocumentState {
    DocumentState(TemplateModel t, TemplateData d, TemplateResources r, QString type, QString printType)
        : templ(std::move(t)),
          data(std::move(d)),
          render(std::move(r)),
          type(std::move(type)),
          printType(std::move(printType)) {}
    TemplateModel templ;
    TemplateData data;
    RenderSession render;
    QString type;
    QString printType;

    templates::template_values::TemplateDocument document() const {
        return std::visit(
            [](const auto& held) -> templates::template_values::TemplateDocument {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, std::monostate> ||
                              std::is_same_v<T, QList<barcode_item_model::BarcodeItemModel>> ||
                              std::is_same_v<T, QList<job_sheet_model::BarcodeJobSheetModel>>)
                    return std::monostate{};
                else
                    return &held;
            },
            data);
    }

    NodeContext context(const PagePosition& page) { return NodeContext{&render, type, document(), page, printType}; }

    // The nodes of a page; the second generation draws its own tree (`drawNodes`).
    std::function<std::unique_ptr<pdf::Column>(const DocumentState&, const NodeContext&)> drawNodes;

    std::unique_ptr<pdf::Column> nodes(const NodeContext& c) const {
        if (drawNodes) return drawNodes(*this, c);
        auto column = pdf::make<pdf::Column>();
        for (const TemplateWidgetModel& node : templ.widgetLines) column->add(getWidgetFromJson(node, c));
        return column;
    }
};

// ---- page assembly shared by both generations ---------------------------------------------------------
// Item pages of `itemLinePerPage` lines, then the HSN tax pages of an overflowing summary (invoices and
// purchase vouchers), or one roll page. `pageNumbers`: every page ends with "Page i of N" (and
// "Continued..."); otherwise pages but the last end with "continued...".
enum class Paged { Invoice, Purchase, Voucher, Kot };
QCoro::Task<DocumentResult> itemPaged(Paged kind, std::shared_ptr<DocumentState> state, bool pageNumbers);
// A job sheet: `pageCount` pages of the template's format, equal margins, nodes from the top, no footer.
QCoro::Task<DocumentResult> jobSheetPages(std::shared_ptr<DocumentState> state, PagePosition base, int pageCount);
// A label sheet of `labelCount` labels, label i drawn by `label`. `customHeightPerWidth` is the cell's
// height per unit of width on "Custom" pages (each generation stores its ratio its own way).
// `marginUnit` is the points of one unit of the template's `margin` on roll and "Custom" pages, and
// `rollExtraRight` the room a roll keeps on its right: the first generation stores points and keeps 25
// points, the second millimetres and keeps 25 millimetres.
using LabelBuilder = std::function<pdf::ElementPtr(DocumentState& state, qsizetype index)>;
QCoro::Task<DocumentResult> labelSheet(std::shared_ptr<DocumentState> state, qsizetype labelCount, LabelBuilder label,
                                       double customHeightPerWidth, double marginUnit = 1, double rollExtraRight = 25);
// Label i of a sheet belongs to record labelRecords(counts)[i]: each record as many times as its count
// (below 0: none; capped at kMaxLabelCount), in order.
QList<qsizetype> labelRecords(const QList<qint64>& counts);
// One label: the template's nodes drawn with `record`, on a page that counts as a tax page.
pdf::ElementPtr drawLabel(DocumentState& state, templates::template_values::TemplateDocument record);
// "A custom label page needs its width and height" when a "Custom" template lacks them; empty otherwise.
QString customLabelPageProblem(const TemplateModel& templ);

// Writes the document (on a worker) and hands back its bytes or "Nothing to print", with the warnings;
// with TemplateResources::laidOutOnly, lays it out here and hands back the tree instead of bytes.
QCoro::Task<DocumentResult> finishDocument(pdf::Document document, std::shared_ptr<DocumentState> state);
DocumentResult failedDocument(const QString& message);

}  // namespace templates::first_generation

}  // namespace kemora
