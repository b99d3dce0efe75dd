/*
 * Prints first-generation receipts as ESC/POS bytes. FirstGenerationNodes translates the general
 * template keys into what the shared dispatch reads; generatePosTemplateData (one node) and
 * getInvoicePosData (a whole job) build a set of value tables, and the dispatch fills placeholders
 * from it through the adapter. The adapter keeps document, type and tables by reference, so all
 * three must live until the bytes are built. The free column and row functions work without those
 * tables and ask TemplateHelper directly.
 */
#include "app/helpers/template_helper/pos_template_helper.h"

#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/template_helper/pos_receipt_nodes.h"
#include "app/helpers/template_helper/template_values.h"

namespace kemora::InvoicePosHelper {

using escpos::EscPosGenerator;
using escpos::EscPosResult;
using escpos::PosColumn;
using escpos::PosStyles;
using template_values::documentAs;
using template_values::TemplateSession;

namespace {

// An absent text reads as an empty one. Where the two differ in meaning, as for the title in
// `text`, `rule` and `barcode`, the code tests the optional itself.
QString textOf(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// How a first-generation node holds what the receipt's shared node dispatch reads
// (pos_receipt_nodes.h): its style in the general node keys, one word in "color" for alignments.
struct FirstGenerationNodes {
    using Node = TemplateWidgetModel;
    // The shared job functions fill these three by position, so their order is part of the
    // contract.
    const TemplateDocument& document;
    const QString& type;
    pos_receipt::ReceiptValues& values;

    static PosStyles styles(const Node& styleNode, const Node& alignNode) { return getPosStyles(styleNode, alignNode); }
    static const QList<Node>& children(const Node& node) { return node.children; }
    // The first style of the kind wins. The pointer leads into `table.tableStyles`, so it is valid
    // only while the table node lives unchanged; null makes the shared table code return a
    // failure.
    static const Node* styleNode(const Node& table, const char* styleType) {
        for (const Node& s : table.tableStyles)
            if (s.type == QLatin1String(styleType)) return &s;
        return nullptr;
    }
    // Filled by position: width from `flex`, key from `value`, caption from `title`, alignment
    // from the word in `color`.
    static pos_receipt::PosTableColumn tableColumn(const Node& child) {
        return {pos_receipt::columnWidth(child.flex), textOf(child.value), textOf(child.title),
                escpos::getPosAlign(textOf(child.color))};
    }
    // The item style's `topBorder` is no border on a receipt: it is the switch for the separate
    // name line, off when unset.
    static bool nameOnOwnLine(const Node& itemStyle) { return itemStyle.topBorder.value_or(false); }
    static QString otherStateTitle() { return QStringLiteral("CGST"); }
    static pos_receipt::QrNode qr(const Node& node) {
        return {textOf(node.value), textOf(node.title), textOf(node.textHeight), textOf(node.textWidth),
                escpos::getPosAlign(textOf(node.color))};
    }
    static escpos::PosAlign imageAlign(const Node& node) { return escpos::getPosAlign(textOf(node.color)); }

    // A filled value is followed by the title as it stands: a value that fills to "12.50" with the
    // title " only" prints "12.50 only". Placeholders in the title are not filled here.
    EscPosResult text(const Node& node, EscPosGenerator& g) {
        QString content;
        // An absent and an empty value both fall back to the title. Only an absent title fails; an
        // empty one prints an empty text. Past this test the value is known to be present, so the
        // other branch may dereference it.
        if (textOf(node.value).isEmpty()) {
            if (!node.title) return EscPosResult::failure(textWithoutContentMessage());
            content = *node.title;
        } else {
            content = values.fill(*node.value) + textOf(node.title);
        }
        return {g.text(content, getPosStyles(node, node)), {}};
    }

    // Without a title the line is drawn with '-'. Of a longer title only the first character
    // counts: "=*" draws '='.
    static EscPosResult rule(const Node& node, EscPosGenerator& g) {
        QChar ch = QLatin1Char('-');
        if (node.title) {
            // Must come before `at(0)`, which needs at least one character.
            if (node.title->isEmpty()) return EscPosResult::failure(ruleWithoutCharacterMessage());
            ch = node.title->at(0);
        }
        return pos_receipt::ruleBytes(node, g, ch);
    }

    // The value wins and the title is then left out, unlike in `text`. With no value the title is
    // encoded, and "no data" only when the title is absent; an empty title stays empty content.
    QByteArray barcode(const Node& node, EscPosGenerator& g) {
        QString content;
        if (textOf(node.value).isEmpty())
            content = node.title.value_or(QStringLiteral("no data"));
        else
            content = values.fill(*node.value);
        // One word in "color" gives both the text font and the alignment.
        return pos_receipt::barcodeOrFeed(g, content,
                                          pos_receipt::barcodeOptions(node, textOf(node.color), textOf(node.color)));
    }

    // A row column filled from the job's tables: the value followed by the title.
    PosColumn rowColumn(const Node& child) {
        // An empty value skips the lookup, so the column shows its title alone.
        const QString value = textOf(child.value).isEmpty() ? QString() : values.fill(*child.value);
        return pos_receipt::valueCell<FirstGenerationNodes>(child, value);
    }

    // `title2` is the separator: entries filling to "A" and "B" with " / " give "A / B". Without
    // it they run together, and an empty list gives an empty text.
    QString rowV2Text(const Node& node) {
        QStringList texts;
        for (const QString& entry : node.valuesList) texts << values.fill(entry);
        return texts.join(textOf(node.title2));
    }
};

}  // namespace

// General node keys carry printer settings here: `fullWidth` is bold, `leftBorder` reverse,
// `bottomBorder` underline, `rightBorder` a quarter turn and `yAlignment` the font. Unset flags
// are off. Only the alignment comes from `alignNode`; callers that have one node pass it twice.
PosStyles getPosStyles(const TemplateWidgetModel& styleNode, const TemplateWidgetModel& alignNode) {
    PosStyles s;
    s.bold = styleNode.fullWidth.value_or(false);
    s.reverse = styleNode.leftBorder.value_or(false);
    s.underline = styleNode.bottomBorder.value_or(false);
    s.turn90 = styleNode.rightBorder.value_or(false);
    s.align = escpos::getPosAlign(textOf(alignNode.color));
    s.height = escpos::getPosTextSize(textOf(styleNode.textHeight));
    s.width = escpos::getPosTextSize(textOf(styleNode.textWidth));
    s.fontType = escpos::getPosFontType(textOf(styleNode.yAlignment));
    return s;
}

// The counterpart of the adapter's `rowColumn` for a caller without value tables: the same
// value-then-title cell, looked up with the session.
PosColumn getPosColumnData(const TemplateWidgetModel& child, const QString& type, const TemplateDocument& document,
                           const TemplateSession& session) {
    // A column with a value and no caption prints the value.
    const QString value = textOf(child.value).isEmpty()
                              ? QString()
                              : TemplateHelper::getValue(*child.value, type, document, session);
    return pos_receipt::valueCell<FirstGenerationNodes>(child, value);
}

PosColumn getTableHeaderData(const TemplateWidgetModel& child, const TemplateWidgetModel& headerStyle) {
    return pos_receipt::tableHeaderCell<FirstGenerationNodes>(child, headerStyle);
}

// A name-only row gets an empty text but keeps the column's width and style, so the cells stay in
// their columns.
PosColumn getTableProductData(const TemplateWidgetModel& child, const sale_model::SaleModel& sale, qsizetype index,
                              const TemplateWidgetModel& itemStyle, bool isProductNameOnly) {
    // A sale without item lines is looked up with an empty list.
    const QString text =
        isProductNameOnly ? QString()
                          : TemplateHelper::getTableValue(textOf(child.value), sale, index,
                                                          sale.itemLines.value_or(QList<sale_model::ItemLine>()));
    return pos_receipt::tableItemCell<FirstGenerationNodes>(child, itemStyle, text);
}

// Reads only the ticket's order items; the shared cell code does the lookup by the column's key.
PosColumn getTableKotItemData(const TemplateWidgetModel& child, const order_model::KotModel& ticket, qsizetype index,
                              const TemplateWidgetModel& itemStyle, bool isProductNameOnly) {
    return pos_receipt::kotItemCell<FirstGenerationNodes>(child, ticket.orderItems, index, itemStyle,
                                                          isProductNameOnly);
}

// Joins like the adapter's `rowV2Text`; keep the two alike, since they differ only in where the
// placeholders are filled from.
QString getRowV2Values(const TemplateWidgetModel& node, const QString& type, const TemplateDocument& document,
                       const TemplateSession& session) {
    QStringList values;
    // Each entry is filled on its own, so a placeholder can never span two entries.
    for (const QString& entry : node.valuesList) values << TemplateHelper::getValue(entry, type, document, session);
    return values.join(textOf(node.title2));
}

namespace {

// The tables of one job, with a lookup for whole texts.
pos_receipt::ReceiptValues jobValues(const TemplateDocument& document, const QString& type,
                                     const TemplateSession& session) {
    // The lookup owns copies of document and type but refers to the session, which must therefore
    // outlive the returned tables. Both callers pass the session of their own `context`, which
    // does.
    return pos_receipt::ReceiptValues(document, type, session, template_values::Generation::First,
                                      [document, type, &session](const QString& text) {
                                          return TemplateHelper::getValue(text, type, document, session);
                                      });
}

}  // namespace

// Builds a new set of tables on each call, so a run of many nodes belongs in getInvoicePosData,
// which shares one set.
EscPosResult generatePosTemplateData(const TemplateWidgetModel& node, const TemplateDocument& document,
                                     const QString& type, EscPosGenerator& g, ReceiptContext& context) {
    pos_receipt::ReceiptValues values = jobValues(document, type, context.session);
    return pos_receipt::oneNodeBytes<FirstGenerationNodes>(node, g, document, type, context, values);
}

EscPosResult getInvoicePosData(const TemplateModel& receiptTemplate, const TemplateDocument& document,
                               ReceiptContext& context) {
    // A named local because the adapter keeps a reference to it through the whole job; a template
    // without a type uses an empty one.
    const QString type = textOf(receiptTemplate.type);
    // One set of value tables for the whole job: every placeholder fills from it.
    pos_receipt::ReceiptValues values = jobValues(document, type, context.session);
    return pos_receipt::nodesJob<FirstGenerationNodes>(receiptTemplate.widgetLines, receiptTemplate.pageFormat,
                                                       escpos::EscPosDialect::firstGeneration, document, type, context,
                                                       values);
}

// The failure of a "text" node whose value is empty or absent and whose title is absent.
QString textWithoutContentMessage() {
    return QStringLiteral("A receipt text has neither a value nor a title");
}
// The failure of a "horizontalLine" node whose title is present but empty; an absent title is no
// failure.
QString ruleWithoutCharacterMessage() {
    return QStringLiteral("A receipt line has no character to draw");
}

}  // namespace kemora::InvoicePosHelper
