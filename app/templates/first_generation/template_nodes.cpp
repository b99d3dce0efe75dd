#include "app/templates/first_generation/template_nodes.h"

#include "app/platform/pdf/pdf_text.h"
#include "app/templates/first_generation/tables/document_tables.h"
#include "app/templates/first_generation/template_values.h"

#include <QFile>
#include <QHash>
#include <QtMath>
#include <cmath>

namespace kemora {

namespace templates::first_generation {

using namespace pdf;

// ---- the document being built -------------------------------------------------------------------------

RenderSession::RenderSession(TemplateResources resources) : m_resources(std::move(resources)) {
    // The registry is one instance shared by all sessions, so fonts registered for one document
    // are still there for the next.
    FontRegistry& registry = FontRegistry::instance();
    registry.ensureDefaultFont();
    for (const NamedBytes& font : m_resources.fonts) {
        if (font.name.isEmpty()) continue;
        // A name the registry already holds counts as available and its bytes are not registered
        // again, so the earlier font stays in use under that name. A font that fails to register
        // is left out of m_fonts, which later makes textStyle fall back and warn.
        if (registry.contains(font.name) || registry.registerFont(font.name, font.bytes)) m_fonts.insert(font.name);
    }
}

// Keeps the first line of each kind only. If two fonts are missing, the warning names the first
// one met while drawing, and the second leaves no trace.
void RenderSession::warn(Fallback kind, const QString& line) {
    if (m_warned.contains(int(kind))) return;
    m_warned.insert(int(kind));
    m_warnings.append(line);
}

bool RenderSession::hasFont(const QString& name) const {
    return m_fonts.contains(name);
}

// The pointer refers to bytes held inside m_resources, so it is valid only while the session lives
// and its icon list is unchanged. With duplicate names the first entry wins.
const QByteArray* RenderSession::icon(const QString& name) const {
    for (const NamedBytes& icon : m_resources.icons)
        if (icon.name == name) return &icon.bytes;
    return nullptr;
}

// ---- tables ------------------------------------------------------------------------------------------

namespace {

QHash<int, TableBuilder>& tableBuilders(TableGeneration generation) {
    // Filled from documentTables() on the first call for either generation. Later changes go
    // through setTableBuilder and last for the life of the process, across documents.
    static QHash<int, TableBuilder> first = [] {
        QHash<int, TableBuilder> all;
        for (auto& [kind, builder] : documentTables()) all.insert(int(kind), std::move(builder));
        return all;
    }();
    // Starts empty, so until builders are installed a second-generation buildTable hands back the
    // caller's `missing` element.
    static QHash<int, TableBuilder> second;
    return generation == TableGeneration::First ? first : second;
}

}  // namespace

// An empty function removes the entry instead of storing it, because buildTable calls whatever it
// finds without testing it.
void setTableBuilder(TableKind kind, TableBuilder builder, TableGeneration generation) {
    if (builder)
        tableBuilders(generation).insert(int(kind), std::move(builder));
    else
        tableBuilders(generation).remove(int(kind));
}

// ---- words and values ---------------------------------------------------------------------------------

MainAxisAlignment getMainAlignment(const QString& word) {
    // The words are case-sensitive. An unknown or absent word gives Start here, but Center on the
    // cross axis and Unset for text, so the three lookups cannot share one default.
    if (word == QLatin1String("End")) return MainAxisAlignment::End;
    if (word == QLatin1String("Center")) return MainAxisAlignment::Center;
    if (word == QLatin1String("SpaceBetween")) return MainAxisAlignment::SpaceBetween;
    if (word == QLatin1String("SpaceAround")) return MainAxisAlignment::SpaceAround;
    if (word == QLatin1String("SpaceEvenly")) return MainAxisAlignment::SpaceEvenly;
    return MainAxisAlignment::Start;
}

CrossAxisAlignment getCrossAlignment(const QString& word) {
    if (word == QLatin1String("Start")) return CrossAxisAlignment::Start;
    if (word == QLatin1String("End")) return CrossAxisAlignment::End;
    if (word == QLatin1String("Stretch")) return CrossAxisAlignment::Stretch;
    return CrossAxisAlignment::Center;
}

TextAlign getTextAlignment(const QString& word) {
    if (word == QLatin1String("Left")) return TextAlign::Left;
    if (word == QLatin1String("Center")) return TextAlign::Center;
    if (word == QLatin1String("Right")) return TextAlign::Right;
    if (word == QLatin1String("Justify")) return TextAlign::Justify;
    return TextAlign::Unset;
}

// Each digit is an index into priceCode. With "ABCDEFGHIJ" the text "407" becomes "EAH".
// Characters that are not digits are dropped, and so are digits beyond the end of a short code:
// with "ABC", "2051" becomes "CAB". An empty code gives an empty text.
QString getPurchaseCode(const QString& text, const QString& priceCode) {
    QString out;
    for (const QChar ch : text) {
        const int d = ch.unicode() - '0';
        if (d >= 0 && d <= 9 && d < priceCode.size()) out += priceCode.at(d);
    }
    return out;
}

Symbology getBarcodeType(const QString& word) {
    if (word == QLatin1String("Code39")) return Symbology::Code39;
    if (word == QLatin1String("GS128")) return Symbology::Gs1_128;
    if (word == QLatin1String("DataMatrix")) return Symbology::DataMatrix;
    return Symbology::Code128;
}

// Accepts hexadecimal with a 0x prefix or a plain decimal and keeps the low 32 bits as alpha, red,
// green, blue. "0xFF0000FF", "4278190335" and "-16776961" all give opaque blue. Alpha is taken as
// written, so the six-digit "0x0000FF" is fully transparent.
std::optional<QColor> colorFromText(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    quint64 value = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digits = t.mid(2);
        if (digits.isEmpty() || digits.size() > 16) return std::nullopt;
        value = digits.toULongLong(&ok, 16);
    } else {
        // Only digits (and a leading minus, as a signed 32-bit colour is stored): no blanks, no "+".
        if (t.isEmpty() || t.size() > 20) return std::nullopt;
        for (qsizetype i = 0; i < t.size(); ++i)
            if (!t.at(i).isDigit() && !(i == 0 && t.at(i) == u'-' && t.size() > 1)) return std::nullopt;
        // The signed reading comes first so that a leading minus works: -16776961 becomes
        // 0xFFFFFFFFFF0000FF and the mask below leaves 0xFF0000FF. Numbers above the signed 64-bit
        // range fail here and get a second try as unsigned. The limit of 20 characters fits the
        // longest value of either kind.
        value = quint64(t.toLongLong(&ok, 10));
        if (!ok) value = t.toULongLong(&ok, 10);
    }
    if (!ok) return std::nullopt;
    return QColor::fromRgba(QRgb(value & 0xFFFFFFFFu));
}

QColor colorOf(const std::optional<QString>& text, const NodeContext& c, QColor fallback) {
    return documentColours(*c.render)(text, fallback);
}

namespace {

bool isType(const NodeContext& c, const char* word) {
    return c.type == QLatin1String(word);
}

// Gives the sale only when the type word and the kind of document held both match. Callers use the
// null result as the test for "not an invoice", so a mismatched document is treated like no
// document.
const sale_model::SaleModel* callSale(const NodeContext& c) {
    return isType(c, "Invoice") ? templates::template_values::documentAs<sale_model::SaleModel>(c.document) : nullptr;
}
const purchase_model::PurchaseModel* callPurchase(const NodeContext& c) {
    return isType(c, "PurchaseVoucher")
               ? templates::template_values::documentAs<purchase_model::PurchaseModel>(c.document)
               : nullptr;
}

}  // namespace

QString gstTypeOf(const NodeContext& c) {
    if (const auto* sale = callSale(c)) return sale->gstType.value_or(QString());
    if (const auto* purchase = callPurchase(c)) return purchase->gstType.value_or(QString());
    return {};
}

// Absent and negative sizes become 0. This is the common fallback of the renderer, which lets
// callers add a child without checking whether it could be drawn.
ElementPtr emptyBox(std::optional<double> width, std::optional<double> height) {
    return make<Spacer>(std::max(0.0, width.value_or(0)), std::max(0.0, height.value_or(0)));
}

TextStyle textStyle(const TextLook& look, const NodeContext& c) {
    TextStyle style;
    // An absent size keeps the TextStyle default; the same goes for the font when the name is
    // empty, "Default" or not available.
    if (look.size) style.size = *look.size;
    style.color = colorOf(look.color, c);
    style.bold = look.bold;
    style.italic = look.italic;
    style.letterSpacing = look.letterSpacing;
    if (!look.font.isEmpty() && look.font != QLatin1String("Default")) {
        if (c.render->hasFont(look.font))
            style.font = look.font;
        else
            c.render->warn(
                Fallback::Font,
                QStringLiteral("The font \"%1\" is not available; the default font was used").arg(look.font));
    }
    return style;
}

// The fallback box keeps the requested width and height, so an unreadable picture does not shift
// the elements around it. `what` is the subject of the warning sentence.
ElementPtr fittedPicture(const QByteArray& bytes, std::optional<double> width, std::optional<double> height,
                         const NodeContext& c, const QString& what) {
    Image::Result picture = Image::fromBytes(bytes, width, height);
    if (picture.element) return std::move(picture.element);
    c.render->warn(Fallback::Image, QStringLiteral("%1 could not be read; an empty box stands in its place").arg(what));
    return emptyBox(width, height);
}

ElementPtr codeElement(Symbology symbology, const QString& data, double width, double height, bool showText,
                       const NodeContext& c) {
    Barcode::Result code = Barcode::create(symbology, data, width, height, showText);
    if (code.element) return std::move(code.element);
    // Empty data leaves the box without a warning. Warnings are kept one per kind, so noting an
    // empty code would hide a later one whose data could not be encoded.
    if (!data.isEmpty())
        c.render->warn(Fallback::Code, QStringLiteral("A code could not be drawn (%1)").arg(code.error));
    return emptyBox(width, height);
}

bool showsOnPage(const std::optional<bool>& fixed, const std::optional<bool>& lastPage,
                 const std::optional<bool>& taxPage, const PagePosition& p) {
    // The flags are alternatives, and an absent flag counts as false. A container with none of the
    // three set is therefore not drawn on any page.
    return fixed.value_or(false) || (lastPage.value_or(false) && p.isLastItemPage()) ||
           (taxPage.value_or(false) && p.isTaxPage());
}

bool flexChildShows(const std::optional<bool>& fixed, const std::optional<bool>& lastPage,
                    const std::optional<bool>& taxPage, bool firstIsTaxTable, const PagePosition& p) {
    // The order of the tests matters. `fixed` wins even over an overflowing HSN summary, and on
    // the last item page a set `lastPage` settles the answer there, so `taxPage` is not consulted
    // after it.
    if (fixed.value_or(false)) return true;
    // An overflowing HSN summary prints on the tax pages instead.
    if (lastPage.value_or(false) && p.isLastItemPage()) return !(firstIsTaxTable && p.hsnOverflow);
    return taxPage.value_or(false) && p.isTaxPage();
}

std::unique_ptr<pdf::Box> decoratedBox(ElementPtr child, const BoxLook& look, const NodeContext& c) {
    auto box = make<pdf::Box>(std::move(child));
    box->margin = look.margin;
    box->padding = look.padding;
    // Filling the available space beats a given size, and a given size beats the child's own.
    // Negative sizes are raised to 0.
    box->width = look.fullWidth ? Dimension::fill()
                 : look.width   ? Dimension::fixed(std::max(0.0, *look.width))
                                : Dimension::content();
    box->height = look.fullHeight ? Dimension::fill()
                  : look.height   ? Dimension::fixed(std::max(0.0, *look.height))
                                  : Dimension::content();
    // The fill is parsed here and not through colorOf alone, because colorOf hands back its
    // fallback colour for bad text. A box with an unreadable fill must stay without a background,
    // or it would be painted in that colour.
    if (look.fill) {
        if (auto fill = colorFromText(*look.fill))
            box->fill = *fill;
        else
            colorOf(look.fill, c);  // notes the warning; no background
    }
    box->radius = std::max(0.0, look.radius.value_or(0));
    const QColor line = colorOf(look.borderColor, c);
    // Without a width the left and bottom sides are hairlines and the top and right ones 1 point.
    const auto side = [&](const std::optional<bool>& flag, double defaultWidth) {
        // A side whose flag is absent is drawn; only an explicit false removes it. A given
        // borderWidth replaces the default of all four sides, with negative widths raised to 0.
        return BorderSide{flag.value_or(true), std::max(0.0, look.borderWidth.value_or(defaultWidth)), line};
    };
    box->borders = {side(look.left, 0), side(look.top, 1), side(look.right, 1), side(look.bottom, 0)};
    return box;
}

ElementPtr dashedLine(std::optional<double> dashWidth, std::optional<double> dashHeight,
                      const std::optional<QString>& colorText, const NodeContext& c) {
    const double width = dashWidth.value_or(0);
    // Written as a negation so that a NaN width is turned away along with zero and negative ones,
    // before it is used as a divisor.
    if (!(width > 0)) return emptyBox();
    const QString& format = c.page.pageFormat;
    const double base = format == QLatin1String("Roll80") ? 250 : format == QLatin1String("Roll57") ? 180 : 400;
    // Each dash is reckoned with a gap of its own width. A 4-point dash gives floor(250 / 8) = 31
    // dashes on "Roll80" and floor(400 / 8) = 50 on a sheet. A dash wider than half the base gives
    // 0 and so no line. SpaceBetween then spreads the dashes over the row's real width, so the
    // base sets their number and not the line's length.
    const int dashes = int(std::floor(base / (2 * width)));
    if (dashes <= 0) return emptyBox();
    const QColor color = colorOf(colorText, c);
    const double height = std::max(0.0, dashHeight.value_or(1));
    auto row = make<Row>();
    row->mainAxis = MainAxisAlignment::SpaceBetween;
    for (int i = 0; i < dashes; ++i) {
        auto dash = make<pdf::Box>();
        dash->width = Dimension::fixed(width);
        dash->height = Dimension::fixed(height);
        dash->fill = color;
        row->add(std::move(dash));
    }
    return row;
}

namespace {

// Only the first child is drawn; further children of a container, flexible or rotation node are
// ignored.
ElementPtr firstChild(const TemplateWidgetModel& node, const NodeContext& c) {
    return node.children.isEmpty() ? emptyBox() : getWidgetFromJson(node.children.first(), c);
}

// Text nodes reuse fields that mean geometry elsewhere: fullWidth is bold, yAlignment may say
// "Italic", topMargin is letter spacing, fillColor is the font name and boarderColor the reading
// direction. Code that treats these as box settings for every node would misread text nodes.
ElementPtr textElement(const TemplateWidgetModel& node, const QString& shown, const NodeContext& c) {
    TextLook look;
    look.size = node.size;
    look.color = node.color;
    look.bold = node.fullWidth.value_or(false);
    look.italic = node.yAlignment.value_or(QString()) == QLatin1String("Italic");
    look.letterSpacing = node.topMargin.value_or(0);
    look.font = node.fillColor.value_or(QString());
    const TextStyle style = textStyle(look, c);
    const QString direction = node.boarderColor.value_or(QString());
    // An absent direction and "LTR" both read left to right; any other word turns the text right
    // to left.
    const bool rtl = !direction.isEmpty() && direction != QLatin1String("LTR");
    return make<Text>(shown, style, getTextAlignment(node.xAlignment.value_or(QString())), rtl);
}

QString valueOf(const QString& text, const NodeContext& c, bool withPrintType) {
    return getValue(text, c.type, c.document, c.render->session(), withPrintType ? c.printType : QString());
}

ElementPtr container(const TemplateWidgetModel& node, const NodeContext& c) {
    // A hidden container returns before its child is built, so nodes inside it add no warnings on
    // that page.
    if (!showsOnPage(node.fixed, node.isLastPage, node.isTaxPage, c.page)) return emptyBox();
    BoxLook look = boxLookOf(node);
    // For a container the node's `color` is the colour of its border lines; the background comes
    // separately from the look's fill.
    look.borderColor = node.color;
    auto box = decoratedBox(firstChild(node, c), look, c);
    box->clip = true;  // text taller or wider than the container is cut at its edges, never printed over its neighbours
    return box;
}

ElementPtr flexible(const TemplateWidgetModel& node, const NodeContext& c, bool invoiceRules) {
    // The factor defaults to 1. It drops to 0 when the first child is a tax table and the document
    // has no GST type, since that table has nothing to show. Without the invoice rules a childless
    // node gets 1 whatever its `flex` says. Negative factors end up as 0.
    int factor = int(node.flex.value_or(1));
    if (!node.children.isEmpty()) {
        if (node.children.first().type.value_or(QString()) == QLatin1String("taxTable") && gstTypeOf(c).isEmpty())
            factor = 0;
    } else if (!invoiceRules) {
        factor = 1;
    }
    return make<Flexible>(firstChild(node, c), std::max(0, factor));
}

}  // namespace

// Which document each table reads: the call's own of the table's kind, else the stand-in.
TableRequest tableRequest(TableKind kind, const NodeContext& c) {
    TableRequest r;
    r.kind = kind;
    r.context = &c;
    r.sale = callSale(c) ? callSale(c) : &sampleSale();
    r.purchase = callPurchase(c) ? callPurchase(c) : &samplePurchase();
    const auto* voucher = isType(c, "Voucher")
                              ? templates::template_values::documentAs<voucher_model::VoucherModel>(c.document)
                              : nullptr;
    r.voucher = voucher ? voucher : &emptyVoucher();
    const auto* kot =
        isType(c, "KOT") ? templates::template_values::documentAs<order_model::KotModel>(c.document) : nullptr;
    r.kot = kot ? kot : &emptyKot();
    const auto* jobSheet = isType(c, "JobSheet")
                               ? templates::template_values::documentAs<job_sheet_model::JobSheetModel>(c.document)
                               : nullptr;
    r.jobSheet = jobSheet ? jobSheet : &emptyJobSheet();
    r.fillerHeight = fillerHeight(c);
    r.lastItemPage = c.page.isLastItemPage();
    return r;
}

// `missing` comes back both when no builder is installed and when the builder returns null. A
// caller that passes null can therefore see that nothing was drawn.
ElementPtr buildTable(const TableRequest& request, TableGeneration generation, ElementPtr missing) {
    const auto& builders = tableBuilders(generation);
    const auto it = builders.constFind(int(request.kind));
    if (it == builders.constEnd()) return missing;
    ElementPtr table = (*it)(request);
    return table ? std::move(table) : std::move(missing);
}

std::optional<TableRequest> taxTableRequest(const NodeContext& c) {
    const PagePosition& p = c.page;
    const auto* sale = callSale(c);
    const auto* purchase = callPurchase(c);
    const auto hasGst = [](const std::optional<QString>& g) { return g && !g->isEmpty(); };
    TableRequest r;
    // A sale gets the table on a tax page whatever its GST type, but on the last item page only
    // with a non-empty one. A purchase voucher gets it from here on the last item page only. No
    // request means that the node draws nothing on this page.
    if (sale && (p.isTaxPage() || (p.isLastItemPage() && hasGst(sale->gstType)))) {
        r = tableRequest(TableKind::Tax, c);
        r.splitsTax = sale->gstType.value_or(QString()) == QLatin1String("LGST");
    } else if (purchase && p.isLastItemPage() && hasGst(purchase->gstType)) {
        r = tableRequest(TableKind::PurchaseTax, c);
        r.splitsTax = purchase->gstType.value_or(QString()) == QLatin1String("LGST");
    } else {
        return std::nullopt;
    }
    r.taxPosition = p.pageCount;
    return r;
}

namespace {

// Takes the request by value so that the node can be added to a copy, then calls the
// three-argument version. The node pointer is borrowed for that call alone.
ElementPtr buildTable(TableRequest request, const TemplateWidgetModel& node) {
    request.node = &node;
    return buildTable(request, TableGeneration::First, emptyBox());
}

ElementPtr tableNode(const TemplateWidgetModel& node, const NodeContext& c) {
    const PagePosition& p = c.page;
    // A roll takes this branch whichever kind of page it reports, so its "table" node shows the
    // document's lines. On sheets the same node shows lines on item pages and the HSN tax table on
    // the others.
    if (isRollFormat(p.pageFormat) || p.isItemPage()) {
        TableKind kind;
        if (isType(c, "Invoice"))
            kind = TableKind::Product;
        else if (isType(c, "PurchaseVoucher"))
            kind = TableKind::PurchaseProduct;
        else if (isType(c, "Voucher"))
            kind = TableKind::Voucher;
        else if (isType(c, "KOT"))
            kind = TableKind::Kot;
        else
            return emptyBox();  // other kinds have no line table of their own
        return buildTable(tableRequest(kind, c), node);
    }
    TableRequest r = tableRequest(TableKind::Tax, c);
    r.taxPosition = p.pageIndex;
    // r.sale can be read without a check because tableRequest puts the sample sale there when the
    // call has none.
    r.splitsTax = r.sale->gstType.value_or(QString()) == QLatin1String("LGST");
    return buildTable(r, node);
}

ElementPtr taxTableNode(const TemplateWidgetModel& node, const NodeContext& c) {
    const std::optional<TableRequest> r = taxTableRequest(c);
    return r ? buildTable(*r, node) : emptyBox();
}

}  // namespace

// Height that pads a short line table to a full page, at 23 points a line. With 10 lines per page,
// 3 lines give (10 - 3) * 23 = 161 points, and 12 lines give a negative number that is raised to
// 0. The count covers the whole document and not one page, so a document longer than a page gets
// no filler on any page.
double fillerHeight(const NodeContext& c) {
    qsizetype lines = 0;
    if (const auto* sale = callSale(c))
        lines = sale->itemLines ? sale->itemLines->size() : 0;
    else if (const auto* purchase = callPurchase(c))
        lines = purchase->itemLines ? purchase->itemLines->size() : 0;
    else if (const auto* v = isType(c, "Voucher")
                                 ? templates::template_values::documentAs<voucher_model::VoucherModel>(c.document)
                                 : nullptr)
        lines = v->transactionLines ? v->transactionLines->size() : 0;
    else if (const auto* kot =
                 isType(c, "KOT") ? templates::template_values::documentAs<order_model::KotModel>(c.document) : nullptr)
        lines = kot->orderItems.size();
    else if (const auto* sheet =
                 isType(c, "JobSheet")
                     ? templates::template_values::documentAs<job_sheet_model::JobSheetModel>(c.document)
                     : nullptr)
        lines = reportedProblemCount(*sheet);
    else
        return 0;
    return std::max(0.0, double(c.page.linesPerPage - lines) * 23.0);
}

// ---- the renderer ------------------------------------------------------------------------------------

ElementPtr getFlexChild(const TemplateWidgetModel& node, const NodeContext& c) {
    // The kind of the first child is looked up before the visibility test, because a flexible led
    // by a tax table must vanish from the last item page when the HSN summary overflows.
    const bool taxFirst =
        !node.children.isEmpty() && node.children.first().type.value_or(QString()) == QLatin1String("taxTable");
    return flexChildShows(node.fixed, node.isLastPage, node.isTaxPage, taxFirst, c.page) ? flexible(node, c, true)
                                                                                         : emptyBox();
}

ElementPtr getWidgetFromJson(const TemplateWidgetModel& node, const NodeContext& c) {
    const QString kind = node.type.value_or(QString());
    // Each branch must leave a non-null element here, since the tag is written through it at the
    // end. The closing else covers unknown and absent types with an empty box.
    ElementPtr element;
    if (kind == QLatin1String("title")) {
        TextStyle style;
        if (node.size) style.size = *node.size;
        style.color = colorOf(node.color, c);
        element = make<Text>(node.title.value_or(QString()), style, TextAlign::Center);
    } else if (kind == QLatin1String("verticalSpace")) {
        element = emptyBox(0, node.height);
    } else if (kind == QLatin1String("horizontalSpace")) {
        element = emptyBox(node.width, 0);
    } else if (kind == QLatin1String("row") || kind == QLatin1String("column")) {
        const bool row = kind == QLatin1String("row");
        std::unique_ptr<Flex> flex = row ? std::unique_ptr<Flex>(make<Row>()) : std::unique_ptr<Flex>(make<Column>());
        // The main axis follows the direction of the flex: xAlignment for a row, yAlignment for a
        // column. The other field goes to the cross axis.
        const QString mainWord = (row ? node.xAlignment : node.yAlignment).value_or(QString());
        const QString crossWord = (row ? node.yAlignment : node.xAlignment).value_or(QString());
        flex->mainAxis = getMainAlignment(mainWord);
        flex->crossAxis = getCrossAlignment(crossWord);
        for (const TemplateWidgetModel& child : node.children) flex->add(getWidgetFromJson(child, c));
        element = std::move(flex);
    } else if (kind == QLatin1String("text")) {
        const QString value = node.value.value_or(QString());
        const QString title = node.title.value_or(QString());
        // With a value, the title is a suffix: a value resolved to "120" with the title "/-"
        // prints "120/-". Without one the title stands alone. Of the node kinds, only this one
        // passes the print type on to the lookup.
        element = textElement(node, value.isEmpty() ? title : valueOf(value, c, true) + title, c);
    } else if (kind == QLatin1String("priceCode")) {
        const QString value = node.value.value_or(QString());
        QString shown = node.title.value_or(QString());
        if (!value.isEmpty()) {
            const QString number = valueOf(value, c, false);
            // Only the part before the decimal point is coded: "450.75" becomes "450", and with
            // the code "ABCDEFGHIJ" prints "EFA". Unlike in a text node, the title is replaced and
            // not appended.
            shown = getPurchaseCode(number.section(u'.', 0, 0), c.render->session().priceCode);
        }
        element = textElement(node, shown, c);
    } else if (kind == QLatin1String("container")) {
        element = container(node, c);
    } else if (kind == QLatin1String("flexible")) {
        // Page flags are applied to flexible nodes of invoices and purchase vouchers only; on
        // other documents the node is drawn on every page.
        element =
            isType(c, "Invoice") || isType(c, "PurchaseVoucher") ? getFlexChild(node, c) : flexible(node, c, false);
    } else if (kind == QLatin1String("table")) {
        element = tableNode(node, c);
    } else if (kind == QLatin1String("taxTable")) {
        element = taxTableNode(node, c);
    } else if (kind == QLatin1String("gstPercentageBreakup")) {
        const auto* sale = callSale(c);
        // The GST type and the tax data are both required before the builder is called, so the
        // summary builder is not reached without tax data.
        if (sale && sale->gstType && !sale->gstType->isEmpty() && sale->taxData)
            element = buildTable(tableRequest(TableKind::GstSummary, c), node);
        else
            element = emptyBox();
    } else if (kind == QLatin1String("qrcode")) {
        const QString value = node.value.value_or(QString());
        c.render->upiNotice().paymentLinkMissing(value, c.render->session());
        // A node with neither value nor title encodes the words "No data". A value that resolves
        // to nothing does not get this text and ends as an empty box in codeElement.
        QString data;
        if (!value.isEmpty())
            data = valueOf(value, c, false);
        else
            data = node.title.value_or(QString()).isEmpty() ? QStringLiteral("No data") : *node.title;
        element = codeElement(Symbology::QrCode, data, node.width.value_or(50), node.height.value_or(50), false, c);
    } else if (kind == QLatin1String("image")) {
        const QString path = c.render->resources().logoPath;
        QFile file(path);
        // No logo path means no logo was chosen, which gives an empty box without a warning. A
        // path that cannot be opened goes through fittedPicture with no bytes, so that it is
        // reported like a damaged picture.
        if (path.isEmpty())
            element = emptyBox(node.width, node.height);
        else if (!file.open(QIODevice::ReadOnly))
            element = fittedPicture({}, node.width, node.height, c, QStringLiteral("The logo"));
        else
            element = fittedPicture(file.readAll(), node.width, node.height, c, QStringLiteral("The logo"));
    } else if (kind == QLatin1String("icon")) {
        const QByteArray* bytes = c.render->icon(node.value.value_or(QString()));
        // An icon name the session does not hold leaves an empty box silently; only bytes that
        // cannot be read are reported.
        element = bytes ? fittedPicture(*bytes, node.width, node.height, c, QStringLiteral("An icon"))
                        : emptyBox(node.width, node.height);
    } else if (kind == QLatin1String("barcode")) {
        const QString value = node.value.value_or(QString());
        const QString data = value.isEmpty() ? node.title.value_or(QString()) : valueOf(value, c, false);
        // Here `color` holds the symbology word and `topBorder` says whether the text is printed
        // with the code, shown when absent.
        element = codeElement(getBarcodeType(node.color.value_or(QString())), data, node.width.value_or(80),
                              node.height.value_or(20), node.topBorder.value_or(true), c);
    } else if (kind == QLatin1String("horizontalLine")) {
        element = dashedLine(node.width, node.height, node.color, c);
    } else if (kind == QLatin1String("rotation")) {
        element = make<Rotated>(firstChild(node, c), node.borderRadius.value_or(0));
    } else {
        element = emptyBox();
    }
    if (node.id) element->tag = *node.id;
    return element;
}

// ---- stand-in documents ------------------------------------------------------------------------------

namespace {

QDateTime sampleDate() {
    // A fixed moment, read as local time because the text has no zone, keeps the sample documents
    // the same on every run.
    return QDateTime::fromString(QStringLiteral("2023-07-10T00:02:00.000"), Qt::ISODateWithMs);
}

}  // namespace

const sale_model::SaleModel& sampleSale() {
    // Built once and shared by reference for the life of the process, so requests may keep
    // pointing at it while they draw. The totals agree with each other: 6800 taxable, no tax,
    // discount or rounding, 6800 in all.
    static const sale_model::SaleModel sale = [] {
        sale_model::SaleModel s;
        s.status = QStringLiteral("final");
        s.isPaid = true;
        s.paymentStatus = QStringLiteral("paid");
        s.isQuotation = false;
        s.isSaleReturn = false;
        s.saleType = QStringLiteral("Sales");
        s.saleDate = sampleDate();
        s.taxableValue = 6800;
        s.finalTotal = 6800;
        s.taxValue = 0;
        s.discount = 0;
        s.dueAmount = 0;
        s.roundOffAmount = 0;
        return s;
    }();
    return sale;
}

const purchase_model::PurchaseModel& samplePurchase() {
    static const purchase_model::PurchaseModel purchase = [] {
        purchase_model::PurchaseModel p;
        p.purchaseDate = sampleDate();
        p.isPurchaseReturn = false;
        p.status = QStringLiteral("final");
        p.paymentStatus = QStringLiteral("paid");
        p.isPaid = true;
        p.taxableValue = 6800;
        p.taxValue = 0;
        p.discount = 0;
        p.finalTotal = 6800;
        p.dueAmount = 0;
        p.roundOffAmount = 0;
        return p;
    }();
    return purchase;
}

const voucher_model::VoucherModel& emptyVoucher() {
    static const voucher_model::VoucherModel voucher;
    return voucher;
}

const order_model::KotModel& emptyKot() {
    static const order_model::KotModel kot;
    return kot;
}

const job_sheet_model::JobSheetModel& emptyJobSheet() {
    static const job_sheet_model::JobSheetModel jobSheet;
    return jobSheet;
}

qsizetype reportedProblemCount(const job_sheet_model::JobSheetModel& jobSheet) {
    // Problems are counted by their separators: "Screen,Battery" gives 2. Absent or empty text
    // still gives 1, and a trailing comma adds one, so "Screen," gives 2. The result is at least
    // 1, which fillerHeight relies on to leave room for one line.
    return jobSheet.problemReportedByTheCustomer.value_or(QString()).count(u',') + 1;
}

}  // namespace templates::first_generation

}  // namespace kemora
