// The node renderer of the first-generation engine: one template node (`TemplateWidgetModel`) and the
// page it is drawn on in, one element of the layout layer out. Nodes holding nodes are drawn
// recursively. One bad node never stops the document: what cannot be drawn is an empty box, and the
// document notes one warning for each kind of fallback.
#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/helpers/template_helper/tables/table_styling.h"
#include "app/helpers/template_helper/template_engine.h"
#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_text.h"

#include <QSet>

namespace kemora {

namespace TemplateHelper {

// The fallbacks a document can need; each is reported once per document.
enum class Fallback { Font, Image, Colour, Code };

// What one document being built shares across its pages and nodes.
class RenderSession {
public:
    explicit RenderSession(TemplateResources resources);
    const TemplateResources& resources() const { return m_resources; }
    const template_values::TemplateSession& session() const { return m_resources.session; }
    // The first call of each kind keeps its line; later ones are dropped.
    void warn(Fallback kind, const QString& line);
    const QStringList& warnings() const { return m_warnings; }
    template_values::UpiNotice& upiNotice() { return m_upi; }
    TaxTableLook& taxTableLook() { return m_taxLook; }
    // The session font of that name, registered with the layout layer; false when there is none.
    bool hasFont(const QString& name) const;
    const QByteArray* icon(const QString& name) const;

private:
    TemplateResources m_resources;
    QSet<int> m_warned;
    QStringList m_warnings;
    template_values::UpiNotice m_upi;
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
    template_values::TemplateDocument document;
    PagePosition page;
    QString printType;
};

// ---- tables ------------------------------------------------------------------------------------------
// The document tables are laid out by builders of their own (tables/document_tables.h), which the
// registry starts with; a kind can be replaced or, with an empty function, removed. A kind without a
// builder draws nothing.
enum class TableKind { Product, PurchaseProduct, Voucher, Kot, Tax, PurchaseTax, GstSummary };

struct TableRequest {
    TableKind kind = TableKind::Product;
    const TemplateWidgetModel* node = nullptr;
    const NodeContext* context = nullptr;
    // The document the table reads: the call's own when it is of the table's kind, else the sample.
    const sale_model::SaleModel* sale = nullptr;
    const purchase_model::PurchaseModel* purchase = nullptr;
    const voucher_model::VoucherModel* voucher = nullptr;
    const order_model::KotModel* kot = nullptr;
    double fillerHeight = 0;  // the empty space of the lines a page lacks (line tables)
    bool lastItemPage = false;
    // Tax tables: the page position the table counts its HSN lines from.
    int taxPosition = 0;
    bool splitsTax = false;  // the document's GST type is "LGST"
};
using TableBuilder = std::function<pdf::ElementPtr(const TableRequest&)>;
// Installs (or, with an empty function, removes) the builder of a kind.
void setTableBuilder(TableKind kind, TableBuilder builder);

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

}  // namespace TemplateHelper

}  // namespace kemora
