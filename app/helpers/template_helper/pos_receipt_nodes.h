// The node kinds both template generations print alike, read through each generation's own keys: a
// receipt node is dispatched by its "type" here, and `Nodes` (one per generation) says what differs,
// which key holds a style, an alignment or a caption and the rules its texts follow.
//
// `Nodes` holds the job (`document`, `type`, `values`) and answers:
//   styles(styleNode, alignNode)     the print style
//   children(node)                   the node's children (none when absent)
//   styleNode(table, "headerStyle")  a table's style node, or null
//   tableColumn(column)              a table column's width, key, caption and alignment
//   nameOnOwnLine(itemStyle)         each item's name on a line of its own
//   text(node, g), rule(node, g)     a "text" and a "horizontalLine" node's bytes, or the failure
//   rowV2Text(node), rowColumn(child), barcode(node, g), qr(node), imageAlign(node)
//   otherStateTitle()                the summary's tax of a sale across states
#pragma once

#include "app/helpers/template_helper/pos_receipt_common.h"
#include "app/helpers/template_helper/template_values.h"

namespace kemora::pos_receipt {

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
    const QString text = isProductNameOnly
                             ? QString()
                             : TemplateHelper::getKotTableValue(column.value.value_or(QString()), index, items);
    return tableItemCell<Nodes>(column, itemStyle, text);
}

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

// The bytes of one node outside a whole job, its placeholders filled from `values`.
template <class Nodes, class Node>
EscPosResult oneNodeBytes(const Node& node, EscPosGenerator& g, const TemplateDocument& document, const QString& type,
                          ReceiptContext& context, ReceiptValues& values) {
    Nodes nodes{document, type, values};
    return nodeBytes(node, g, context, nodes);
}

// A whole job of `list`: ESC @, every node, the cut; every placeholder fills from the one set of
// value tables `values`.
template <class Nodes, class Node>
EscPosResult nodesJob(const QList<Node>& list, const std::optional<QString>& pageFormat, escpos::EscPosDialect dialect,
                      const TemplateDocument& document, const QString& type, ReceiptContext& context,
                      ReceiptValues& values) {
    Nodes nodes{document, type, values};
    return buildJob(list, pageFormat, dialect,
                    [&](const Node& node, EscPosGenerator& g) { return nodeBytes(node, g, context, nodes); });
}

}  // namespace kemora::pos_receipt
