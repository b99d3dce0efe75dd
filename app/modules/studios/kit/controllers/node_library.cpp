/*
 * Builds the default node for a designer tile and lists the tiles themselves. The builders are
 * layered: one assigns an id, the next a type, and the rest add the starting values of their kind,
 * so a table arrives complete with columns, footer cells and style nodes. The page switch and the
 * receipt switch choose a builder by kind code, and the receipt switch handles the kinds that
 * differ before passing a fixed set on to the page switch. The id source is called once for each
 * node built, nested ones included. The tile lists and the switches are tied together by the kind
 * codes and type names, so a change to one has to be matched in the other.
 */
#include "app/modules/studios/kit/controllers/node_library.h"

namespace kemora::invoice_library {

namespace {

using Node = TemplateWidgetModel;

// Every builder here ends up in this call, which is what guarantees an id. Later edits find a node
// by that id, so `newId` must not repeat a value within a template.
Node bare(const IdSource& newId) {
    return Node(newId());
}

Node typed(const IdSource& newId, const char* type) {
    Node n = bare(newId);
    n.type = QString::fromLatin1(type);
    return n;
}

// Text-bearing nodes keep their font in fillColor, letter spacing in topMargin, font style in yAlignment.
Node pageText(const IdSource& newId, const char* type) {
    // The empty title is assigned rather than left out: the fields are optionals, and a panel row
    // shows its `unset` text only for a key that holds no value.
    Node n = typed(newId, type);
    n.title = QString();
    n.size = 10.0;
    n.color = QStringLiteral("0xff000000");
    n.fillColor = QStringLiteral("Default");
    n.topMargin = 0.0;
    n.yAlignment = QStringLiteral("Normal");
    return n;
}

// Starts with no nested nodes, so building one of these takes exactly one id.
Node parent(const IdSource& newId, const char* type) {
    Node n = typed(newId, type);
    n.children = {};
    n.tableFooter = {};
    return n;
}

Node container(const IdSource& newId) {
    Node n = parent(newId, "container");
    n.height = 50.0;
    n.width = 50.0;
    n.color = QStringLiteral("0xFF000000");
    n.fillColor = QStringLiteral("0x00FFFFFF");
    n.boarderWidth = 1.0;
    n.fullWidth = false;
    n.leftBorder = n.rightBorder = n.topBorder = n.bottomBorder = true;
    // `fixed` excludes `isLastPage` and `isTaxPage` under the rules in panel_kit.h, so a default
    // that turns one of those on must turn this off.
    n.fixed = true;
    return n;
}

Node row(const IdSource& newId) {
    Node n = parent(newId, "row");
    n.xAlignment = QStringLiteral("Start");
    n.yAlignment = QStringLiteral("Center");
    return n;
}

Node column(const IdSource& newId) {
    Node n = parent(newId, "column");
    n.xAlignment = QStringLiteral("Center");
    n.yAlignment = QStringLiteral("Start");
    return n;
}

Node flexible(const IdSource& newId) {
    Node n = parent(newId, "flexible");
    n.fixed = true;
    return n;
}

// A lone column, reached through kind 8. None of the three tile lists offers that code; columns of
// a new table come from `addColumns` instead.
Node tableColumn(const IdSource& newId) {
    Node n = typed(newId, "tbHead");
    n.width = 1.0;
    return n;
}

Node qrCode(const IdSource& newId) {
    Node n = typed(newId, "qrcode");
    n.title = QStringLiteral("Kemora");
    n.height = 50.0;
    n.width = 50.0;
    return n;
}

Node icon(const IdSource& newId) {
    Node n = typed(newId, "icon");
    n.value = QStringLiteral("Whatsapp");  // the first of the designers' icon list
    n.height = 100.0;
    n.width = 100.0;
    return n;
}

// Carries no font or colour defaults, unlike the text node `pageText` makes.
Node emptyFooterCell(const IdSource& newId) {
    Node n = typed(newId, "text");
    n.title = QString();
    return n;
}

Node tableFrame(const IdSource& newId) {
    Node n = typed(newId, "table");
    n.size = 10.0;
    n.boarderColor = QStringLiteral("0xFF000000");
    n.boarderWidth = 1.0;
    n.fullWidth = true;
    // Footer cells belong to columns by index: cell 0 goes with column 0, and so on. A page table
    // has five columns, so adding a default column there calls for another cell here.
    for (int i = 0; i < 5; ++i) n.tableFooter.append(emptyFooterCell(newId));
    return n;
}

// A table's column: its heading, its cell placeholder, and its share (a page's `width`, a receipt's `flex`).
struct ColumnDefault {
    const char* title;
    const char* value;
    double share;
};

// Appends in the order given, and that order is the column order the footer cells are matched
// against.
void addColumns(Node& table, const IdSource& newId, std::initializer_list<ColumnDefault> columns, bool receipt) {
    for (const ColumnDefault& c : columns) {
        Node col = typed(newId, "tbHead");
        col.title = QString::fromLatin1(c.title);
        // The cast drops any fraction, so receipt shares have to be whole numbers: 3 stays 3,
        // while the page table's 2.5 would become 2. Only one of the two fields is set; the other
        // keeps the model's default.
        if (receipt)
            col.flex = qint64(c.share);
        else
            col.width = c.share;
        col.value = QString::fromLatin1(c.value);
        col.xAlignment = QStringLiteral("Center");
        table.children.append(col);
    }
}

// Takes 14 ids in all: the table, 5 footer cells, 5 columns and 3 style nodes.
Node pageTable(const IdSource& newId) {
    Node n = tableFrame(newId);
    addColumns(n, newId,
               {{"S.NO", "$sNo", 2.0},
                {"Description of Goods", "$itemName", 5.0},
                {"Quantity", "$quantity", 3.0},
                {"Rate", "$unitPrice", 3.0},
                {"Amount", "$totalAmount", 2.5}},
               false);
    // Panels find a style node by its `type` and take the first match, so each type may appear
    // only once in `tableStyles`. The title is just a caption.
    auto style = [&](const char* type, const char* title) {
        Node s = typed(newId, type);
        s.title = QString::fromLatin1(title);
        s.size = 10.0;
        s.color = QStringLiteral("0xFF000000");
        s.fillColor = QStringLiteral("0x00FFFFFF");
        s.boarderColor = QStringLiteral("0xFF000000");
        s.boarderWidth = 1.0;
        s.topMargin = 1.0;
        return s;
    };
    // Built apart from the other two because only item rows carry the extra fields set below. It
    // therefore draws its id before the header style, although it stands second in the list.
    Node item = style("itemStyle", "Item Style");
    item.xAlignment = QStringLiteral("0x00FFFFFF");  // the second background of item rows
    item.yAlignment = QStringLiteral("All Row");     // the item rows' colour pattern
    n.tableStyles = {style("headerStyle", "Header Style"), item, style("footerStyle", "Footer Style")};
    return n;
}

Node receiptTable(const IdSource& newId) {
    Node n = tableFrame(newId);
    addColumns(
        n, newId,
        {{"Item", "$itemName", 5}, {"Qty", "$quantity", 1}, {"Price", "$unitPrice", 3}, {"Amount", "$totalAmount", 3}},
        true);
    // Sets only type and title. Size, colours and border stay unset, where the page table's styles
    // fill them in.
    auto style = [&](const char* type, const char* title) {
        Node s = typed(newId, type);
        s.title = QString::fromLatin1(title);
        return s;
    };
    n.tableStyles = {style("headerStyle", "Header Style"), style("itemStyle", "Item Style"),
                     style("footerStyle", "Footer Style")};
    return n;
}

Node gstBreakup(const IdSource& newId) {
    Node n = typed(newId, "gstPercentageBreakup");
    n.xAlignment = QStringLiteral("Center");
    n.yAlignment = QStringLiteral("Start");
    // `pageText` supplies the font defaults and an empty title, so the caption has to be assigned
    // after the call.
    Node title = pageText(newId, "titleStyle");
    title.title = QStringLiteral("Title Style");
    Node value = pageText(newId, "valueStyle");
    value.title = QStringLiteral("Value Style");
    value.xAlignment = QStringLiteral("Center");
    value.yAlignment = QStringLiteral("Start");
    n.tableStyles = {title, value};
    return n;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A tile's position is unrelated to its code: "Column" is third but carries kind 5, the
// case `pageNode` builds a column for. `type` must equal the type that case stores.
const QList<LibraryTile>& nodeLibrary() {
    static const QList<LibraryTile> tiles{
        {QStringLiteral("Text"), 0xFF004DBE, 0, QStringLiteral("text")},
        {QStringLiteral("Container"), 0xFF6236C2, 3, QStringLiteral("container")},
        {QStringLiteral("Column"), 0xFFCC5E2F, 5, QStringLiteral("column")},
        {QStringLiteral("Row"), 0xFF08CC87, 4, QStringLiteral("row")},
        {QStringLiteral("Vertical Space"), 0xFF08B3CC, 1, QStringLiteral("verticalSpace")},
        {QStringLiteral("Horizontal Space"), 0xFFC23E9C, 2, QStringLiteral("horizontalSpace")},
        {QStringLiteral("Flexible"), 0xFF93C236, 6, QStringLiteral("flexible")},
        {QStringLiteral("Table"), 0xFFC13434, 7, QStringLiteral("table")},
        {QStringLiteral("Tax Table"), 0xFFFF3C4B, 9, QStringLiteral("taxTable")},
        {QStringLiteral("GST Breakup (%)"), 0xFFFF3C4B, 17, QStringLiteral("gstPercentageBreakup")},
        {QStringLiteral("Qr Code"), 0xBA43423A, 10, QStringLiteral("qrcode")},
        {QStringLiteral("Image"), 0xAB802974, 11, QStringLiteral("image")},
        {QStringLiteral("Icon"), 0xFFD8006F, 12, QStringLiteral("icon")},
        {QStringLiteral("Barcode"), 0xFFD89B00, 13, QStringLiteral("barcode")},
        {QStringLiteral("Horizontal Dash Line"), 0xFF682906, 14, QStringLiteral("horizontalLine")},
        {QStringLiteral("Price Code"), 0xFF021938, 15, QStringLiteral("priceCode")},
        {QStringLiteral("Rotation"), 0xFF047359, 16, QStringLiteral("rotation")},
    };
    return tiles;
}

// These codes are meant for `receiptNode`. Kind 17 is "Row V2" there, but given to `pageNode` it
// would build a GST breakup.
const QList<LibraryTile>& posNodeLibrary() {
    static const QList<LibraryTile> tiles{
        {QStringLiteral("Text"), 0xFF004DBE, 0, QStringLiteral("text")},
        {QStringLiteral("Vertical Space"), 0xFF08B3CC, 1, QStringLiteral("verticalSpace")},
        {QStringLiteral("Row"), 0xFF08CC87, 4, QStringLiteral("row")},
        {QStringLiteral("Horizontal Dash Line"), 0xFF682906, 14, QStringLiteral("horizontalLine")},
        {QStringLiteral("Barcode"), 0xFFD89B00, 13, QStringLiteral("barcode")},
        {QStringLiteral("Image"), 0xAB802974, 11, QStringLiteral("image")},
        {QStringLiteral("Table"), 0xFFC13434, 7, QStringLiteral("table")},
        {QStringLiteral("Qr Code"), 0xBA43423A, 10, QStringLiteral("qrcode")},
        {QStringLiteral("Row V2"), 0xFF1E6901, 17, QStringLiteral("rowV2")},
        {QStringLiteral("Tax Table"), 0xFFFF3C4B, 9, QStringLiteral("taxTable")},
        {QStringLiteral("Tax Summary"), 0xFF690A53, 18, QStringLiteral("taxSummary")},
    };
    return tiles;
}

// Kind 16 becomes a "posColumn" through `receiptNode`; `pageNode` would answer with a rotation.
const QList<LibraryTile>& posRowLibrary() {
    static const QList<LibraryTile> tiles{
        {QStringLiteral("Flexible Text"), 0xFFCC5E2F, 16, QStringLiteral("posColumn")}};
    return tiles;
}

// The match is exact and case-sensitive, so an empty type or "invoicepos" gives false.
bool isReceiptType(const QString& templateType) {
    return templateType == QLatin1String("InvoicePos") || templateType == QLatin1String("KotPos");
}

TemplateWidgetModel pageNode(int kind, const IdSource& newId, bool& hsnSummary) {
    switch (kind) {
        case 0:
            return pageText(newId, "text");
        case 1:
            return typed(newId, "verticalSpace");
        case 2:
            return typed(newId, "horizontalSpace");
        case 3:
            return container(newId);
        case 4:
            return row(newId);
        case 5:
            return column(newId);
        case 6:
            return flexible(newId);
        case 7:
            return pageTable(newId);
        case 8:
            return tableColumn(newId);
        case 9:
            // The flag is only ever raised. Other kinds leave the caller's value alone, so it must
            // be initialised before the call, and adding a text node later does not reset it.
            hsnSummary = true;
            return typed(newId, "taxTable");
        case 10:
            return qrCode(newId);
        case 11:
            return typed(newId, "image");
        case 12:
            return icon(newId);
        case 13: {
            Node n = typed(newId, "barcode");
            n.title = QStringLiteral("12345678");
            n.height = 50.0;
            n.width = 100.0;
            // For a barcode `color` holds the symbology name, so it must not be read as a colour.
            n.color = QStringLiteral("Code128");
            return n;
        }
        case 14: {
            Node n = typed(newId, "horizontalLine");
            n.height = 2.0;
            n.width = 4.0;  // the dash length
            n.color = QStringLiteral("0xFF000000");
            return n;
        }
        case 15:
            return pageText(newId, "priceCode");
        case 16: {
            Node n = typed(newId, "rotation");
            n.title = QString();
            n.children = {};
            n.borderRadius = 90.0;  // the angle
            return n;
        }
        case 17:
            return gstBreakup(newId);
        default:
            // The type stays unset here, so a lookup by type finds no panel for such a node.
            return bare(newId);
    }
}

TemplateWidgetModel receiptNode(int kind, const IdSource& newId, bool& hsnSummary) {
    switch (kind) {
        case 0: {
            // Leaves out the colour, font and font style that a page's text node gets from
            // `pageText`.
            Node n = typed(newId, "text");
            n.title = QString();
            n.size = 10.0;
            n.topMargin = 0.0;
            return n;
        }
        case 7:
            return receiptTable(newId);
        case 12:
            return icon(newId);
        case 13: {
            // No sample title or symbology is set, unlike the page barcode.
            Node n = typed(newId, "barcode");
            n.height = 50.0;
            n.width = 100.0;
            return n;
        }
        case 14: {
            Node n = typed(newId, "horizontalLine");
            n.title = QStringLiteral("-");  // the character the line is printed with
            n.width = 0.0;                  // blank lines after it
            return n;
        }
        case 16: {
            Node n = typed(newId, "posColumn");
            n.title = QString();
            // A new column takes one share; `flex` is an integer, as in the receipt table's
            // columns.
            n.flex = 1;
            return n;
        }
        case 17: {
            Node n = typed(newId, "rowV2");
            n.title = QString();
            // Starts without parts. The panel's add buttons append the title or the value here and
            // then empty the field it came from.
            n.valuesList = {};
            return n;
        }
        case 18: {
            Node n = typed(newId, "taxSummary");
            n.title = QString();
            return n;
        }
        // The forwarded codes are spelled out, so a kind newly added to `pageNode`, say 19, yields
        // a bare node on receipts until it is listed here. Codes 16 and 17 must stay out of this
        // list because they mean something else on a page.
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 11:
        case 15:
            // Passing `hsnSummary` along lets a receipt's tax table, kind 9, raise the flag just
            // as a page's does.
            return pageNode(kind, newId, hsnSummary);
        default:
            return bare(newId);
    }
}

}  // namespace kemora::invoice_library
