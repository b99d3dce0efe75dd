// The node kinds both template generations print alike, read through each generation's own keys: a
// receipt node is dispatched by its "type" here. What tells the generations apart is small: which key
// holds a style, an alignment or a caption (`ReceiptKeys`, one per generation), how a node's text is
// looked up, and the rules of a "text" and a "horizontalLine" node.
//
// A generation's `Nodes` derives from `ReceiptNodes<Nodes, Node>` and gives:
//   keys                                   its ReceiptKeys<Node>
//   lookup(text, node, type, doc, session) a text filled outside a job (`node` null for the job's fallback)
//   text(node, g), rule(node, g)           a "text" and a "horizontalLine" node's bytes, or the failure
//   filled(node, text)                     (optional) a node's text in a job; the job's tables by default
#pragma once

#include "app/data/models/template_model.h"
#include "app/templates/first_generation/template_values.h"
#include "app/templates/pos_receipt_common.h"

namespace kemora::templates::pos_receipt {

// Where one generation keeps what its receipt nodes say.
template <class Node>
struct ReceiptKeys {
    using Flag = std::optional<bool> Node::*;
    using Word = std::optional<QString> Node::*;
    // The print style: bold, white on black, underline, turned 90°, the size words, the font word,
    // and the alignment word (read from the column in tables).
    Flag bold;
    Flag reverse;
    Flag underline;
    Flag turn90;
    Word textHeight;
    Word textWidth;
    Word font;
    Word align;
    Word barcodeFont;                   // a barcode's text font
    Flag nameOnOwnLine;                 // on a table's item style: each item's name on a line of its own
    Word separator;                     // what joins the values of a "rowV2" node
    const char* otherStateTitle;        // the summary's tax of a sale across states
    QList<Node> TemplateModel::*lines;  // the template's receipt nodes
    escpos::EscPosDialect dialect;
    templates::template_values::Generation generation;
};

template <class Node>
QString wordOf(const Node& node, typename ReceiptKeys<Node>::Word key) {
    return (node.*key).value_or(QString());
}
template <class Node>
bool flagOf(const Node& node, typename ReceiptKeys<Node>::Flag key) {
    return (node.*key).value_or(false);
}

// The print style of a node: style keys from `styleNode`, alignment from `alignNode`.
template <class Node>
PosStyles posStyles(const ReceiptKeys<Node>& keys, const Node& styleNode, const Node& alignNode) {
    PosStyles s;
    s.bold = flagOf(styleNode, keys.bold);
    s.reverse = flagOf(styleNode, keys.reverse);
    s.underline = flagOf(styleNode, keys.underline);
    s.turn90 = flagOf(styleNode, keys.turn90);
    s.align = escpos::getPosAlign(wordOf(alignNode, keys.align));
    s.height = escpos::getPosTextSize(wordOf(styleNode, keys.textHeight));
    s.width = escpos::getPosTextSize(wordOf(styleNode, keys.textWidth));
    s.fontType = escpos::getPosFontType(wordOf(styleNode, keys.font));
    return s;
}

// A node's children whether the generation keeps them as a list or as a list that may be null.
template <class Node>
const QList<Node>& nodeList(const QList<Node>& list) {
    return list;
}
template <class Node>
const QList<Node>& nodeList(const std::optional<QList<Node>>& list) {
    static const QList<Node> none;
    return list ? *list : none;
}

// A "row" column: its filled `value` followed by its caption, in the column's own style.
template <class Nodes, class Node>
PosColumn valueCell(const Node& column, const QString& value) {
    return PosColumn{columnWidth(column.flex), value + column.title.value_or(QString()), Nodes::styles(column, column)};
}

// A "horizontalLine" of `ch`: the node's "height" its length (the paper's width when absent), its
// "width" the lines fed after it.
template <class Node>
EscPosResult ruleBytes(const Node& node, EscPosGenerator& g, QChar ch) {
    std::optional<int> length;
    if (node.height) length = escpos::roundNodeNumber(*node.height);
    return {g.hr(ch, length, node.width ? escpos::roundNodeNumber(*node.width) : 0), {}};
}

// A barcode's options: the alignment and text font from the words each generation keeps them in, the
// text position from "fillColor", the size from "height" (20) and "width" (50).
template <class Node>
escpos::BarcodeOptions barcodeOptions(const Node& node, const QString& alignWord, const QString& fontWord) {
    escpos::BarcodeOptions options;
    options.align = escpos::getPosAlign(alignWord);
    options.textFont = escpos::getPosBarcodeFont(fontWord);
    options.textPosition = escpos::getPosBarcodeTextPos(node.fillColor.value_or(QString()));
    options.height = node.height ? escpos::roundNodeNumber(*node.height) : 20;
    options.width = node.width ? escpos::roundNodeNumber(*node.width) : 50;
    return options;
}

// A table's header cell, and an item cell holding `text`: the column and its style read through `Nodes`.
template <class Nodes, class Node>
PosColumn tableHeaderCell(const Node& column, const Node& headerStyle) {
    return headerColumn(Nodes::tableColumn(column), Nodes::styles(headerStyle, headerStyle));
}
template <class Nodes, class Node>
PosColumn tableItemCell(const Node& column, const Node& itemStyle, const QString& text) {
    return itemColumn(Nodes::tableColumn(column), Nodes::styles(itemStyle, itemStyle), text);
}
// A kitchen ticket's item cell: row `index` of `items` under the column's key (none for a name-only row).
template <class Nodes, class Node>
PosColumn kotItemCell(const Node& column, const QList<order_model::OrderItem>& items, qsizetype index,
                      const Node& itemStyle, bool isProductNameOnly) {
    const QString text = isProductNameOnly ? QString()
                                           : templates::first_generation::getKotTableValue(
                                                 column.value.value_or(QString()), index, items);
    return tableItemCell<Nodes>(column, itemStyle, text);
}

// What both generations read alike from their nodes, through `Nodes::keys`; `Nodes` adds its own rules
// (see the top of this file).
template <class Nodes, class NodeType>
struct ReceiptNodes {
    using Node = NodeType;
    const TemplateDocument& document;
    const QString& type;
    ReceiptValues& values;

    static PosStyles styles(const Node& styleNode, const Node& alignNode) {
        return posStyles(Nodes::keys, styleNode, alignNode);
    }
    static const QList<Node>& children(const Node& node) { return nodeList(node.children); }
    static const Node* styleNode(const Node& table, const char* styleType) {
        for (const Node& s : nodeList(table.tableStyles))
            if (s.type == QLatin1String(styleType)) return &s;
        return nullptr;
    }
    static PosTableColumn tableColumn(const Node& column) {
        return {columnWidth(column.flex), column.value.value_or(QString()), column.title.value_or(QString()),
                escpos::getPosAlign(wordOf(column, Nodes::keys.align))};
    }
    static bool nameOnOwnLine(const Node& itemStyle) { return flagOf(itemStyle, Nodes::keys.nameOnOwnLine); }
    static QString otherStateTitle() { return QString::fromLatin1(Nodes::keys.otherStateTitle); }
    static QrNode qr(const Node& node) {
        return {node.value.value_or(QString()), node.title.value_or(QString()), wordOf(node, Nodes::keys.textHeight),
                wordOf(node, Nodes::keys.textWidth), escpos::getPosAlign(wordOf(node, Nodes::keys.align))};
    }
    static PosAlign imageAlign(const Node& node) { return escpos::getPosAlign(wordOf(node, Nodes::keys.align)); }

    // A node's text filled from the job's tables.
    QString filled(const Node&, const QString& text) { return values.fill(text); }

    // The value filled, else the title, else "no data".
    QByteArray barcode(const Node& node, EscPosGenerator& g) {
        QString data = QStringLiteral("no data");
        if (!node.value.value_or(QString()).isEmpty())
            data = self().filled(node, *node.value);
        else if (node.title)
            data = *node.title;
        return barcodeOrFeed(
            g, data, barcodeOptions(node, wordOf(node, Nodes::keys.align), wordOf(node, Nodes::keys.barcodeFont)));
    }

    // A "row" column: its value filled, followed by its caption.
    PosColumn rowColumn(const Node& column) {
        const QString value =
            column.value.value_or(QString()).isEmpty() ? QString() : self().filled(column, *column.value);
        return valueCell<Nodes>(column, value);
    }

    // Each entry is filled on its own, so a placeholder can never span two entries.
    QString rowV2Text(const Node& node) {
        QStringList texts;
        for (const QString& entry : node.valuesList) texts << self().filled(node, entry);
        return texts.join(wordOf(node, Nodes::keys.separator));
    }

private:
    Nodes& self() { return static_cast<Nodes&>(*this); }
};

// A "table" node: its columns and styles read through `Nodes`; a failure without header or item style.
template <class Node, class Nodes>
EscPosResult tableNode(const Node& node, EscPosGenerator& g, Nodes& nodes) {
    const Node* header = Nodes::styleNode(node, "headerStyle");
    const Node* item = Nodes::styleNode(node, "itemStyle");
    if (!header || !item) return EscPosResult::failure(tableStylesMissingMessage());
    PosTable table;
    for (const Node& column : Nodes::children(node)) table.columns << Nodes::tableColumn(column);
    table.headerStyle = Nodes::styles(*header, *header);
    table.itemStyle = Nodes::styles(*item, *item);
    table.nameOnOwnLine = Nodes::nameOnOwnLine(*item);
    ReceiptValues& values = nodes.values;
    return itemTable(g, table, nodes.document, nodes.type,
                     [&values](const QString& key, const sale_model::SaleModel& sale, qsizetype i,
                               const QList<sale_model::ItemLine>&) { return values.cell(key, sale, i); });
}

// The bytes of one node; an unknown kind feeds no line.
template <class Node, class Nodes>
EscPosResult nodeBytes(const Node& node, EscPosGenerator& g, ReceiptContext& context, Nodes& nodes) {
    const QString kind = node.type.value_or(QString());
    if (kind == QLatin1String("text")) return nodes.text(node, g);
    if (kind == QLatin1String("rowV2")) return {g.text(nodes.rowV2Text(node), Nodes::styles(node, node)), {}};
    if (kind == QLatin1String("verticalSpace"))
        return {g.feed(node.height ? escpos::roundNodeNumber(*node.height) : 0), {}};
    if (kind == QLatin1String("horizontalLine")) return nodes.rule(node, g);
    if (kind == QLatin1String("row")) {
        QList<PosColumn> columns;
        for (const Node& child : Nodes::children(node)) columns << nodes.rowColumn(child);
        return g.row(columns);
    }
    if (kind == QLatin1String("barcode")) return {nodes.barcode(node, g), {}};
    if (kind == QLatin1String("qrcode")) {
        ReceiptValues& values = nodes.values;
        return qrCode(g, Nodes::qr(node), nodes.document, context,
                      [&values](const QString& text, const sale_model::SaleModel& sale) {
                          return values.fillFromSale(text, sale);
                      });
    }
    if (kind == QLatin1String("image")) return {logoImage(g, context.logoPath, Nodes::imageAlign(node)), {}};
    if (kind == QLatin1String("table")) return tableNode(node, g, nodes);
    if (kind == QLatin1String("taxTable") || kind == QLatin1String("taxSummary"))
        return gstLines(g, kind, nodes.document, Nodes::otherStateTitle());
    return {g.feed(0), {}};
}

// The value tables of one job; what they do not hold is looked up as the generation looks it up.
template <class Nodes>
ReceiptValues jobValues(const TemplateDocument& document, const QString& type, const TemplateSession& session) {
    return ReceiptValues(document, type, session, Nodes::keys.generation,
                         [document, type, &session](const QString& text) {
                             return Nodes::lookup(text, nullptr, type, document, session);
                         });
}

// A "row" column filled outside a job.
template <class Nodes>
PosColumn columnData(const typename Nodes::Node& column, const QString& type, const TemplateDocument& document,
                     const TemplateSession& session) {
    // A column with a value and no caption prints the value.
    const QString text = column.value.value_or(QString());
    const QString value = text.isEmpty() ? QString() : Nodes::lookup(text, &column, type, document, session);
    return valueCell<Nodes>(column, value);
}

// The values of a "rowV2" node filled outside a job, joined by its separator.
template <class Nodes>
QString rowV2Values(const typename Nodes::Node& node, const QString& type, const TemplateDocument& document,
                    const TemplateSession& session) {
    QStringList texts;
    for (const QString& entry : node.valuesList) texts << Nodes::lookup(entry, &node, type, document, session);
    return texts.join(wordOf(node, Nodes::keys.separator));
}

// The bytes of one node outside a whole job.
template <class Nodes>
EscPosResult oneNodeBytes(const typename Nodes::Node& node, EscPosGenerator& g, const TemplateDocument& document,
                          const QString& type, ReceiptContext& context) {
    ReceiptValues values = jobValues<Nodes>(document, type, context.session);
    Nodes nodes{{document, type, values}};
    return nodeBytes(node, g, context, nodes);
}

// A whole job of the template's receipt nodes: ESC @, every node, the cut; every placeholder fills
// from one set of value tables.
template <class Nodes>
EscPosResult receiptJob(const TemplateModel& receiptTemplate, const TemplateDocument& document,
                        ReceiptContext& context) {
    using Node = typename Nodes::Node;
    const QString type = receiptTemplate.type.value_or(QString());
    ReceiptValues values = jobValues<Nodes>(document, type, context.session);
    Nodes nodes{{document, type, values}};
    return buildJob(receiptTemplate.*Nodes::keys.lines, receiptTemplate.pageFormat, Nodes::keys.dialect,
                    [&](const Node& node, EscPosGenerator& g) { return nodeBytes(node, g, context, nodes); });
}

}  // namespace kemora::templates::pos_receipt
