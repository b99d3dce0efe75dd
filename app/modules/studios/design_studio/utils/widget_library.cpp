/*
 * Turns a tile's kind number into a new template node with its starting values, and describes each
 * kind for display. A number means something only together with its template family: tiles of
 * widgetList go to getWidget, while those of posWidgetList and posWidgetListRow go to
 * getWidgetPos, where 16, 17 and 18 build other nodes. Both builders switch on the number and draw
 * a fresh id for each node and sub-node. Once built, a node is known by its type string, which
 * kindLook and the two child tests read. Building a tax table also changes the caller's template.
 */
#include "app/modules/studios/design_studio/utils/widget_library.h"

#include "app/modules/studios/kit/utils/pdf_config.h"

#include <QHash>
#include <QUuid>

namespace kemora::design_studio {

namespace {

// Reads 0xAARRGGBB and keeps the alpha byte, which QColor's constructor from a QRgb would ignore.
// 0xBA43423A therefore has alpha 186, not 255.
QColor argb(quint32 v) {
    return QColor::fromRgba(v);
}

// The braces fill LibraryTile by position, so the order must follow its fields: title, color,
// icon, id.
LibraryTile tile(const char* title, quint32 color, const char* icon, int id) {
    return {QString::fromUtf8(title), argb(color), QString::fromLatin1(icon), id};
}

// Base of the typed nodes: sets a fresh id and the type, and leaves the other fields as the model
// constructs them. The type string must be one that kindLook and the child tests spell the same
// way, or the node is shown without a caption.
TemplateWidgetModelV2 node(const char* type) {
    TemplateWidgetModelV2 n;
    n.id = generateId();
    n.type = QString::fromLatin1(type);
    return n;
}

// UTF-8 rather than Latin-1, because the receipt table passes Arabic captions through here.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

TemplateWidgetModelV2 styleNode(const char* type, const char* title) {
    TemplateWidgetModelV2 n = node(type);
    n.title = s(title);
    return n;
}

// The part of a page table's style named by `type`: black text and border on a clear ground, 10 pt,
// a border and a padding of 1; each part keeps its colours and padding in keys of its own.
using Text = std::optional<QString> TemplateWidgetModelV2::*;
// Pointers to members let one body fill three sets of keys. The three colour arguments share one
// type, so swapping them at a call still compiles; keep the order text, border, ground.
TemplateWidgetModelV2 tablePartStyle(const char* type, const char* title, Text textColor, Text borderColor,
                                     Text bgColor, std::optional<double> TemplateWidgetModelV2::*padding) {
    TemplateWidgetModelV2 n = styleNode(type, title);
    n.*textColor = s("0xFF000000");
    n.*borderColor = s("0xFF000000");
    n.*bgColor = s("0x00FFFFFF");
    n.fontSize = 10.0;
    n.boarderWidth = 1.0;
    n.*padding = 1.0;
    return n;
}

TemplateWidgetModelV2 pageHeaderStyle() {
    using M = TemplateWidgetModelV2;
    return tablePartStyle("headerStyle", "Header Style", &M::tableHeaderTextColor, &M::tableHeaderBorderColor,
                          &M::tableHeaderBgColor, &M::tableHeaderPadding);
}

TemplateWidgetModelV2 pageItemStyle() {
    using M = TemplateWidgetModelV2;
    // The item part alone gets an alignment, a colour mode and a second ground colour. That second
    // ground equals the first, so both start clear.
    TemplateWidgetModelV2 n = tablePartStyle("itemStyle", "Item Style", &M::tableItemTextColor,
                                             &M::tableItemBorderColor, &M::tableItemBgColor, &M::tableItemPadding);
    n.textAlign = s("Center");
    n.tableItemColorMode = s("All Row");
    n.tableItemBgColor2 = s("0x00FFFFFF");
    return n;
}

TemplateWidgetModelV2 pageFooterStyle() {
    using M = TemplateWidgetModelV2;
    return tablePartStyle("footerStyle", "Footer Style", &M::tableFooterTextColor, &M::tableFooterBorderColor,
                          &M::tableFooterBgColor, &M::tableFooterPadding);
}

// Builds a page table from the template's type, which it reads without changing the template.
// Column heads go to children, one blank text per column to tableFooter, and the three style parts
// to tableStyles.
TemplateWidgetModelV2 pageTable(const TemplateModel& templ) {
    TemplateWidgetModelV2 table = node("table");  // the table's id is drawn before its parts'
    table.showTableBorder = true;
    table.showTableFooter = true;
    table.boarderWidth = 1.0;
    table.fontSize = 10.0;
    table.borderColor = s("0xFF000000");
    struct Column {
        const char* title;
        const char* value;
        double width;
    };
    // The comparison is exact and case-sensitive. "Voucher" gives three columns with widths 5, 3
    // and 3; any other type gives the five goods columns.
    const bool voucher = templ.type == QLatin1String("Voucher");
    const QList<Column> columns = voucher ? QList<Column>{{"Title and Narration", "$payee", 5.0},
                                                          {"Debit", "$debitAmount", 3.0},
                                                          {"Credit", "$creditAmount", 3.0}}
                                          : QList<Column>{{"S.NO", "$sNo", 2.0},
                                                          {"Description of Goods", "$itemName", 5.0},
                                                          {"Quantity", "$quantity", 3.0},
                                                          {"Rate", "$unitPrice", 3.0},
                                                          {"Amount", "$totalAmount", 2.5}};
    // The list has to exist before the loop appends through the arrow operator, since
    // dereferencing an empty optional is undefined.
    table.children.emplace();
    for (const Column& c : columns) {
        TemplateWidgetModelV2 head = node("tbHead");
        head.title = s(c.title);
        head.value = s(c.value);
        head.width = c.width;
        // Sets the Arabic title to an empty string here; receiptTable fills the same field with a
        // real caption.
        head.titleArabic = QString();
        head.tableHeaderTextAlign = s("Center");
        head.tableItemTextAlign = s("Center");
        head.tableFooterTextAlign = s("Center");
        table.children->append(head);
    }
    table.tableFooter.emplace();
    // The count follows the chosen columns, so a voucher gets three footer cells and other pages
    // five. Adding a column above needs no change here.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        TemplateWidgetModelV2 cell = node("text");
        cell.title = QString();
        table.tableFooter->append(cell);
    }
    table.tableStyles = QList<TemplateWidgetModelV2>{pageHeaderStyle(), pageItemStyle(), pageFooterStyle()};
    return table;
}

// The receipt counterpart of pageTable. Its columns are the same for every receipt type and carry
// Arabic captions and flex numbers (4, 2, 3, 3) in place of widths, so it needs no template.
TemplateWidgetModelV2 receiptTable() {
    TemplateWidgetModelV2 table = node("table");
    table.fullWidth = true;
    table.boarderWidth = 1.0;
    table.fontSize = 10.0;
    table.borderColor = s("0xFF000000");
    struct Column {
        const char* title;
        const char* arabic;
        const char* value;
        qint64 flex;
    };
    const Column columns[] = {{"Item", " الصنف", "$itemName", 4},
                              {"Qty", "الكمية", "$quantity", 2},
                              {"Price", "السعر", "$unitPrice", 3},
                              {"Amount", "المبلغ", "$totalAmount", 3}};
    table.children.emplace();
    for (const Column& c : columns) {
        TemplateWidgetModelV2 head = node("tbHead");
        head.title = s(c.title);
        head.titleArabic = s(c.arabic);
        head.value = s(c.value);
        head.flex = c.flex;
        head.xAlignment = s("Center");
        table.children->append(head);
    }
    // Five footer cells for four columns, as the receipts have always carried.
    table.tableFooter.emplace();
    for (int i = 0; i < 5; ++i) {
        TemplateWidgetModelV2 cell = node("text");
        cell.title = QString();
        table.tableFooter->append(cell);
    }
    // These parts hold an id, a type and a title alone; unlike a page's parts they set no colours,
    // font size or padding.
    table.tableStyles =
        QList<TemplateWidgetModelV2>{styleNode("headerStyle", "Header Style"), styleNode("itemStyle", "Item Style"),
                                     styleNode("footerStyle", "Footer Style")};
    return table;
}

// The look of a new text: black, 10 pt, the default font, no letter spacing.
void textLook(TemplateWidgetModelV2& n) {
    n.fontSize = 10.0;
    n.textColor = s("0xff000000");
    n.letterSpace = 0.0;
    n.textFont = s("Default");
}

// Blanks the title as well as setting the look. Style nodes must call textLook directly, as kind
// 17 does, or a title such as "Value Style" would be wiped.
void pageText(TemplateWidgetModelV2& n) {
    n.title = QString();
    textLook(n);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. List order is display order, while the id picks the case in getWidget; tiles can be
// moved freely but not renumbered alone. Kind 8, a table head, has a case there but no tile here.
const QList<LibraryTile>& widgetList() {
    static const QList<LibraryTile> list{
        tile("Text", 0xFF004DBE, "text_fields", 0),
        tile("Container", 0xFF6236C2, "check_box_outline_blank_sharp", 3),
        tile("Column", 0xFFCC5E2F, "table_rows", 5),
        tile("Row", 0xFF08CC87, "view_column", 4),
        tile("Vertical Space", 0xFF08B3CC, "expand", 1),
        tile("Horizontal Space", 0xFFC23E9C, "horizontal_distribute_sharp", 2),
        tile("Flexible", 0xFF93C236, "view_array", 6),
        tile("Table", 0xFFC13434, "table_chart", 7),
        tile("Tax Table", 0xFFFF3C4B, "pivot_table_chart", 9),
        tile("GST Breakup (%)", 0xFFFF3C4B, "table_chart", 17),
        tile("Qr Code", 0xBA43423A, "qr_code_2", 10),
        tile("Image", 0xAB802974, "image_outlined", 11),
        tile("Icon", 0xFFD8006F, "access_alarm_outlined", 12),
        tile("Barcode", 0xFFD89B00, "barcode", 13),
        tile("Horizontal Dash Line", 0xFF682906, "linear_scale_sharp", 14),
        tile("Price Code", 0xFF021938, "abc", 15),
        tile("Rotation", 0xFF047359, "rotation", 16),
        tile("Stack", 0xFFA1E300, "stack", 18),
        tile("Positioned", 0x8865B736, "positioned", 19),
        tile("Opacity", 0xFF0473FF, "opacity", 20),
    };
    return list;
}

// Pass these ids to getWidgetPos, not getWidget: 17 is "Row V2" here and the GST breakup on a
// page, and 18 is "Tax Summary" here and a stack on a page.
const QList<LibraryTile>& posWidgetList() {
    static const QList<LibraryTile> list{
        tile("Text", 0xFF004DBE, "text_fields", 0),
        tile("Vertical Space", 0xFF08B3CC, "expand", 1),
        tile("Row", 0xFF08CC87, "view_column", 4),
        tile("Horizontal Dash Line", 0xFF682906, "linear_scale_sharp", 14),
        tile("Barcode", 0xFFD89B00, "barcode", 13),
        tile("Image", 0xAB802974, "image_outlined", 11),
        tile("Table", 0xFFC13434, "table_chart", 7),
        tile("Qr Code", 0xBA43423A, "qr_code_2", 10),
        tile("Row V2", 0xFF1E6901, "view_column_rounded", 17),
        tile("Tax Table", 0xFFFF3C4B, "pivot_table_chart", 9),
        tile("Tax Summary", 0xFF690A53, "tax_summary", 18),
    };
    return list;
}

// Id 16 builds a "posColumn" in getWidgetPos; the same number in getWidget builds a rotation.
const QList<LibraryTile>& posWidgetListRow() {
    static const QList<LibraryTile> list{tile("Flexible Text", 0xFFCC5E2F, "flexible_text", 16)};
    return list;
}

// An unset type is not a receipt. The check for a value comes first so that the dereferences after
// it are valid. The names are matched with their exact case.
bool isReceiptType(const std::optional<QString>& type) {
    return type && (*type == QLatin1String("InvoicePos") || *type == QLatin1String("KotPos"));
}

// A UUID prints as groups of 8-4-4-4-12 digits, so the cut keeps the whole first group and stops
// before the first dash. Without WithoutBraces the text would begin with "{" and one digit would
// be lost. The eight digits give 32 random bits; the result is not compared with ids already in
// use.
QString generateId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

// Kinds 0 to 20 each have a case. The template is read for kind 7 and written for kind 9; the
// others leave it alone. Every kind that isMultiChildKind or isSingleChildKind accepts leaves here
// with an empty child list already set, so a new container kind should do the same.
TemplateWidgetModelV2 getWidget(int kind, TemplateModel& templ) {
    using Children = QList<TemplateWidgetModelV2>;
    switch (kind) {
        case 0: {
            TemplateWidgetModelV2 n = node("text");
            pageText(n);
            n.textAlign = s("Center");
            n.isTextSuffix = true;
            n.textStyle = s("Normal");
            return n;
        }
        case 1:
            return node("verticalSpace");
        case 2:
            return node("horizontalSpace");
        case 3: {
            // A 50 by 50 box with a clear fill and a black border of 1 on all four sides, so it
            // can be seen while it is still empty.
            TemplateWidgetModelV2 n = node("container");
            n.fixed = true;
            n.height = 50.0;
            n.width = 50.0;
            n.borderColor = s("0xFF000000");
            n.fillColor = s("0x00FFFFFF");
            n.boarderWidth = 1.0;
            n.children = Children{};
            n.leftBorder = n.rightBorder = n.topBorder = n.bottomBorder = true;
            n.fullWidth = false;
            return n;
        }
        case 4:
        case 5: {
            // Row and column mirror each other: a row is "Start" in x and "Center" in y, a column
            // "Center" in x and "Start" in y.
            TemplateWidgetModelV2 n = node(kind == 4 ? "row" : "column");
            n.children = Children{};
            n.xAlignment = s(kind == 4 ? "Start" : "Center");
            n.yAlignment = s(kind == 4 ? "Center" : "Start");
            return n;
        }
        case 6: {
            TemplateWidgetModelV2 n = node("flexible");
            n.flex = 1;
            n.fixed = true;
            n.children = Children{};
            return n;
        }
        case 7:
            return pageTable(templ);
        case 8: {
            // A single table head outside any table, with no title or value; pageTable makes its
            // own heads and does not come through here.
            TemplateWidgetModelV2 n = node("tbHead");
            n.width = 1.0;
            return n;
        }
        case 9: {
            // A side effect on the caller's template that nothing here undoes, so call this when
            // the node is really to be added, not merely to look at its defaults.
            templ.isHsnSummary = true;
            TemplateWidgetModelV2 n = node("taxTable");
            // Header and item parts only; there is no footer part as in pageTable.
            n.tableStyles = Children{pageHeaderStyle(), pageItemStyle()};
            return n;
        }
        case 10: {
            TemplateWidgetModelV2 n = node("qrcode");
            n.height = 50.0;
            n.width = 50.0;
            n.title = s("Kemora");
            return n;
        }
        case 11:
            return node("image");
        case 12: {
            TemplateWidgetModelV2 n = node("icon");
            // The icon list must not be empty, because first() on an empty QList is undefined.
            n.value = studios_kit::pdf_config::iconList().first().name;
            n.height = 100.0;
            n.width = 100.0;
            return n;
        }
        case 13: {
            TemplateWidgetModelV2 n = node("barcode");
            n.title = s("12345678");
            n.barcodeType = s("Code128");
            n.height = 50.0;
            n.width = 100.0;
            return n;
        }
        case 14: {
            TemplateWidgetModelV2 n = node("horizontalLine");
            n.width = 4.0;
            n.height = 2.0;
            n.color = s("0xFF000000");
            return n;
        }
        case 15: {
            TemplateWidgetModelV2 n = node("priceCode");
            pageText(n);
            n.textAlign = s("Left");
            return n;
        }
        case 16: {
            TemplateWidgetModelV2 n = node("rotation");
            n.title = QString();
            n.angle = 90.0;
            n.children = Children{};
            return n;
        }
        case 17: {
            TemplateWidgetModelV2 n = node("gstPercentageBreakup");
            n.xAlignment = s("Center");
            n.yAlignment = s("Start");
            // The breakup keeps its looks in two sub-nodes, title first and value second. Both
            // share textLook, but the text style is set on the title alone and the alignments on
            // the value alone.
            TemplateWidgetModelV2 title = styleNode("titleStyle", "Title Style");
            textLook(title);
            title.textStyle = s("Normal");
            TemplateWidgetModelV2 value = styleNode("valueStyle", "Value Style");
            textLook(value);
            value.xAlignment = s("Center");
            value.yAlignment = s("Start");
            n.tableStyles = Children{title, value};
            return n;
        }
        case 18: {
            TemplateWidgetModelV2 n = node("stack");
            n.children = Children{};
            n.stackAlignment = s("Center");
            n.stackXAlignment = 0.0;
            n.stackYAlignment = 0.0;
            return n;
        }
        case 19: {
            TemplateWidgetModelV2 n = node("positioned");
            n.children = Children{};
            n.positionedBottom = n.positionedLeft = n.positionedRight = n.positionedTop = 0.0;
            return n;
        }
        case 20: {
            TemplateWidgetModelV2 n = node("opacity");
            n.children = Children{};
            // The opacity is kept as text in value, not as a number, so whoever edits it must
            // write text too.
            n.value = s("0.5");
            return n;
        }
        default: {
            TemplateWidgetModelV2 n;
            n.id = generateId();
            return n;
        }
    }
}

// Within 0 to 20, the numbers 3, 5, 6, 8, 15, 19 and 20 have no receipt case and fall through to
// the node with an id only. Kinds 1, 2 and 10 to 12 are handed to getWidget, so a change to their
// defaults there changes receipts too.
TemplateWidgetModelV2 getWidgetPos(int kind, TemplateModel& templ) {
    using Children = QList<TemplateWidgetModelV2>;
    switch (kind) {
        case 0: {
            // Does not use pageText: a receipt text gets a top margin and a bold flag, and no
            // colour, letter spacing or font keys.
            TemplateWidgetModelV2 n = node("text");
            n.title = QString();
            n.fontSize = 10.0;
            n.topMargin = 0.0;
            n.isBold = false;
            n.textAlign = s("Left");
            return n;
        }
        // The spaces, QR code, picture and icon are those of a page.
        case 1:
        case 2:
        case 10:
        case 11:
        case 12:
            return getWidget(kind, templ);
        case 4: {
            TemplateWidgetModelV2 n = node("row");
            n.children = Children{};
            // A receipt row starts with an empty tableFooter list beside its children; a page row
            // has no such list set.
            n.tableFooter = Children{};
            n.xAlignment = s("Start");
            n.yAlignment = s("Center");
            return n;
        }
        case 7:
            return receiptTable();
        case 9:
            templ.isHsnSummary = true;
            // Marks the template just as the page kind does, but adds no style parts to the node.
            return node("taxTable");
        case 13: {
            TemplateWidgetModelV2 n = node("barcode");
            n.height = 50.0;
            n.width = 100.0;
            return n;
        }
        case 14: {
            TemplateWidgetModelV2 n = node("horizontalLine");
            // The receipt line takes a title and a zero width, where the page line takes a width,
            // a height and a colour.
            n.title = s("-");
            n.width = 0.0;
            return n;
        }
        case 16: {
            TemplateWidgetModelV2 n = node("posColumn");
            n.title = QString();
            n.flex = 1;
            return n;
        }
        case 17: {
            TemplateWidgetModelV2 n = node("rowV2");
            n.title = QString();
            // This row works with a list of strings instead of child nodes, and isMultiChildKind
            // does not accept its type.
            n.valuesList = QStringList{};
            return n;
        }
        case 18: {
            TemplateWidgetModelV2 n = node("taxSummary");
            n.title = QString();
            return n;
        }
        default: {
            TemplateWidgetModelV2 n;
            n.id = generateId();
            return n;
        }
    }
}

// Keyed by type because tile numbers repeat between pages and receipts. Captions and colours are
// written out again here, so a change to a tile must be made in its list and in this table to keep
// the tree and the add dialog alike.
KindLook kindLook(const QString& type) {
    static const QHash<QString, KindLook> looks{
        {s("text"), {s("Text"), argb(0xFF004DBE)}},
        {s("verticalSpace"), {s("Vertical Space"), argb(0xFF08B3CC)}},
        {s("horizontalSpace"), {s("Horizontal Space"), argb(0xFFC23E9C)}},
        {s("row"), {s("Row"), argb(0xFF08CC87)}},
        {s("column"), {s("Column"), argb(0xFFCC5E2F)}},
        {s("container"), {s("Container"), argb(0xFF6236C2)}},
        {s("flexible"), {s("Flexible"), argb(0xFF93C236)}},
        {s("table"), {s("Table"), argb(0xFFC13434)}},
        {s("taxTable"), {s("Tax Table"), argb(0xFFFF3C4B)}},
        {s("gstPercentageBreakup"), {s("GST Breakup (%)"), argb(0xFFFF3C4B)}},
        {s("taxSummary"), {s("Tax Summary"), argb(0xFF690A53)}},
        {s("qrcode"), {s("Qr Code"), argb(0xBA43423A)}},
        {s("image"), {s("Image"), argb(0xAB802974)}},
        {s("icon"), {s("Icon"), argb(0xFFD8006F)}},
        {s("barcode"), {s("Barcode"), argb(0xFFD89B00)}},
        {s("horizontalLine"), {s("Horizontal Dash Line"), argb(0xFF682906)}},
        {s("priceCode"), {s("Price Code"), argb(0xFF021938)}},
        {s("posColumn"), {s("Flexible Text"), argb(0xFFCC5E2F)}},
        {s("rowV2"), {s("Row V2"), argb(0xFF1E6901)}},
        {s("rotation"), {s("Rotation"), argb(0xFF047359)}},
        {s("stack"), {s("Stack"), argb(0xFFA1E300)}},
        {s("positioned"), {s("Positioned"), argb(0x8865B736)}},
        {s("opacity"), {s("Opacity"), argb(0xFF0473FF)}},
    };
    // value() does not insert, and for a type without an entry, such as "tbHead", it gives an
    // empty label and an invalid QColor. Check the label or isValid() before using the colour.
    return looks.value(type);
}

// A table is in neither this group nor the next, although its heads are stored in children.
bool isMultiChildKind(const QString& type) {
    return type == QLatin1String("row") || type == QLatin1String("column") || type == QLatin1String("stack");
}

bool isSingleChildKind(const QString& type) {
    return type == QLatin1String("container") || type == QLatin1String("flexible") ||
           type == QLatin1String("rotation") || type == QLatin1String("positioned") || type == QLatin1String("opacity");
}

}  // namespace kemora::design_studio
