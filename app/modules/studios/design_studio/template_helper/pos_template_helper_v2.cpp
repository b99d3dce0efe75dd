/*
 * Turns second-generation receipt template nodes into ESC/POS bytes. A whole job enters at
 * `getInvoicePosData`, which builds one `ReceiptValues` and lets `pos_receipt::buildJob` call
 * `nodeBytes` for the nodes; `generatePosTemplateData` does the same for a single node with tables
 * of its own. `nodeBytes` picks a branch by the node's type string, fills placeholders through the
 * shared values and hands layout to the generator or the `pos_receipt` helpers. The other exported
 * functions resolve columns and rows one at a time, without those shared tables.
 */
#include "app/modules/studios/design_studio/template_helper/pos_template_helper_v2.h"

#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/template_helper/template_values.h"
#include "app/helpers/template_helper/document_values.h"

namespace kemora::design_studio::InvoicePosHelper {

using escpos::EscPosGenerator;
using escpos::EscPosResult;
using escpos::PosColumn;
using escpos::PosStyles;
using template_values::documentAs;

namespace {

// An unset optional and an empty string become the same thing here, so callers need only an
// `isEmpty()` test. A non-empty result also proves that the optional holds a value, which is what
// makes the later `*node.value` dereferences valid.
QString textOf(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// Looks the text up afresh through `getValue` on each call and passes the node's value type along.
// The exported helpers use this path because they get a session but no `ReceiptValues`.
QString resolved(const TemplateWidgetModelV2& node, const QString& text, const QString& type,
                 const TemplateDocument& document, const TemplateSession& session) {
    ValueOptions options;
    options.valueType = textOf(node.valueType);
    return getValue(text, type, document, session, options);
}

// The same through the job's tables: a custom field is looked up as before, anything else filled.
QString filled(const TemplateWidgetModelV2& node, const QString& text, pos_receipt::ReceiptValues& values,
               const QString& type, const TemplateDocument& document) {
    // The custom-field test has to come first: the fallback that `jobValues` installs calls
    // `getValue` with default options, so the node's value type would be lost past this point.
    if (textOf(node.valueType) == QLatin1String("Custom Field")) return getCustomFieldValue(text, type, {}, document);
    return values.fill(text);
}

// Takes only what belongs to the column itself: width, value key, caption and alignment. Print
// styles come separately from the table's style nodes.
pos_receipt::PosTableColumn tableColumn(const TemplateWidgetModelV2& column) {
    return {pos_receipt::columnWidth(column.flex), textOf(column.value), textOf(column.title),
            escpos::getPosAlign(textOf(column.textAlign))};
}

// The first entry of the given type wins, and later duplicates are ignored. The returned pointer
// refers into `table.tableStyles`, so it is valid only while that node lives and its list is
// unchanged.
const TemplateWidgetModelV2* styleNode(const TemplateWidgetModelV2& table, const char* type) {
    if (!table.tableStyles) return nullptr;
    for (const TemplateWidgetModelV2& s : *table.tableStyles)
        if (s.type == QLatin1String(type)) return &s;
    return nullptr;
}

EscPosResult tableNode(const TemplateWidgetModelV2& node, const TemplateDocument& document, const QString& type,
                       EscPosGenerator& g, pos_receipt::ReceiptValues& values) {
    const TemplateWidgetModelV2* header = styleNode(node, "headerStyle");
    const TemplateWidgetModelV2* item = styleNode(node, "itemStyle");
    // Both styles are required and dereferenced below. If either is missing, the table returns a
    // failure before anything is sent to the generator.
    if (!header || !item) return EscPosResult::failure(pos_receipt::tableStylesMissingMessage());
    pos_receipt::PosTable table;
    if (node.children)
        for (const TemplateWidgetModelV2& column : *node.children) table.columns << tableColumn(column);
    // The style node is passed for both arguments, so the alignment in these styles is the style
    // node's. The column's own alignment travels in `PosTableColumn`.
    table.headerStyle = getPosStyles(*header, *header);
    table.itemStyle = getPosStyles(*item, *item);
    table.nameOnOwnLine = item->tableItemNameIsSeparate.value_or(false);
    return pos_receipt::itemTable(g, table, document, type,
                                  [&values](const QString& key, const sale_model::SaleModel& sale, qsizetype i,
                                            const QList<sale_model::ItemLine>&) { return values.cell(key, sale, i); });
}

// Joins caption and value with one space. Title "Total" and value "120" give "Total 120", or "120
// Total" when `isTextSuffix` is set. A node without a value prints its title alone, which may be
// empty.
QString textContent(const TemplateWidgetModelV2& node, const QString& type, const TemplateDocument& document,
                    pos_receipt::ReceiptValues& values) {
    const QString title = textOf(node.title);
    if (textOf(node.value).isEmpty()) return title;
    const QString value = filled(node, *node.value, values, type, document);
    // Without a caption the value stands alone, not behind a stray space.
    if (title.isEmpty()) return value;
    return node.isTextSuffix.value_or(false) ? value + QLatin1Char(' ') + title : title + QLatin1Char(' ') + value;
}

QByteArray barcodeNode(const TemplateWidgetModelV2& node, const TemplateDocument& document, const QString& type,
                       EscPosGenerator& g, pos_receipt::ReceiptValues& values) {
    // Used only when the value is unset or empty and the title is unset. A title that is set but
    // empty replaces it with an empty string.
    QString data = QStringLiteral("no data");
    if (!textOf(node.value).isEmpty())
        data = filled(node, *node.value, values, type, document);
    else if (node.title)
        data = *node.title;
    escpos::BarcodeOptions options;
    options.align = escpos::getPosAlign(textOf(node.textAlign));
    options.textFont = escpos::getPosBarcodeFont(textOf(node.textFont));
    // The position of the barcode's text is read from the node's `fillColor`, so changing that
    // property on a barcode node moves the text rather than colouring anything.
    options.textPosition = escpos::getPosBarcodeTextPos(textOf(node.fillColor));
    options.height = node.height ? escpos::roundNodeNumber(*node.height) : 20;
    options.width = node.width ? escpos::roundNodeNumber(*node.width) : 50;
    return pos_receipt::barcodeOrFeed(g, data, options);
}

// The rule is drawn with the first character of the title, so "=*" gives a line of "=", and no
// title gives "-". The node's height is passed as the length and stays unset when the node has
// none, leaving the choice to `hr`.
QByteArray ruleNode(const TemplateWidgetModelV2& node, EscPosGenerator& g) {
    const QString title = textOf(node.title);
    std::optional<int> length;
    if (node.height) length = escpos::roundNodeNumber(*node.height);
    return g.hr(title.isEmpty() ? QLatin1Char('-') : title.at(0), length,
                node.width ? escpos::roundNodeNumber(*node.width) : 0);
}

}  // namespace

// Alignment comes from the second node and everything else from the first, so a caller can combine
// a shared style with another node's alignment. Unset flags count as false, and unset strings
// reach the converters as empty strings.
PosStyles getPosStyles(const TemplateWidgetModelV2& styleNode, const TemplateWidgetModelV2& alignNode) {
    PosStyles s;
    s.bold = styleNode.isBold.value_or(false);
    s.underline = styleNode.posTextUnderLine.value_or(false);
    s.reverse = styleNode.posTextReverse.value_or(false);
    s.turn90 = styleNode.posTextTurn90.value_or(false);
    s.align = escpos::getPosAlign(textOf(alignNode.textAlign));
    s.height = escpos::getPosTextSize(textOf(styleNode.posTextHeight));
    s.width = escpos::getPosTextSize(textOf(styleNode.posTextWidth));
    s.fontType = escpos::getPosFontType(textOf(styleNode.textFont));
    return s;
}

// Value and caption are joined without a space, unlike in a text node: value "5" with title " pcs"
// prints "5 pcs", so any gap must be part of the title. The "row" branch of `nodeBytes` builds its
// columns by the same rule and must be kept in step.
PosColumn getPosColumnData(const TemplateWidgetModelV2& column, const QString& type, const TemplateDocument& document,
                           const TemplateSession& session) {
    // A column with a value and no caption prints the value.
    const QString value =
        textOf(column.value).isEmpty() ? QString() : resolved(column, *column.value, type, document, session);
    return PosColumn{pos_receipt::columnWidth(column.flex), value + textOf(column.title),
                     getPosStyles(column, column)};
}

PosColumn getTableHeaderData(const TemplateWidgetModelV2& column, const TemplateWidgetModelV2& headerStyle) {
    return pos_receipt::headerColumn(tableColumn(column), getPosStyles(headerStyle, headerStyle));
}

// With `isProductNameOnly` set the value lookup is skipped and an empty text goes to `itemColumn`,
// so the column still keeps its width and style. A sale without item lines is looked up against an
// empty list.
PosColumn getTableProductData(const TemplateWidgetModelV2& column, const sale_model::SaleModel& sale, qsizetype index,
                              const TemplateWidgetModelV2& itemStyle, bool isProductNameOnly) {
    const QString text =
        isProductNameOnly ? QString()
                          : TableValueHelper::getTableValue(textOf(column.value), sale, index,
                                                            sale.itemLines.value_or(QList<sale_model::ItemLine>()));
    return pos_receipt::itemColumn(tableColumn(column), getPosStyles(itemStyle, itemStyle), text);
}

// Counterpart of `getTableProductData` for a kitchen ticket: the cell text comes from the ticket's
// `orderItems` instead of a sale's lines.
PosColumn getTableKotItemData(const TemplateWidgetModelV2& column, const order_model::KotModel& ticket,
                              qsizetype index, const TemplateWidgetModelV2& itemStyle, bool isProductNameOnly) {
    const QString text =
        isProductNameOnly ? QString() : TemplateHelper::getKotTableValue(textOf(column.value), index, ticket.orderItems);
    return pos_receipt::itemColumn(tableColumn(column), getPosStyles(itemStyle, itemStyle), text);
}

// `titleArabic` serves as the separator. With "/" the values "INV" and "7" give "INV/7"; an empty
// value keeps its place, so "INV", "" and "7" give "INV//7". When it is unset the values run
// together.
QString getRowV2Values(const TemplateWidgetModelV2& node, const QString& type, const TemplateDocument& document,
                       const TemplateSession& session) {
    QStringList values;
    for (const QString& key : node.valuesList) values << resolved(node, key, type, document, session);
    return values.join(textOf(node.titleArabic));
}

namespace {

// The fallback lambda copies the document and type but holds the session by reference, so the
// session must outlive the returned object. Both callers pass the session of a context that their
// own caller owns.
pos_receipt::ReceiptValues jobValues(const TemplateDocument& document, const QString& type,
                                     const TemplateSession& session) {
    return pos_receipt::ReceiptValues(document, type, session, template_values::Generation::Second,
                                      [document, type, &session](const QString& text) {
                                          return getValue(text, type, document, session, ValueOptions{});
                                      });
}

// Branches that build bytes directly leave the second member of the result empty. Row, QR code,
// table and tax branches return their helper's result unchanged, so a failure there reaches the
// caller.
EscPosResult nodeBytes(const TemplateWidgetModelV2& node, const TemplateDocument& document, const QString& type,
                       EscPosGenerator& g, ReceiptContext& context, pos_receipt::ReceiptValues& values) {
    const QString kind = textOf(node.type);
    if (kind == QLatin1String("text"))
        return {g.text(textContent(node, type, document, values), getPosStyles(node, node)), {}};
    if (kind == QLatin1String("rowV2")) {
        QStringList texts;
        for (const QString& key : node.valuesList) texts << filled(node, key, values, type, document);
        return {g.text(texts.join(textOf(node.titleArabic)), getPosStyles(node, node)), {}};
    }
    if (kind == QLatin1String("verticalSpace"))
        return {g.feed(node.height ? escpos::roundNodeNumber(*node.height) : 0), {}};
    if (kind == QLatin1String("horizontalLine")) return {ruleNode(node, g), {}};
    if (kind == QLatin1String("row")) {
        QList<PosColumn> columns;
        if (node.children)
            for (const TemplateWidgetModelV2& column : *node.children) {
                // A column with a value and no caption prints the value.
                const QString value =
                    textOf(column.value).isEmpty() ? QString() : filled(column, *column.value, values, type, document);
                columns << PosColumn{pos_receipt::columnWidth(column.flex), value + textOf(column.title),
                                     getPosStyles(column, column)};
            }
        return g.row(columns);
    }
    if (kind == QLatin1String("barcode")) return {barcodeNode(node, document, type, g, values), {}};
    if (kind == QLatin1String("qrcode")) {
        const pos_receipt::QrNode qr{textOf(node.value), textOf(node.title), textOf(node.posTextHeight),
                                     textOf(node.posTextWidth), escpos::getPosAlign(textOf(node.textAlign))};
        return pos_receipt::qrCode(g, qr, document, context, [&](const QString& text, const sale_model::SaleModel& sale) {
            return values.fillFromSale(text, sale);
        });
    }
    // The picture is the context's logo path; the node contributes only its alignment.
    if (kind == QLatin1String("image"))
        return {pos_receipt::logoImage(g, context.logoPath, escpos::getPosAlign(textOf(node.textAlign))), {}};
    if (kind == QLatin1String("table")) return tableNode(node, document, type, g, values);
    // Both tax kinds share one helper, which receives `kind` to tell them apart.
    if (kind == QLatin1String("taxTable") || kind == QLatin1String("taxSummary"))
        return pos_receipt::gstLines(g, kind, document, QStringLiteral("IGST"));
    // An unknown or unset type is not an error: it yields a feed of zero, and the job goes on.
    return {g.feed(0), {}};
}

}  // namespace

// The value tables are rebuilt on each call, so for a whole template `getInvoicePosData` avoids
// repeating that work per node.
EscPosResult generatePosTemplateData(const TemplateWidgetModelV2& node, const TemplateDocument& document,
                                     const QString& type, EscPosGenerator& g, ReceiptContext& context) {
    pos_receipt::ReceiptValues values = jobValues(document, type, context.session);
    return nodeBytes(node, document, type, g, context, values);
}

EscPosResult getInvoicePosData(const TemplateModel& receiptTemplate, const TemplateDocument& document,
                               ReceiptContext& context) {
    const QString type = textOf(receiptTemplate.type);
    // One set of value tables for the whole job: every placeholder fills from it.
    pos_receipt::ReceiptValues values = jobValues(document, type, context.session);
    return pos_receipt::buildJob(receiptTemplate.widgetLinesV2, receiptTemplate.pageFormat,
                                 escpos::EscPosDialect::secondGeneration,
                                 [&](const TemplateWidgetModelV2& node, EscPosGenerator& g) {
                                     return nodeBytes(node, document, type, g, context, values);
                                 });
}

}  // namespace kemora::design_studio::InvoicePosHelper
