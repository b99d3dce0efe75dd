/*
 * Prints second-generation receipt templates as ESC/POS data. getInvoicePosData handles a whole
 * template and generatePosTemplateData a single node; both build one ReceiptValues and pass it to
 * the shared receipt code, which reads each node through SecondGenerationNodes. That struct
 * supplies styles, columns and texts, and fills placeholders from the job's values, with custom
 * fields looked up separately. The free cell and row functions do the same work for one cell at a
 * time and need no ReceiptValues, so the cell rules exist on both routes and must stay in step.
 */
#include "app/templates/pos_template_helper_v2.h"

#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/template_helper/pos_receipt_nodes.h"
#include "app/helpers/template_helper/template_values.h"
#include "app/helpers/template_helper/document_values.h"

namespace kemora::design_studio::InvoicePosHelper {

using escpos::EscPosGenerator;
using escpos::EscPosResult;
using escpos::PosColumn;
using escpos::PosStyles;
using template_values::documentAs;

namespace {

// An absent text and an empty one become the same, so callers need a single isEmpty() test.
QString textOf(const std::optional<QString>& text) {
    return text.value_or(QString());
}

QString resolved(const TemplateWidgetModelV2& node, const QString& text, const QString& type,
                 const TemplateDocument& document, const TemplateSession& session) {
    // Only the value type is taken from the node; the other options keep their defaults.
    ValueOptions options;
    options.valueType = textOf(node.valueType);
    return getValue(text, type, document, session, options);
}

// How a second-generation node holds what the receipt's shared node dispatch reads
// (pos_receipt_nodes.h): its print style in keys of its own, a custom field looked up apart.
struct SecondGenerationNodes {
    using Node = TemplateWidgetModelV2;
    // The three references are borrowed: the document, the type string and the values must outlive
    // this object. The entry points below keep them alive for the whole call.
    const TemplateDocument& document;
    const QString& type;
    pos_receipt::ReceiptValues& values;

    static PosStyles styles(const Node& styleNode, const Node& alignNode) { return getPosStyles(styleNode, alignNode); }
    static const QList<Node>& children(const Node& node) {
        // The result is a reference, so a node without children needs a list that outlives the
        // call; a temporary here would dangle.
        static const QList<Node> none;
        return node.children ? *node.children : none;
    }
    static const Node* styleNode(const Node& table, const char* styleType) {
        if (!table.tableStyles) return nullptr;
        // The first style of the wanted type wins. The pointer leads into the table's own list and
        // is valid only as long as that list is unchanged.
        for (const Node& s : *table.tableStyles)
            if (s.type == QLatin1String(styleType)) return &s;
        return nullptr;
    }
    static pos_receipt::PosTableColumn tableColumn(const Node& column) {
        return {pos_receipt::columnWidth(column.flex), textOf(column.value), textOf(column.title),
                escpos::getPosAlign(textOf(column.textAlign))};
    }
    static bool nameOnOwnLine(const Node& itemStyle) { return itemStyle.tableItemNameIsSeparate.value_or(false); }
    static QString otherStateTitle() { return QStringLiteral("IGST"); }
    static pos_receipt::QrNode qr(const Node& node) {
        return {textOf(node.value), textOf(node.title), textOf(node.posTextHeight), textOf(node.posTextWidth),
                escpos::getPosAlign(textOf(node.textAlign))};
    }
    static escpos::PosAlign imageAlign(const Node& node) { return escpos::getPosAlign(textOf(node.textAlign)); }

    // A node's text through the job's tables: a custom field is looked up as before, anything else filled.
    QString filled(const Node& node, const QString& text) {
        // With this value type, `text` is the id of a field and not a text with placeholders, so
        // it must not reach values.fill.
        if (textOf(node.valueType) == QLatin1String("Custom Field"))
            return getCustomFieldValue(text, type, {}, document);
        return values.fill(text);
    }

    EscPosResult text(const Node& node, EscPosGenerator& g) {
        return {g.text(textContent(node), getPosStyles(node, node)), {}};
    }
    QString textContent(const Node& node) {
        const QString title = textOf(node.title);
        // A node without a value prints its title exactly as written; placeholders are filled only
        // in the value.
        if (textOf(node.value).isEmpty()) return title;
        const QString value = filled(node, *node.value);
        // Without a caption the value stands alone, not behind a stray space.
        if (title.isEmpty()) return value;
        // With title "Total" and a value filled as "50", the result is "Total 50", or "50 Total"
        // when isTextSuffix is set.
        return node.isTextSuffix.value_or(false) ? value + QLatin1Char(' ') + title : title + QLatin1Char(' ') + value;
    }

    QByteArray barcode(const Node& node, EscPosGenerator& g) {
        // The value comes first, then the title, and "no data" is left only when the value is
        // empty and the title absent. The title is encoded as written, while the value is filled.
        QString data = QStringLiteral("no data");
        if (!textOf(node.value).isEmpty())
            data = filled(node, *node.value);
        else if (node.title)
            data = *node.title;
        return pos_receipt::barcodeOrFeed(
            g, data, pos_receipt::barcodeOptions(node, textOf(node.textAlign), textOf(node.textFont)));
    }

    static EscPosResult rule(const Node& node, EscPosGenerator& g) {
        const QString title = textOf(node.title);
        // Only the first character of the title draws the line: "=*" gives a rule of "=". The
        // empty test must come first because at(0) needs at least one character.
        return pos_receipt::ruleBytes(node, g, title.isEmpty() ? QLatin1Char('-') : title.at(0));
    }

    // A column with a value and no caption prints the value.
    PosColumn rowColumn(const Node& column) {
        const QString value = textOf(column.value).isEmpty() ? QString() : filled(column, *column.value);
        return pos_receipt::valueCell<SecondGenerationNodes>(column, value);
    }

    QString rowV2Text(const Node& node) {
        QStringList texts;
        // The node's value type applies to every key, so a node marked as a custom field has all
        // its keys looked up as field ids.
        for (const QString& key : node.valuesList) texts << filled(node, key);
        // titleArabic acts as the separator here: "A" and "B" with " / " give "A / B", and without
        // it "AB". A key that fills to nothing still keeps its separator.
        return texts.join(textOf(node.titleArabic));
    }
};

}  // namespace

// Everything but the alignment comes from styleNode, so a table cell can take the look of its row
// and the alignment of its column. A plain text passes the same node twice. Unset flags count as
// off.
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

// Counterpart of rowColumn for callers without a job's values: the text is resolved through
// getValue on each call.
PosColumn getPosColumnData(const TemplateWidgetModelV2& column, const QString& type, const TemplateDocument& document,
                           const TemplateSession& session) {
    // A column with a value and no caption prints the value.
    const QString value =
        textOf(column.value).isEmpty() ? QString() : resolved(column, *column.value, type, document, session);
    return pos_receipt::valueCell<SecondGenerationNodes>(column, value);
}

PosColumn getTableHeaderData(const TemplateWidgetModelV2& column, const TemplateWidgetModelV2& headerStyle) {
    return pos_receipt::tableHeaderCell<SecondGenerationNodes>(column, headerStyle);
}

PosColumn getTableProductData(const TemplateWidgetModelV2& column, const sale_model::SaleModel& sale, qsizetype index,
                              const TemplateWidgetModelV2& itemStyle, bool isProductNameOnly) {
    // When only the product name is wanted, the column's value is not looked up and the cell is
    // built from an empty text. A sale without item lines is treated as one with an empty list.
    const QString text = isProductNameOnly
                             ? QString()
                             : TableValueHelper::getTableValue(textOf(column.value), sale, index,
                                                               sale.itemLines.value_or(QList<sale_model::ItemLine>()));
    return pos_receipt::tableItemCell<SecondGenerationNodes>(column, itemStyle, text);
}

PosColumn getTableKotItemData(const TemplateWidgetModelV2& column, const order_model::KotModel& ticket, qsizetype index,
                              const TemplateWidgetModelV2& itemStyle, bool isProductNameOnly) {
    // The name-only flag is passed on here, whereas getTableProductData settles it before its
    // shared call.
    return pos_receipt::kotItemCell<SecondGenerationNodes>(column, ticket.orderItems, index, itemStyle,
                                                           isProductNameOnly);
}

QString getRowV2Values(const TemplateWidgetModelV2& node, const QString& type, const TemplateDocument& document,
                       const TemplateSession& session) {
    // Joins like rowV2Text, but resolves each key through getValue; a change to the joining rule
    // belongs in both.
    QStringList values;
    for (const QString& key : node.valuesList) values << resolved(node, key, type, document, session);
    return values.join(textOf(node.titleArabic));
}

namespace {

pos_receipt::ReceiptValues jobValues(const TemplateDocument& document, const QString& type,
                                     const TemplateSession& session) {
    // The callback copies the document handle and the type but refers to the session, so the
    // session must outlive the returned values. Its options carry no value type because custom
    // fields are already split off in SecondGenerationNodes::filled.
    return pos_receipt::ReceiptValues(document, type, session, template_values::Generation::Second,
                                      [document, type, &session](const QString& text) {
                                          return getValue(text, type, document, session, ValueOptions{});
                                      });
}

}  // namespace

EscPosResult generatePosTemplateData(const TemplateWidgetModelV2& node, const TemplateDocument& document,
                                     const QString& type, EscPosGenerator& g, ReceiptContext& context) {
    // The values are built anew on each call, so printing many nodes through here repeats that
    // work; getInvoicePosData builds them once.
    pos_receipt::ReceiptValues values = jobValues(document, type, context.session);
    return pos_receipt::oneNodeBytes<SecondGenerationNodes>(node, g, document, type, context, values);
}

EscPosResult getInvoicePosData(const TemplateModel& receiptTemplate, const TemplateDocument& document,
                               ReceiptContext& context) {
    // This local string is referred to while the nodes are printed, so it has to live until
    // nodesJob returns. A template without a type gives an empty one.
    const QString type = textOf(receiptTemplate.type);
    // One set of value tables for the whole job: every placeholder fills from it.
    pos_receipt::ReceiptValues values = jobValues(document, type, context.session);
    return pos_receipt::nodesJob<SecondGenerationNodes>(receiptTemplate.widgetLinesV2, receiptTemplate.pageFormat,
                                                        escpos::EscPosDialect::secondGeneration, document, type,
                                                        context, values);
}

}  // namespace kemora::design_studio::InvoicePosHelper
