// The node renderer of the first-generation engine: one template node (`TemplateWidgetModel`) and the
// page it is drawn on in, one element of the layout layer out. Nodes holding nodes are drawn
// recursively. One bad node never stops the document: what cannot be drawn is an empty box, and the
// document notes one warning for each kind of fallback.
#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/templates/first_generation/tables/table_styling.h"
#include "app/templates/first_generation/template_engine.h"

#include <QSet>

namespace kemora {

namespace templates::first_generation {

// The fallbacks a document can need; each is reported once per document.
enum class Fallback { Font, Image, Colour, Code, Rotation, Opacity };

// What one document being built shares across its pages and nodes.
class RenderSession {
public:
    explicit RenderSession(TemplateResources resources);
    const TemplateResources& resources() const { return m_resources; }
    const templates::template_values::TemplateSession& session() const { return m_resources.session; }
    // The first call of each kind keeps its line; later ones are dropped.
    void warn(Fallback kind, const QString& line);
    const QStringList& warnings() const { return m_warnings; }
    templates::template_values::UpiNotice& upiNotice() { return m_upi; }
    TaxTableLook& taxTableLook() { return m_taxLook; }
    // The session font of that name, registered with the layout layer; false when there is none.
    bool hasFont(const QString& name) const;
    const QByteArray* icon(const QString& name) const;

private:
    TemplateResources m_resources;
    QSet<int> m_warned;
    QStringList m_warnings;
    templates::template_values::UpiNotice m_upi;
    QSet<QString> m_fonts;
    TaxTableLook m_taxLook;
};

// Where a node is drawn: the page values of the page builders.
struct PagePosition {
    int pageIndex = 0;  // from 0
    int pageCount = 0;
    qint64 linesPerPage = 0;
    int itemPageCount = 0;
    qint64 hsnLinesPerPage = 0;
    bool hsnOverflow = false;
    QString pageFormat;

    bool isLastItemPage() const { return pageIndex + 1 == itemPageCount; }
    bool isItemPage() const { return itemPageCount >= pageIndex + 1; }
    bool isTaxPage() const { return !isItemPage(); }
};

// Everything a node is drawn with.
struct NodeContext {
    RenderSession* render = nullptr;
    QString type;  // the template's type word
    templates::template_values::TemplateDocument document;
    PagePosition page;
    QString printType;
};

// ---- tables ------------------------------------------------------------------------------------------
// The document tables are laid out by builders of their own (tables/document_tables.h), which the
// registry starts with; a kind can be replaced or, with an empty function, removed. A kind without a
// builder draws nothing. The two generations keep separate builders: each reads its own kind of node.
enum class TableKind { Product, PurchaseProduct, Voucher, Kot, Tax, PurchaseTax, GstSummary, JobSheet };
enum class TableGeneration { First, Second };

struct TableRequest {
    TableKind kind = TableKind::Product;
    const TemplateWidgetModel* node = nullptr;      // first generation
    const TemplateWidgetModelV2* nodeV2 = nullptr;  // second generation
    const NodeContext* context = nullptr;
    // The document the table reads: the call's own when it is of the table's kind, else the sample.
    const sale_model::SaleModel* sale = nullptr;
    const purchase_model::PurchaseModel* purchase = nullptr;
    const voucher_model::VoucherModel* voucher = nullptr;
    const order_model::KotModel* kot = nullptr;
    const job_sheet_model::JobSheetModel* jobSheet = nullptr;
    double fillerHeight = 0;  // the empty space of the lines a page lacks (line tables)
    bool lastItemPage = false;
    // Tax tables: the page position the table counts its HSN lines from.
    int taxPosition = 0;
    bool splitsTax = false;  // the document's GST type is "LGST"
};
using TableBuilder = std::function<pdf::ElementPtr(const TableRequest&)>;
// Installs (or, with an empty function, removes) the builder of a kind.
void setTableBuilder(TableKind kind, TableBuilder builder, TableGeneration generation = TableGeneration::First);
// A request of `kind` for the page of `context`, the documents filled in (no node yet).
TableRequest tableRequest(TableKind kind, const NodeContext& context);
// The HSN tax table of a "taxTable" node: on an invoice's tax page, or on the last item page of a sale or
// purchase that has a GST type; nothing elsewhere.
std::optional<TableRequest> taxTableRequest(const NodeContext& context);
// The table from the builder of its kind and generation; `missing` when there is none.
pdf::ElementPtr buildTable(const TableRequest& request, TableGeneration generation, pdf::ElementPtr missing);

// ---- pieces both generations draw with --------------------------------------------------------------
pdf::ElementPtr emptyBox(std::optional<double> width = {}, std::optional<double> height = {});
// The colour of a field; `fallback` when absent, and also (with one warning) when it is not a number.
QColor colorOf(const std::optional<QString>& text, const NodeContext& context, QColor fallback = Qt::black);
// A text style; a font the session lacks falls back to the default one, with one warning.
struct TextLook {
    std::optional<double> size;
    bool bold = false, italic = false;
    double letterSpacing = 0;
    std::optional<QString> color;
    QString font;  // empty or "Default": the document's default font
};
pdf::TextStyle textStyle(const TextLook& look, const NodeContext& context);
// A picture fitted in its box; bytes that do not decode give an empty box of that size, with one warning.
pdf::ElementPtr fittedPicture(const QByteArray& bytes, std::optional<double> width, std::optional<double> height,
                              const NodeContext& context, const QString& what);
// A code; data that cannot be encoded gives an empty box of the code's size, with one warning.
pdf::ElementPtr codeElement(pdf::Symbology symbology, const QString& data, double width, double height, bool showText,
                            const NodeContext& context);
// The page rule of containers: `fixed`, `isLastPage` on the last item page, `isTaxPage` on a tax page.
bool showsOnPage(const std::optional<bool>& fixed, const std::optional<bool>& lastPage,
                 const std::optional<bool>& taxPage, const PagePosition& page);
// The rule of a "flexible" node of an invoice or purchase voucher: whether its slot is built here (a
// last-page slot holding a tax table stays empty when the HSN summary has pages of its own).
bool flexChildShows(const std::optional<bool>& fixed, const std::optional<bool>& lastPage,
                    const std::optional<bool>& taxPage, bool firstIsTaxTable, const PagePosition& page);
// The GST type of the call's own sale or purchase; empty for the other kinds.
QString gstTypeOf(const NodeContext& context);
// A container's look, as both generations store it under their own keys.
struct BoxLook {
    pdf::EdgeInsets margin, padding;
    bool fullWidth = false, fullHeight = false;
    std::optional<double> width, height;
    std::optional<QString> fill, borderColor;
    std::optional<double> borderWidth, radius;
    std::optional<bool> left, top, right, bottom;  // absent: drawn
};
// The look both generations store under the same keys; the border colour is each one's own.
template <class Node>
BoxLook boxLookOf(const Node& node) {
    BoxLook look;
    look.margin = {node.leftMargin.value_or(0), node.topMargin.value_or(0), node.rightMargin.value_or(0),
                   node.bottomMargin.value_or(0)};
    look.padding = {node.leftPadding.value_or(0), node.topPadding.value_or(0), node.rightPadding.value_or(0),
                    node.bottomPadding.value_or(0)};
    look.fullWidth = node.fullWidth.value_or(false);
    look.fullHeight = node.fullHeight.value_or(false);
    look.width = node.width;
    look.height = node.height;
    look.fill = node.fillColor;
    look.borderWidth = node.boarderWidth;
    look.radius = node.borderRadius;
    look.left = node.leftBorder;
    look.top = node.topBorder;
    look.right = node.rightBorder;
    look.bottom = node.bottomBorder;
    return look;
}
std::unique_ptr<pdf::Box> decoratedBox(pdf::ElementPtr child, const BoxLook& look, const NodeContext& context);
// A dashed line across the page's span (400 points; 250 on "Roll80", 180 on "Roll57").
pdf::ElementPtr dashedLine(std::optional<double> width, std::optional<double> height,
                           const std::optional<QString>& color, const NodeContext& context);

// ---- the renderer ------------------------------------------------------------------------------------
pdf::ElementPtr getWidgetFromJson(const TemplateWidgetModel& node, const NodeContext& context);
// The "flexible" node of invoices and purchase vouchers (page rules of its own).
pdf::ElementPtr getFlexChild(const TemplateWidgetModel& node, const NodeContext& context);

pdf::MainAxisAlignment getMainAlignment(const QString& word);
pdf::CrossAxisAlignment getCrossAlignment(const QString& word);
pdf::TextAlign getTextAlignment(const QString& word);
// The letters of a number text: each digit d becomes the price code's character d; other characters,
// and digits past the code's length, are dropped. "1250" with "ABCDEFGHIJ" gives "BCFA".
QString getPurchaseCode(const QString& text, const QString& priceCode);
// "Code128", "Code39", "GS128", "DataMatrix"; any other word Code 128.
pdf::Symbology getBarcodeType(const QString& word);
// A colour text: a whole number, decimal or hexadecimal after "0x", read as 32-bit ARGB (six hex digits
// therefore give alpha 0). Nothing when the text is not such a number.
std::optional<QColor> colorFromText(const QString& text);
// (lines per page − the document's counted lines) × 23 points, never below 0.
double fillerHeight(const NodeContext& context);

// The documents that stand in for the kinds a call was not given (only the tables read them).
const sale_model::SaleModel& sampleSale();
const purchase_model::PurchaseModel& samplePurchase();
const voucher_model::VoucherModel& emptyVoucher();
const order_model::KotModel& emptyKot();
const job_sheet_model::JobSheetModel& emptyJobSheet();
// The problems a job sheet reports: its "problemReportedByTheCustomer" parts, one empty part when absent.
qsizetype reportedProblemCount(const job_sheet_model::JobSheetModel& jobSheet);

}  // namespace templates::first_generation

}  // namespace kemora
