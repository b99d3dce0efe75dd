/*
 * Builds the layout elements of one page by walking a tree of template nodes. getWidgetFromJson
 * picks a builder by the node's type word, and builders with children call it again for each
 * child, so the element tree grows from the leaves up. The same context goes down unchanged with
 * every call; it carries the document, the page position and the render object that supplies
 * session data, icons and resource paths and takes the warnings. Page rules are tested on the way
 * down, so a hidden container or flexible node gives an empty box without its subtree being built.
 * Bad or absent template input ends in a default or an empty box, in several cases with a warning.
 */
#include "app/templates/second_generation/pdf/template_node_renderer.h"

#include "app/data/models/money.h"
#include "app/data/models/sale_model.h"
#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/templates/second_generation/document_values.h"
#include "app/templates/second_generation/image_helper.h"

#include <QFile>

namespace kemora::templates::second_generation {

namespace template_pdf_helper {

using namespace pdf;
using templates::first_generation::emptyBox;
using templates::first_generation::Fallback;
using templates::first_generation::TableKind;
using Node = TemplateWidgetModelV2;

namespace {

// An absent field and an empty one become the same here, so callers need only test isEmpty().
QString word(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// The result refers either into the node or to one shared empty list, so it is valid only as long
// as the node is.
const QList<Node>& childrenOf(const Node& node) {
    // Static because a reference to it is returned; a local list would be gone by the time the
    // caller looped over it.
    static const QList<Node> none;
    return node.children ? *node.children : none;
}

bool isType(const PdfContext& c, const char* type) {
    return c.type == QLatin1String(type);
}

// For nodes that wrap a single child: any further children are ignored, and a node with none gives
// an empty box, so callers get an element in both cases.
ElementPtr firstChild(const Node& node, const PdfContext& c) {
    const QList<Node>& children = childrenOf(node);
    return children.isEmpty() ? emptyBox() : getWidgetFromJson(children.first(), c);
}

bool firstIsTaxTable(const Node& node) {
    const QList<Node>& children = childrenOf(node);
    return !children.isEmpty() && word(children.first().type) == QLatin1String("taxTable");
}

// Reads the node's value word as a reference into the document. Only text nodes also pass the
// custom field reference and the print type; codes and price codes resolve without them.
QString valueOf(const Node& node, const PdfContext& c, bool forText) {
    ValueOptions options;
    options.valueType = word(node.valueType);
    if (forText) {
        options.customFieldValueRef = word(node.customFieldValueRef);
        options.printType = c.printType;
    }
    return getValue(word(node.value), c.type, c.document, c.render->session(), options);
}

// Size and colour are passed on as the node has them, while the other fields get a plain default
// when absent. The style word must be exactly "Italic"; other spellings give upright text.
templates::first_generation::TextLook lookOf(const Node& node) {
    templates::first_generation::TextLook look;
    look.size = node.fontSize;
    look.bold = node.isBold.value_or(false);
    look.italic = word(node.textStyle) == QLatin1String("Italic");
    look.letterSpacing = node.letterSpace.value_or(0);
    look.color = node.textColor;
    look.font = word(node.textFont);
    return look;
}

// An absent direction means left to right, but a present word other than "LTR" turns the text
// right to left, whatever it says.
bool rightToLeft(const std::optional<QString>& direction) {
    return direction && *direction != QLatin1String("LTR");
}

ElementPtr paragraph(const Node& node, const QString& shown, const PdfContext& c) {
    return make<Text>(shown, templates::first_generation::textStyle(lookOf(node), c),
                      templates::first_generation::getTextAlignment(word(node.textAlign)),
                      rightToLeft(node.textDirection));
}

ElementPtr text(const Node& node, const PdfContext& c) {
    const QString title = word(node.title);
    // Without a value reference the title stands alone, with no joining space. With one, title
    // "Total" and value "120" give "Total 120", or "120 Total" when the node is marked as a
    // suffix.
    if (word(node.value).isEmpty()) return paragraph(node, title, c);
    const QString value = valueOf(node, c, true);
    return paragraph(node, node.isTextSuffix.value_or(false) ? value + u' ' + title : title + u' ' + value, c);
}

ElementPtr priceCode(const Node& node, const PdfContext& c) {
    QString shown = word(node.title);
    // The code replaces the title instead of following it. Only the part before the first point is
    // coded, so "1250.75" goes in as "1250"; the title is shown only when the node has no value
    // reference.
    if (!word(node.value).isEmpty())
        shown = templates::first_generation::getPurchaseCode(valueOf(node, c, false).section(u'.', 0, 0),
                                                             c.render->session().priceCode);
    return paragraph(node, shown, c);
}

ElementPtr flex(const Node& node, const PdfContext& c, bool row) {
    // Both arms are converted to the base pointer by hand because the conditional operator needs
    // one common type, and pointers to Row and to Column have none.
    std::unique_ptr<Flex> f = row ? std::unique_ptr<Flex>(make<Row>()) : std::unique_ptr<Flex>(make<Column>());
    // The alignment fields are named by page direction, not by axis, so they swap roles: a row
    // takes its main axis from xAlignment and its cross axis from yAlignment, a column the other
    // way round.
    f->mainAxis = templates::first_generation::getMainAlignment(word(row ? node.xAlignment : node.yAlignment));
    f->crossAxis = templates::first_generation::getCrossAlignment(word(row ? node.yAlignment : node.xAlignment));
    for (const Node& child : childrenOf(node)) f->add(getWidgetFromJson(child, c));
    return f;
}

ElementPtr container(const Node& node, const PdfContext& c) {
    // Tested before the child is built, so a container that does not belong on this page costs no
    // work and raises no warnings from its subtree.
    if (!templates::first_generation::showsOnPage(node.fixed, node.isLastPage, node.isTaxPage, c.page))
        return emptyBox();
    templates::first_generation::BoxLook look = templates::first_generation::boxLookOf(node);
    look.borderColor = node.borderColor;
    auto box = templates::first_generation::decoratedBox(firstChild(node, c), look, c);
    box->clip = true;  // text taller or wider than the container is cut at its edges, never printed over its neighbours
    // Without an alignment word the box keeps the alignment it was built with. A word that
    // getAlignment doesn't know is a different case: it centres the child.
    if (node.alignment)
        box->alignment =
            getAlignment(*node.alignment, node.stackXAlignment.value_or(0), node.stackYAlignment.value_or(0));
    return box;
}

// The slot of a "flexible" node; a tax table without a GST type takes no share.
ElementPtr flexibleSlot(const Node& node, const PdfContext& c) {
    // A childless node still holds its share of the room as an empty slot. A missing flex counts
    // as 1, and a negative one is raised to 0.
    if (childrenOf(node).isEmpty()) return make<Flexible>(emptyBox(), std::max(0, int(node.flex.value_or(1))));
    // Only the first child decides whether this is a tax table slot. The factor drops to 0 when
    // the document has no GST type, leaving the room to the siblings; the child itself is still
    // built below.
    const int factor =
        firstIsTaxTable(node) && templates::first_generation::gstTypeOf(c).isEmpty() ? 0 : int(node.flex.value_or(1));
    return make<Flexible>(firstChild(node, c), std::max(0, factor));
}

// The request is taken by value so that each call can attach its own node. It stores a pointer to
// that node, not a copy, so the node has to outlive the table building.
ElementPtr table(templates::first_generation::TableRequest request, const Node& node) {
    request.nodeV2 = &node;
    return templates::first_generation::buildTable(request, templates::first_generation::TableGeneration::Second,
                                                   emptyBox(node.width, node.height));
}

// Which table a "table" node shows, by the template type and the page.
ElementPtr tableNode(const Node& node, const PdfContext& c) {
    const templates::first_generation::PagePosition& p = c.page;
    // Roll formats never count as having an extra tax page, so on a roll the line table is drawn
    // even where the page position says tax page.
    const bool extraTaxPage = p.isTaxPage() && !templates::first_generation::isRollFormat(p.pageFormat);
    // The page index tells the table which tax page it is on, and the tax is split in two only for
    // the GST type "LGST". The lambda captures by reference and must not be kept beyond this call.
    const auto taxPage = [&](TableKind kind, const std::optional<QString>& gstType) {
        templates::first_generation::TableRequest r = templates::first_generation::tableRequest(kind, c);
        r.taxPosition = p.pageIndex;
        r.splitsTax = word(gstType) == QLatin1String("LGST");
        return table(r, node);
    };
    if (isType(c, "Invoice")) {
        const auto r = templates::first_generation::tableRequest(TableKind::Product, c);
        if (extraTaxPage) return taxPage(TableKind::Tax, r.sale->gstType);
        // On a roll the request is marked as not being the last item page, whatever the page
        // position gave. The change is made on a copy because the request itself is const.
        if (templates::first_generation::isRollFormat(p.pageFormat)) {
            auto roll = r;
            roll.lastItemPage = false;
            return table(roll, node);
        }
        return table(r, node);
    }
    if (isType(c, "PurchaseVoucher")) {
        const auto r = templates::first_generation::tableRequest(TableKind::PurchaseProduct, c);
        return extraTaxPage ? taxPage(TableKind::PurchaseTax, r.purchase->gstType) : table(r, node);
    }
    // The remaining types have no tax page branch: their one table is drawn whatever the page
    // position.
    if (isType(c, "JobSheet")) return table(templates::first_generation::tableRequest(TableKind::JobSheet, c), node);
    if (isType(c, "Voucher")) return table(templates::first_generation::tableRequest(TableKind::Voucher, c), node);
    if (isType(c, "KOT")) return table(templates::first_generation::tableRequest(TableKind::Kot, c), node);
    // Labels have no table of their own: the node keeps its room.
    return emptyBox(node.width, node.height);
}

ElementPtr opacity(const Node& node, const PdfContext& c) {
    // The default stands both for a node without a value and for one that can't be read, but only
    // the second raises a warning. The value is a literal number here, not a reference into the
    // document.
    double value = 0.5;
    if (node.value) {
        bool ok = false;
        const double read = node.value->trimmed().toDouble(&ok);
        if (ok && std::isfinite(read))
            value = std::clamp(read, 0.0, 1.0);
        else
            c.render->warn(Fallback::Opacity,
                           QStringLiteral("The opacity \"%1\" is not a number; 0.5 was used").arg(*node.value));
    }
    return make<Opacity>(firstChild(node, c), value);
}

ElementPtr rotation(const Node& node, const PdfContext& c) {
    if (!node.angle || !std::isfinite(*node.angle))
        c.render->warn(Fallback::Rotation, QStringLiteral("A rotation has no angle; it was drawn unturned"));
    // The angle is tested again because the warning above does not end the method: the child is
    // drawn in either case, at angle 0 when there is no usable one.
    const double angle = node.angle && std::isfinite(*node.angle) ? *node.angle : 0;
    return make<Rotated>(firstChild(node, c), angle);
}

ElementPtr stack(const Node& node, const PdfContext& c) {
    auto s = make<Stack>();
    s->alignment =
        getAlignment(word(node.stackAlignment), node.stackXAlignment.value_or(0), node.stackYAlignment.value_or(0));
    for (const Node& child : childrenOf(node)) {
        // Positioned children are handled here and not through getWidgetFromJson, which would
        // return only their child and lose the four offsets.
        if (word(child.type) != QLatin1String("positioned")) {
            s->add(getWidgetFromJson(child, c));
            continue;
        }
        auto placed = make<Positioned>(firstChild(child, c));
        // An absent offset becomes 0, not "unset", so all four sides are fixed: a child that gives
        // only left = 10 is also held at 0 from the top, right and bottom.
        placed->left = child.positionedLeft.value_or(0);
        placed->top = child.positionedTop.value_or(0);
        placed->right = child.positionedRight.value_or(0);
        placed->bottom = child.positionedBottom.value_or(0);
        // This path skips the tagging at the end of getWidgetFromJson, so the positioned node's id
        // has to be set by hand. Its child was already tagged with its own id.
        if (child.id) placed->tag = *child.id;
        s->add(std::move(placed));
    }
    return s;
}

ElementPtr qrCode(const Node& node, const PdfContext& c) {
    const QString value = word(node.value);
    // The notice gets the unresolved reference word, not the text it stands for, so this call must
    // not be moved to use the data worked out below.
    c.render->upiNotice().paymentLinkMissing(value, c.render->session());
    // The title and "No data" stand in only when the node names no value. A reference that
    // resolves to empty text is passed on as it is.
    QString data;
    if (!value.isEmpty())
        data = valueOf(node, c, false);
    else
        data = word(node.title).isEmpty() ? QStringLiteral("No data") : *node.title;
    return templates::first_generation::codeElement(Symbology::QrCode, data, node.width.value_or(50),
                                                    node.height.value_or(50), false, c);
}

ElementPtr barcode(const Node& node, const PdfContext& c) {
    const QString data = word(node.value).isEmpty() ? word(node.title) : valueOf(node, c, false);
    return templates::first_generation::codeElement(templates::first_generation::getBarcodeType(word(node.barcodeType)),
                                                    data, node.width.value_or(80), node.height.value_or(20),
                                                    node.showBarcodeValue.value_or(false), c);
}

ElementPtr icon(const Node& node, const PdfContext& c) {
    const QString name = word(node.value);
    if (const QByteArray* bytes = c.render->icon(name))
        return templates::first_generation::fittedPicture(*bytes, node.width, node.height, c,
                                                          QStringLiteral("An icon"));
    c.render->warn(Fallback::Image,
                   QStringLiteral("The icon \"%1\" is not available; an empty box stands in its place").arg(name));
    return emptyBox(node.width, node.height);
}

ElementPtr pictureFile(const QString& path, const Node& node, const PdfContext& c, const QString& what) {
    // A file that can't be opened is passed on as empty bytes, so a missing file and unusable
    // contents are both left to fittedPicture, under the same description.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return templates::first_generation::fittedPicture({}, node.width, node.height, c, what);
    return templates::first_generation::fittedPicture(file.readAll(), node.width, node.height, c, what);
}

}  // namespace

// Names are matched exactly, including case. The two numbers count only for "Custom" and are
// passed on without a range check; for other names callers may pass anything.
Alignment getAlignment(const QString& name, double customX, double customY) {
    if (name == QLatin1String("TopLeft")) return Alignment::topLeft();
    if (name == QLatin1String("TopCenter")) return Alignment::topCenter();
    if (name == QLatin1String("TopRight")) return Alignment::topRight();
    if (name == QLatin1String("BottomLeft")) return Alignment::bottomLeft();
    if (name == QLatin1String("BottomCenter")) return Alignment::bottomCenter();
    if (name == QLatin1String("BottomRight")) return Alignment::bottomRight();
    if (name == QLatin1String("CenterLeft")) return Alignment::centerLeft();
    if (name == QLatin1String("CenterRight")) return Alignment::centerRight();
    if (name == QLatin1String("Custom")) return {customX, customY};
    return Alignment::center();
}

ElementPtr getPdfImageWidget(const Node& node, const PdfContext& c) {
    const QString kind = word(node.valueType);
    // A node with no kind is treated as a logo. A business without a logo path is a normal case
    // and gives an empty box silently, unlike the missing web picture below.
    if (kind.isEmpty() || kind == QLatin1String("Logo") || kind == QLatin1String("General")) {
        const QString path = c.render->resources().logoPath;
        if (path.isEmpty()) return emptyBox(node.width, node.height);
        return pictureFile(path, node, c, QStringLiteral("The logo"));
    }
    if (kind != QLatin1String("External Url")) return emptyBox(node.width, node.height);
    const QString url = word(node.value);
    // Pictures come only from the list in the context, matched by exact URL, and the first match
    // wins even if its file turns out to be unreadable. Without a list the search is skipped.
    if (!url.isEmpty() && c.cachedImages) {
        const QString folder = image_helper::cacheFolderOr(c.render->resources().imageCacheFolder);
        for (const ExternalImage& image : *c.cachedImages)
            if (image.url && *image.url == url)
                return pictureFile(template_model::cachedImagePath(image, folder), node, c,
                                   QStringLiteral("A picture of the template"));
    }
    // Reached for an empty URL, a missing list and a URL that is not in the list; all three give
    // the same warning.
    c.render->warn(Fallback::Image, QStringLiteral("A picture of the template could not be had; an empty box "
                                                   "stands in its place"));
    return emptyBox(node.width, node.height);
}

// A node hidden on this page becomes a plain empty box, not a Flexible, so it claims no share of
// the row or column around it.
ElementPtr getFlexChild(const Node& node, const PdfContext& c) {
    return templates::first_generation::flexChildShows(node.fixed, node.isLastPage, node.isTaxPage,
                                                       firstIsTaxTable(node), c.page)
               ? flexibleSlot(node, c)
               : emptyBox();
}

ElementPtr getGstSummary(const Node& node, const sale_model::TaxData& taxData, const PdfContext& c) {
    const Node* titleStyle = nullptr;
    const Node* valueStyle = nullptr;
    // This copy has to live as long as the method: titleStyle and valueStyle point into it, and
    // the lambdas below read through them. Looping over a temporary list would leave them
    // dangling.
    const QList<Node> styles = node.tableStyles.value_or(QList<Node>());
    for (const Node& style : styles) {
        const QString type = word(style.type);
        // The first style of each type wins; later ones of the same type are ignored.
        if (!titleStyle && type == QLatin1String("titleStyle")) titleStyle = &style;
        if (!valueStyle && type == QLatin1String("valueStyle")) valueStyle = &style;
    }
    // Style nodes give their text alignment through xAlignment, where paragraph() reads textAlign.
    // With no style the text keeps the element's own defaults.
    const auto styled = [&](const QString& shown, const Node* style) -> ElementPtr {
        if (!style) return make<Text>(shown);
        return make<Text>(shown, templates::first_generation::textStyle(lookOf(*style), c),
                          templates::first_generation::getTextAlignment(word(style->xAlignment)),
                          rightToLeft(style->textDirection));
    };
    // The value of a style node is used literally as a suffix; it is not looked up in the document
    // as a text node's value is.
    const QString titleSuffix = titleStyle ? word(titleStyle->value) : QString();
    const QString valueSuffix = valueStyle ? word(valueStyle->value) : QString();

    // Rates in the order they first occur, their amounts summed.
    QList<double> rates;
    // Runs parallel to the rates: sums[i] belongs to rates[i], so both lists must grow together.
    // Entries of 18% with 9, 5% with 2.5 and 18% with 4.5 give rates {18, 5} and sums {13.5, 2.5}.
    QList<double> sums;
    for (const sale_model::TaxIdSummary& entry : taxData.taxIdSummary) {
        // An entry without a percentage is grouped under rate 0. Rates are compared exactly, so
        // two that differ in the last digit get separate rows.
        const double rate = entry.taxPercentage.value_or(0);
        const qsizetype at = rates.indexOf(rate);
        if (at < 0) {
            rates.append(rate);
            sums.append(entry.taxAmount.value_or(0));
        } else {
            sums[at] += entry.taxAmount.value_or(0);
        }
    }
    auto column = make<Column>();
    column->mainAxis = templates::first_generation::getMainAlignment(word(node.yAlignment));
    column->crossAxis = templates::first_generation::getCrossAlignment(word(node.xAlignment));
    column->mainAxisMax = false;
    const auto addRow = [&](const QString& label, const QString& amount) {
        auto row = make<Row>();
        // The value style places the whole row, label included; the title style affects only the
        // label's text.
        row->mainAxis =
            templates::first_generation::getMainAlignment(valueStyle ? word(valueStyle->xAlignment) : QString());
        row->crossAxis =
            templates::first_generation::getCrossAlignment(valueStyle ? word(valueStyle->yAlignment) : QString());
        row->add(styled(label, titleStyle));
        row->add(styled(amount, valueStyle));
        column->add(std::move(row));
    };
    // The rows follow the treatment stored in the tax data, not the sale's GST type that the
    // caller tests. A word other than "LGST" or "IGST" adds no rows and leaves the column empty.
    const QString treatment = word(taxData.taxTreatment);
    for (qsizetype i = 0; i < rates.size(); ++i) {
        if (treatment == QLatin1String("LGST")) {
            const QString half = templates::template_values::shortestNumber(rates[i] / 2) + u'%' + titleSuffix;
            // The sum is split, not the single entries: 18% with 36.00 in all gives two rows at 9%
            // of 18.00 each. The parts are read separately because they need not be equal; 25.01
            // has no equal halves at two decimals.
            const money::Halves h = money::halves(sums[i], money::kDocumentPlaces);
            addRow(QStringLiteral("SGST @") + half, templates::template_values::fixed2(h.second) + valueSuffix);
            addRow(QStringLiteral("CGST @") + half, templates::template_values::fixed2(h.first) + valueSuffix);
        } else if (treatment == QLatin1String("IGST")) {
            addRow(QStringLiteral("IGST @") + templates::template_values::shortestNumber(rates[i]) + u'%',
                   templates::template_values::fixed2(sums[i]) + valueSuffix);
        }
    }
    return column;
}

// Each branch must leave an element behind, since the tagging at the end dereferences it without a
// test. That is why an unknown type gives an empty box and not a null pointer.
ElementPtr getWidgetFromJson(const Node& node, const PdfContext& c) {
    const QString kind = word(node.type);
    ElementPtr element;
    if (kind == QLatin1String("text")) {
        element = text(node, c);
    } else if (kind == QLatin1String("verticalSpace")) {
        element = emptyBox(0, node.height);
    } else if (kind == QLatin1String("horizontalSpace")) {
        element = emptyBox(node.width, 0);
    } else if (kind == QLatin1String("row") || kind == QLatin1String("column")) {
        element = flex(node, c, kind == QLatin1String("row"));
    } else if (kind == QLatin1String("container")) {
        element = container(node, c);
    } else if (kind == QLatin1String("flexible")) {
        // Only invoices and purchase vouchers apply page rules to flexible nodes; in other
        // documents the slot is drawn on every page.
        element = isType(c, "Invoice") || isType(c, "PurchaseVoucher") ? getFlexChild(node, c) : flexibleSlot(node, c);
    } else if (kind == QLatin1String("table")) {
        element = tableNode(node, c);
    } else if (kind == QLatin1String("taxTable")) {
        // The request is optional: when this context yields none, the node gives an empty box
        // without the node's size, so it keeps no room.
        const std::optional<templates::first_generation::TableRequest> r =
            templates::first_generation::taxTableRequest(c);
        element = r ? table(*r, node) : emptyBox();
    } else if (kind == QLatin1String("gstPercentageBreakup")) {
        const auto* sale =
            isType(c, "Invoice") ? templates::template_values::documentAs<sale_model::SaleModel>(c.document) : nullptr;
        // The sale pointer is null for types other than "Invoice", so it has to be tested first.
        // The tax data is dereferenced only after its own test.
        if (sale && !word(sale->gstType).isEmpty() && sale->taxData)
            element = getGstSummary(node, *sale->taxData, c);
        else
            element = emptyBox();
    } else if (kind == QLatin1String("qrcode")) {
        element = qrCode(node, c);
    } else if (kind == QLatin1String("image")) {
        element = getPdfImageWidget(node, c);
    } else if (kind == QLatin1String("opacity")) {
        element = opacity(node, c);
    } else if (kind == QLatin1String("icon")) {
        element = icon(node, c);
    } else if (kind == QLatin1String("barcode")) {
        element = barcode(node, c);
    } else if (kind == QLatin1String("horizontalLine")) {
        element = templates::first_generation::dashedLine(node.width, node.height, node.color, c);
    } else if (kind == QLatin1String("priceCode")) {
        element = priceCode(node, c);
    } else if (kind == QLatin1String("rotation")) {
        element = rotation(node, c);
    } else if (kind == QLatin1String("stack")) {
        element = stack(node, c);
    } else if (kind == QLatin1String("positioned")) {
        // Outside a stack there is nothing to place it in: its child is drawn where it stands.
        element = firstChild(node, c);
    } else {
        element = emptyBox();
    }
    // Set last so that it applies to whichever branch ran. For a positioned node outside a stack
    // the element is the child's own, so the node's id replaces the tag the child has just been
    // given.
    if (node.id) element->tag = *node.id;
    return element;
}

}  // namespace template_pdf_helper

}  // namespace kemora::templates::second_generation
