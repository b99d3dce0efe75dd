/*
 * Describes, as tables of rows keyed by a node's type string, which fields of a template node can
 * be edited, and builds the editing widget from them. There is one table for receipts and one for
 * page templates, each built on first use and shared by every editor after that. An editor call
 * picks the table, looks up the node's type, fills a host with callbacks bound to the controller
 * and the node's id, and passes row list, node and host to the panel builder. Rows are plain data,
 * so whatever depends on the open node or controller sits in callbacks. The expanded group calls
 * back into the editor for its child, so panels can nest.
 */
#include "app/modules/studios/invoice_studio/widgets/property_panels.h"

#include "app/modules/studios/invoice_studio/widgets/tree_pane.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/kit/utils/pdf_config.h"
#include "app/platform/registry.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kemora::invoice_studio {

namespace v1rows {

using namespace studios_kit;
using namespace studios_kit::panel;
using N = NodeV1;
using R = Row<N>;

// These are the target names of a table node's style records. A row with one of them as target
// edits that record, while a row with an empty target edits the node itself, so the same key can
// hold different settings on the table and on its header, item and footer.
const QString kHeader = QStringLiteral("headerStyle");
const QString kItem = QStringLiteral("itemStyle");
const QString kFooter = QStringLiteral("footerStyle");
// The spacing choices exist only along the main axis and "Stretch" only across it. Which list goes
// with X and which with Y depends on the direction in which the element lays out its children.
const QStringList kMain{"Start", "End", "Center", "SpaceBetween", "SpaceAround", "SpaceEvenly"};
const QStringList kCross{"Start", "End", "Center", "Stretch"};

// The controller is looked up at the moment of use, because the row tables outlive any single
// editor and must not hold a pointer to it. The result can be null, and callers test it before
// use.
InvoiceController* invoice() {
    return Registry::instance().findIfRegistered<InvoiceController>();
}

// With no controller this is an empty string, which headRows treats like any type other than "KOT"
// when it picks the value list of a page table.
QString templateType() {
    InvoiceController* c = invoice();
    return c ? c->templateType() : QString();
}

// The receipt text style: the same labels write the same general-purpose fields on a node and on
// every table style record.
QList<R> receiptStyle(const QString& target, bool ticked = false) {
    // This changes what three boxes show while their field is unset: "Under Line", "Reverse" and
    // "Turn 90" then appear ticked. "Text Bold" does not follow it. Among the callers, just the
    // "rowV2" panel passes true; a stored value is unaffected either way.
    const QString on = ticked ? QStringLiteral("on") : QString();
    return {
        {.label = "Height",
         .control = Control::DropDown,
         .key = &N::textHeight,
         .target = target,
         .refresh = Template,
         .options = studios_kit::pdf_config::posTextSizeList(),
         .unset = "Size1"},
        {.label = "Width",
         .control = Control::DropDown,
         .key = &N::textWidth,
         .target = target,
         .refresh = Template,
         .options = studios_kit::pdf_config::posTextSizeList(),
         .unset = "Size1",
         .sameRow = true},
        {.label = "Font Type",
         .control = Control::DropDown,
         .key = &N::yAlignment,
         .target = target,
         .refresh = Template,
         .options = studios_kit::pdf_config::posTextFontList(),
         .unset = "FontA"},
        {.label = "Text Bold",
         .control = Control::Check,
         .key = &N::fullWidth,
         .target = target,
         .refresh = Both,
         .sameRow = true},
        {.label = "Alignment",
         .control = Control::DropDown,
         .key = &N::color,
         .target = target,
         .refresh = Template,
         .options = studios_kit::pdf_config::posTextAlignList(),
         .unset = "Left"},
        {.label = "Under Line",
         .control = Control::Check,
         .key = &N::bottomBorder,
         .target = target,
         .refresh = Both,
         .unset = on,
         .sameRow = true},
        {.label = "Reverse",
         .control = Control::Check,
         .key = &N::leftBorder,
         .target = target,
         .refresh = Both,
         .unset = on},
        {.label = "Turn 90",
         .control = Control::Check,
         .key = &N::rightBorder,
         .target = target,
         .refresh = Both,
         .unset = on,
         .sameRow = true},
    };
}

// Sets the Arabic flag of one style record. On the header record it has a second effect:
// headerArabic reads the same flag to decide whether the column rows include "Title Arabic".
R arabic(const QString& target) {
    return {
        .label = "Enable Arabic", .control = Control::Check, .key = &N::isArabic, .target = target, .refresh = Both};
}

// A table without a header record, or with the flag unset, counts as not Arabic, so the second
// title row is left out in both cases.
bool headerArabic(N* table) {
    const N* header = styleNode(table, kHeader);
    return header && header->isArabic.value_or(false);
}

// Builds the rows for one table column. Receipt and page columns keep their settings in different
// fields: text alignment is in `color` on a receipt and in `xAlignment` on a page, and the width
// is the whole number `flex` on a receipt but the text `width` on a page. Code that reads a column
// has to know which kind of template it came from.
QList<R> headRows(bool receipt, bool arabicTitle) {
    const QString type = templateType();
    QList<R> rows{{.label = "Title ", .control = Control::Text, .key = &N::title}};
    if (arabicTitle) rows << R{.label = "Title Arabic", .control = Control::Text, .key = &N::title2};
    rows << R{.label = "Value",
              .control = Control::ValuePicker,
              .key = &N::value,
              .values =
                  [receipt, type] {
                      // The template type was copied into the callback when the rows were built,
                      // so the list belongs to that type. A receipt asks for the columns of its
                      // type; on a page "KOT" gets its own list and every other type, the empty
                      // one included, gets the general list.
                      if (receipt) return tableColumnList(type, TemplateDesigner::invoiceStudio);
                      return type == QLatin1String("KOT") ? kotTableList() : tableValueList();
                  }}
         << R{.label = "Text Align",
              .control = Control::DropDown,
              .key = receipt ? &N::color : &N::xAlignment,
              .refresh = Template,
              .options = {"Left", "Center", "Right"},
              .unset = "Center"};
    // A receipt column takes a share of the line, so its width is entered as a whole number in
    // `flex`. A page column keeps what was typed as text in `width`.
    if (receipt)
        rows << R{.label = "Width", .control = Control::WholeFree, .key = &N::flex, .besideTools = true};
    else
        rows << R{.label = "Width", .control = Control::Text, .key = &N::width, .besideTools = true};
    return rows;
}

// The rows come from a callback that receives the table node, not from a fixed list. The panel
// tables are shared by all nodes, while "Title Arabic" depends on the header record of the table
// being edited, so a list made here once would show the same rows for every table.
R heading(bool receipt) {
    return studios_kit::panel::headingSection<N>(
        [receipt](N* table) { return headRows(receipt, headerArabic(table)); });
}

// Several fields carry a meaning other than their name: `fillColor` holds the font, `yAlignment`
// the italic choice, `boarderColor` the text direction, `topMargin` the letter spacing and
// `fullWidth` bold. receiptStyle uses some of the same fields differently, for example
// `yAlignment` for the font type, so a stored value can be understood only together with the panel
// that wrote it.
QList<R> textBlock() {
    return {
        {.label = "Font size", .control = Control::Unsigned, .key = &N::size, .unset = "0.0"},
        {.label = "Font Bold", .control = Control::Check, .key = &N::fullWidth, .refresh = Both, .sameRow = true},
        {.label = "Font",
         .control = Control::DropDown,
         .key = &N::fillColor,
         .refresh = Template,
         .options = studios_kit::pdf_config::pageFontChoices(),
         .unset = "Default"},
        {.label = "Font Style",
         .control = Control::DropDown,
         .key = &N::yAlignment,
         .refresh = Template,
         .options = {"Normal", "Italic"},
         .unset = "Normal"},
        {.label = "Text Align",
         .control = Control::DropDown,
         .key = &N::xAlignment,
         .refresh = Template,
         .options = studios_kit::pdf_config::textAlignmentList(),
         .unset = "Default"},
        {.label = "Text TextDirection",
         .control = Control::DropDown,
         .key = &N::boarderColor,
         .refresh = Template,
         .options = studios_kit::pdf_config::textDirectionList(),
         .unset = "LTR"},
        {.label = "Letter Spacing", .control = Control::Unsigned, .key = &N::topMargin, .unset = "0.0"},
        {.label = "Font Color",
         .control = Control::Colour,
         .key = &N::color,
         .refresh = Template,
         .unset = "0xFF000000"},
    };
}

// `borderFirst`: the page card lists "Boarder Color" before "Fill Color", the receipt card after.
QList<R> containerRows(const QStringList& paddingLabels, bool borderFirst) {
    const R fill{.label = "Fill Color", .control = Control::Colour, .key = &N::fillColor};
    const R border{.label = "Boarder Color", .control = Control::Colour, .key = &N::color};
    // paddingLabels must hold at least four entries in the order left, right, top, bottom, because
    // they are read by index with at(), which does not tolerate a missing entry. Here `fullWidth`
    // really means full width and `color` is the border colour, unlike in the text rows, where
    // they hold bold and the text colour.
    return QList<R>{{.label = "Height", .control = Control::Unsigned, .key = &N::height, .refresh = Node},
                    {.label = "Full Height",
                     .control = Control::Check,
                     .key = &N::fullHeight,
                     .refresh = Both,
                     .sameRow = true},
                    {.label = "Width", .control = Control::Unsigned, .key = &N::width, .refresh = Node},
                    {.label = "Full Width",
                     .control = Control::Check,
                     .key = &N::fullWidth,
                     .refresh = Both,
                     .sameRow = true},
                    {.label = "Boarder Width", .control = Control::Unsigned, .key = &N::boarderWidth},
                    fixedRow<N>()} +
           lastTaxRows<N>() +
           QList<R>{
               {.label = paddingLabels.at(0), .control = Control::Unsigned, .key = &N::leftPadding, .unset = "0.0"},
               {.label = paddingLabels.at(1),
                .control = Control::Unsigned,
                .key = &N::rightPadding,
                .unset = "0.0",
                .sameRow = true},
               {.label = paddingLabels.at(2),
                .control = Control::Unsigned,
                .key = &N::topPadding,
                .unset = "0.0",
                .sameRow = true},
               {.label = paddingLabels.at(3),
                .control = Control::Unsigned,
                .key = &N::bottomPadding,
                .unset = "0.0",
                .sameRow = true},
               {.label = "Margin Left", .control = Control::Unsigned, .key = &N::leftMargin, .unset = "0.0"},
               {.label = "Margin Right",
                .control = Control::Unsigned,
                .key = &N::rightMargin,
                .unset = "0.0",
                .sameRow = true},
               {.label = "Margin Top",
                .control = Control::Unsigned,
                .key = &N::topMargin,
                .unset = "0.0",
                .sameRow = true},
               {.label = "Margin Bottom",
                .control = Control::Unsigned,
                .key = &N::bottomMargin,
                .unset = "0.0",
                .sameRow = true},
               {.label = "Border Radius", .control = Control::Unsigned, .key = &N::borderRadius, .unset = "0.0"}} +
           borderSides<N>() + QList<R>{borderFirst ? border : fill, borderFirst ? fill : border};
}

// The names serve both as the choices of the icon row and as the text stored in the node's
// `value`, so renaming an icon leaves nodes that store the old name without a matching choice.
QStringList iconNames() {
    QStringList icons;
    for (const studios_kit::PdfIconModel& i : studios_kit::pdf_config::iconList()) icons << i.name;
    return icons;
}

// The page table's style groups: one record layout, three captions.
R pageStyleGroup(const QString& target, const QString& heading, const QStringList& labels, bool item) {
    // labels: text colour, padding, bold
    QList<R> rows{{.label = "Background Color",
                   .control = Control::Colour,
                   .key = &N::fillColor,
                   .target = target,
                   .refresh = item ? Template : Store,
                   .unset = target == kHeader ? "0x00ffffff" : ""}};
    // The item record keeps its second background colour in `xAlignment`, a field the header and
    // footer groups do not use. That is why this row is added for items alone.
    if (item)
        rows << R{.label = "Background Color 2",
                  .control = Control::Colour,
                  .key = &N::xAlignment,
                  .target = target,
                  .refresh = Template,
                  .shown = [](const N& n) {
                      // An unset pattern counts as "All Row", the same default the "Color pattern"
                      // row shows, so the second colour stays hidden until a pattern is chosen.
                      // With "Odd Row" or "Even Row" the comparison is true and the row appears.
                      return n.yAlignment.value_or(QStringLiteral("All Row")) != QLatin1String("All Row");
                  }};
    // The labels are read by index, so three entries are required even though one is used further
    // down, for the bold box. The padding is stored in `topMargin`, the field that holds letter
    // spacing in textBlock; a style record from this group must not be edited with those rows.
    rows << R{.label = "Border Color", .control = Control::Colour, .key = &N::boarderColor, .target = target}
         << R{.label = labels.at(0), .control = Control::Colour, .key = &N::color, .target = target}
         << R{.label = "Border Width",
              .control = Control::Unsigned,
              .key = &N::boarderWidth,
              .target = target,
              .refresh = Node}
         << R{.label = "Font Size",
              .control = Control::Unsigned,
              .key = &N::size,
              .target = target,
              .refresh = Node,
              .sameRow = true}
         << R{.label = labels.at(1),
              .control = Control::Unsigned,
              .key = &N::topMargin,
              .target = target,
              .refresh = Node}
         << R{.label = "Enable Arabic",
              .control = Control::Check,
              .key = &N::isArabic,
              .target = target,
              .refresh = Both,
              .sameRow = true};
    // `yAlignment` holds the row pattern here, and its strings must match the one the second
    // colour's visibility test compares with. Changing "All Row" in one place alone would show or
    // hide that colour at the wrong time.
    if (item)
        rows << R{.label = "Color pattern",
                  .control = Control::DropDown,
                  .key = &N::yAlignment,
                  .target = target,
                  .refresh = Template,
                  .options = {"All Row", "Odd Row", "Even Row"},
                  .unset = "All Row"};
    rows << R{
        .label = labels.at(2), .control = Control::Check, .key = &N::fullWidth, .target = target, .refresh = Both};
    // A page item record keeps this switch in `fixed`, while the similar "Item Name Separated By
    // Row" of a receipt table is in the item record's `topBorder`. The two cannot be read by the
    // same code.
    if (item)
        rows << R{.label = "Item Name Separate by line",
                  .control = Control::Check,
                  .key = &N::fixed,
                  .target = target,
                  .refresh = Both,
                  .sameRow = true};
    // The target is passed on, so the border sides are written to this style record and not to the
    // table node, where fields such as `bottomBorder` have another use.
    rows += borderSides<N>(target);
    return group<N>(heading, rows);
}

// Makes a caption inside a list of rows. It has no key and its builder ignores node and host, so
// it can neither read nor write the template. The text is also the label's object name, which
// means that changing the caption changes the name by which the label can be found.
R subHeading(const QString& text) {
    R row{.label = text, .control = Control::Custom};
    row.build = [text](N*, Host<N>&, QWidget* parent) -> QWidget* {
        auto* l = new QLabel(text, parent);
        l->setObjectName(text);
        QFont f = l->font();
        f.setPointSize(16);
        f.setWeight(QFont::Medium);
        l->setFont(f);
        return l;
    };
    return row;
}

// The breakup's own alignment lays out its list of rate blocks; the value style's lays out each
// block's line. An unset alignment shows no choice.
QList<R> gstAlignment() {
    // Rows without a target write the breakup node itself; those with this target write its value
    // record. The axis lists swap between the two halves: the blocks are stacked, so Y takes the
    // main-axis choices, while one line runs sideways, so X takes them. "SpaceBetween" can
    // therefore be chosen for Y in the upper half but for X in the lower half.
    const QString value = QStringLiteral("valueStyle");
    return {
        subHeading("List Alignment"),
        divider<N>(),
        {.label = "Y-Axis", .control = Control::DropDown, .key = &N::yAlignment, .refresh = Template, .options = kMain},
        {.label = "X-Axis",
         .control = Control::DropDown,
         .key = &N::xAlignment,
         .refresh = Template,
         .options = kCross},
        divider<N>(),
        subHeading("Line Item Alignment"),
        divider<N>(),
        {.label = "X-Axis",
         .control = Control::DropDown,
         .key = &N::xAlignment,
         .target = value,
         .refresh = Template,
         .options = kMain},
        {.label = "Y-Axis",
         .control = Control::DropDown,
         .key = &N::yAlignment,
         .target = value,
         .refresh = Template,
         .options = kCross},
        divider<N>(),
    };
}

// The font style goes to `style` here, not to `yAlignment` as in textBlock. For the value record
// `yAlignment` and `xAlignment` already hold the line alignment set by gstAlignment, and sharing a
// field would let "Italic" overwrite a choice such as "Center". There is no text alignment row in
// this group for the same fields to serve.
R gstStyle(const QString& target, const QString& heading) {
    return group<N>(
        heading,
        {
            {.label = "", .control = Control::Text, .key = &N::value, .target = target},
            {.label = "Font size", .control = Control::Unsigned, .key = &N::size, .target = target, .unset = "0.0"},
            {.label = "Font Bold",
             .control = Control::Check,
             .key = &N::fullWidth,
             .target = target,
             .refresh = Both,
             .sameRow = true},
            {.label = "Font",
             .control = Control::DropDown,
             .key = &N::fillColor,
             .target = target,
             .refresh = Template,
             .options = studios_kit::pdf_config::pageFontChoices(),
             .unset = "Default"},
            {.label = "Font Style",
             .control = Control::DropDown,
             .key = &N::style,
             .target = target,
             .refresh = Template,
             .options = {"Normal", "Italic"},
             .unset = "Normal"},
            {.label = "Text TextDirection",
             .control = Control::DropDown,
             .key = &N::boarderColor,
             .target = target,
             .refresh = Template,
             .options = {"LTR", "RTL"},
             .unset = "LTR"},
            {.label = "Letter Spacing",
             .control = Control::Unsigned,
             .key = &N::topMargin,
             .target = target,
             .unset = "0.0"},
            {.label = "Font Color",
             .control = Control::Colour,
             .key = &N::color,
             .target = target,
             .refresh = Template,
             .unset = "0xFF000000"},
        });
}

// "expand": the group "Expanded", closed at first: its flex, then its first child's own panel, or
// "ADD NEW" while it has none (the dialog "Add new item" and its lone "Add": the library's kind, a
// text unless another was chosen), and "Remove", which deletes the node with its child at once.
R expandedGroup() {
    R child{.label = "", .control = Control::Custom};
    // Runs when a panel is built for a particular node, so it can look at the node's current
    // children. The shared table holds just this callback and no widget or node.
    child.build = [](N* node, Host<N>&, QWidget* parent) -> QWidget* {
        auto* box = new QWidget(parent);
        box->setObjectName(QStringLiteral("expanded"));
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        // The id is copied for the click handler in place of the node pointer, since the node is
        // stored inside the template and its address need not survive an edit of the template.
        const QString id = node->id.value_or(QString());
        InvoiceController* c = invoice();
        // There are three outcomes: no child gives the add button, a child with a controller gives
        // the child's editor, and a child without a controller leaves the box empty.
        if (node->children.isEmpty()) {
            auto* add = new QPushButton(QStringLiteral("ADD NEW"), box);
            add->setIcon(makeIcon(IconKind::add, QColor(0xFF1565C0), 16));
            add->setObjectName(QStringLiteral("addChild"));
            add->setStyleSheet(
                QStringLiteral("QPushButton{color:#1565C0;font-weight:600;background:#EEEEEE;border:none;border-radius:"
                               "4px;padding:4px 10px;}"));
            // The button is also the context object, so the connection ends with it. The
            // controller is looked up again at the click, and if it is gone by then the click does
            // nothing. The id names the expanded node, so the dialog knows where the new item
            // belongs.
            QObject::connect(add, &QPushButton::clicked, add, [id] {
                if (InvoiceController* c = invoice()) WindowAppBar::openAddItemDialog(c, id);
            });
            v->addWidget(add, 0, Qt::AlignRight);
        } else if (c) {
            // Only the first child gets a panel; further children would not be shown. The call
            // goes through elementEditorV1 again, so a child that is itself of type "expand"
            // brings its own group inside this one.
            const QString childId = node->children.first().id.value_or(QString());
            v->addWidget(elementEditorV1(
                c, &node->children.first(),
                [childId](const QString& text) {
                    // The title is written to the child found by its id at that moment. If the
                    // child or the controller no longer exists, the text is dropped. Unlike the
                    // title handler of the properties pane, this one requests no refresh itself.
                    if (InvoiceController* c = invoice())
                        if (N* child = c->findNode(childId)) child->title = text;
                },
                box));
        }
        return box;
    };
    // This builder captures no state from the surrounding function; everything it needs comes from
    // the node it is handed, which is what allows one row to serve every expanded node.
    R remove{.label = "", .control = Control::Custom};
    remove.build = [](N* node, Host<N>&, QWidget* parent) -> QWidget* {
        auto* button = new QPushButton(QStringLiteral("Remove"), parent);
        button->setIcon(makeIcon(IconKind::close, QColor(0xFFE53935), 16));
        button->setObjectName(QStringLiteral("removeExpanded"));
        button->setStyleSheet(QStringLiteral("color: #E53935;"));
        const QString id = node->id.value_or(QString());
        // The handler keeps the id of the expanded node, not of its child, so the whole element is
        // removed and the child goes with it. Nothing asks for confirmation here.
        QObject::connect(button, &QPushButton::clicked, button, [id] {
            if (InvoiceController* c = invoice()) c->deleteWidget(id);
        });
        return button;
    };
    // The flex row has no target, so it sets the expanded node's own share and shows 1 while
    // unset. The child's flex, if its type has one, is a separate value in the nested panel.
    return group<N>(QStringLiteral("Expanded"),
                    {R{.label = "Flex", .control = Control::WholeFree, .key = &N::flex, .unset = "1"}, child, remove});
}

using Table = QHash<QString, Panel<N>>;

// Each key must equal the type string stored in a node, since the editor looks the panel up by
// that string. Rows used by several panels are defined first and copied in, so a change to one of
// them, such as `align`, reaches the "qrcode", "image" and "barcode" panels together.
Table buildReceipt() {
    Table t;
    const R title{.label = "", .control = Control::Title};
    const R value{.label = "Value", .control = Control::ValuePicker, .key = &N::value};
    const R align{.label = "Alignment",
                  .control = Control::DropDown,
                  .key = &N::color,
                  .refresh = Template,
                  .options = studios_kit::pdf_config::posTextAlignList(),
                  .unset = "Left"};
    const R height{.label = "Height", .control = Control::Unsigned, .key = &N::height};
    const R width{.label = "Width", .control = Control::Unsigned, .key = &N::width, .sameRow = true};
    // The empty target makes the style rows write the text node's own fields. The page table has a
    // panel under the same key, but with textBlock, so the two kinds of template give the fields
    // of a "text" node different meanings.
    t["text"] = {"   Text", QColor(0xFF004DBE), QList<R>{title, value} + receiptStyle({})};
    t["posColumn"] = {
        "   Text", QColor(0xFFCC5E2F),
        QList<R>{title, {.label = "Flex", .control = Control::Whole, .key = &N::flex, .unset = "1"}, value} +
            receiptStyle({})};
    // An unset under line, reverse or turn shows as ticked in this panel because of the true
    // argument. The separator refuses empty text, so clearing the field does not store an empty
    // separator in `title2`.
    t["rowV2"] = {"   Row V2", QColor(0xFF1E6901),
                  QList<R>{studios_kit::panel::rowPartsSection<N>(QStringLiteral("Text")),
                           {.label = "Separator",
                            .control = Control::Text,
                            .key = &N::title2,
                            .accepts = [](const QString& s) { return !s.isEmpty(); }}} +
                      receiptStyle({}, true)};
    t["row"] = {"   Row",
                QColor(0xFF08CC87),
                {{.label = "X-Axis",
                  .control = Control::DropDown,
                  .key = &N::xAlignment,
                  .refresh = Template,
                  .options = kMain},
                 {.label = "Y-Axis",
                  .control = Control::DropDown,
                  .key = &N::yAlignment,
                  .refresh = Template,
                  .options = kCross}}};
    // The lists are swapped compared with "row": a column runs downwards, so its Y axis gets the
    // spacing choices and its X axis gets "Stretch". The alignment fields keep their axis, so
    // `xAlignment` is the main axis of a row but the cross axis of a column.
    t["column"] = {"   Column",
                   QColor(0xFFCC5E2F),
                   {{.label = "Y-Axis",
                     .control = Control::DropDown,
                     .key = &N::yAlignment,
                     .refresh = Template,
                     .options = kMain},
                    {.label = "X-Axis",
                     .control = Control::DropDown,
                     .key = &N::xAlignment,
                     .refresh = Template,
                     .options = kCross}}};
    // The one value is stored in `height`, and in `width` for the horizontal space below. A change
    // of type between the two would not carry the size over.
    t["verticalSpace"] = {"Vertical Space",
                          QColor(0xFF08B3CC),
                          {{.label = "", .control = Control::Unsigned, .key = &N::height, .unset = "0"}}};
    t["horizontalSpace"] = {"Horizontal Space",
                            QColor(0xFFC23E9C),
                            {{.label = "", .control = Control::Unsigned, .key = &N::width, .unset = "0"}}};
    t["container"] = {"Container", QColor(0xFF6236C2),
                      containerRows({"Padding ⬅️", "Padding →", "Padding ⬆️", "Padding ⬇️"}, false)};
    t["flexible"] = {
        "Flexible", QColor(0xFF93C236),
        QList<R>{{.label = "Flex", .control = Control::Whole, .key = &N::flex, .unset = "1"}, fixedRow<N>()} +
            lastTaxRows<N>()};
    t["expand"] = {"Expanded", QColor(0x80808080), {expandedGroup()}, QColor(0xFFE53935), {}, true};
    // `topBorder` is used twice without a clash: on the table node it is "Show Tax", on the item
    // record it is the separation of the item name. receiptStyle leaves that field free, which is
    // what makes the second use possible. The footer counts as shown while its field is unset, so
    // switching it off must be stored explicitly.
    t["table"] = {"Table",
                  QColor(0xFFC13434),
                  {group<N>("Heading", {heading(true)}),
                   group<N>("Table Style",
                            {{.label = "Show Tax", .control = Control::Check, .key = &N::topBorder, .refresh = Both},
                             {.label = "Show Table Footer",
                              .control = Control::Check,
                              .key = &N::fullHeight,
                              .refresh = Both,
                              .unset = "on",
                              .sameRow = true},
                             divider<N>(),
                             group<N>("Header Style", QList<R>{arabic(kHeader)} + receiptStyle(kHeader)),
                             divider<N>(),
                             group<N>("Item style ", QList<R>{arabic(kItem),
                                                              {.label = "Item Name Separated By Row",
                                                               .control = Control::Check,
                                                               .key = &N::topBorder,
                                                               .target = kItem,
                                                               .refresh = Both,
                                                               .sameRow = true}} +
                                                         receiptStyle(kItem)),
                             divider<N>(),
                             group<N>("Footer Style", QList<R>{arabic(kFooter)} + receiptStyle(kFooter))}),
                   group<N>("Footer", {studios_kit::panel::footerSection<N>()})}};
    // The row list is empty, but the entry still matters: it gives the type a caption and colour,
    // where a type missing from the table has no panel description at all. "taxSummary" exists for
    // receipts alone.
    t["taxTable"] = {"Tax Table", QColor(0xFFFF3C4B), {}};
    t["taxSummary"] = {"Tax Summary", QColor(0xFF690A53), {}};
    // A receipt code takes its size from a list, stored in `textHeight`, and its kind in
    // `textWidth`. The page panel under the same key uses plain height and width numbers instead.
    t["qrcode"] = {"  QR Code",
                   QColor(0xBA43423A),
                   {{.label = "URL", .control = Control::Title},
                    value,
                    {.label = "Size",
                     .control = Control::DropDown,
                     .key = &N::textHeight,
                     .refresh = Template,
                     .options = studios_kit::pdf_config::posTextSizeList(),
                     .unset = "Size1"},
                    {.label = "Type",
                     .control = Control::DropDown,
                     .key = &N::textWidth,
                     .refresh = Template,
                     .options = studios_kit::pdf_config::posQrCodeType(),
                     .unset = "QRCorrection H",
                     .sameRow = true},
                    align}};
    // Height and width are written out here because they need a default of "0.0" and two decimals,
    // which the shared rows do not have. Changing the shared rows therefore does not change this
    // panel.
    t["image"] = {"  Image",
                  QColor(0xAB802974),
                  {align,
                   {.label = "Height", .control = Control::Unsigned, .key = &N::height, .unset = "0.0", .decimals = 2},
                   {.label = "Width",
                    .control = Control::Unsigned,
                    .key = &N::width,
                    .unset = "0.0",
                    .sameRow = true,
                    .decimals = 2}}};
    // The icon row adds Previews to its refresh, so a new choice also makes the host call the
    // controller's getData, besides refreshing the template. If the icon list is empty, value(0)
    // gives an empty string where first() would be invalid.
    t["icon"] = {"  Icon",
                 QColor(0xFFD8006F),
                 {height,
                  width,
                  {.label = "Icon",
                   .control = Control::DropDown,
                   .key = &N::value,
                   .refresh = Template | Previews,
                   .options = iconNames(),
                   .unset = iconNames().value(0)}}};
    // "Font" and "Alignment" share `color`: the one chosen last is what the receipt builder reads.
    t["barcode"] = {"  Barcode",
                    QColor(0xFFD89B00),
                    {{.label = "Value", .control = Control::Title},
                     {.label = "Data", .control = Control::ValuePicker, .key = &N::value},
                     {.label = "Font",
                      .control = Control::DropDown,
                      .key = &N::color,
                      .options = studios_kit::pdf_config::posBarcodeFontList(),
                      .unset = "FontA"},
                     height,
                     width,
                     align,
                     {.label = "Barcode Text",
                      .control = Control::DropDown,
                      .key = &N::fillColor,
                      .refresh = Template,
                      .options = studios_kit::pdf_config::posBarcodeAlignList(),
                      .unset = "Below"}}};
    // For a dash line `height` holds the length and `width` the distance after it. The page panel
    // offers the same two fields under their plain names and adds a colour.
    t["horizontalLine"] = {"  Horizontal Dash Line",
                           QColor(0xFFD89B00),
                           {{.label = "Label", .control = Control::Title},
                            {.label = "Length", .control = Control::Unsigned, .key = &N::height},
                            {.label = "Line After", .control = Control::Unsigned, .key = &N::width, .sameRow = true}}};
    // This receipt panel uses textBlock, as the page version does, and not receiptStyle. Its
    // `color` is therefore a colour value, where a receipt "text" node keeps "Left" or another
    // alignment there.
    t["priceCode"] = {"   Price Code", QColor(0xFF021938), QList<R>{title, value} + textBlock()};
    return t;
}

// A type may appear in both tables with different rows, so adding or changing a field for a shared
// type means checking both builders. "rotation" and "gstPercentageBreakup" are found here alone,
// while "posColumn" and "rowV2" are found only among the receipt panels.
Table buildPage() {
    Table t;
    const R title{.label = "", .control = Control::Title};
    const R value{.label = "Value", .control = Control::ValuePicker, .key = &N::value};
    const R height{.label = "Height", .control = Control::Unsigned, .key = &N::height};
    const R width{.label = "Width", .control = Control::Unsigned, .key = &N::width, .sameRow = true};
    t["text"] = {"   Text", QColor(0xFF004DBE), QList<R>{title, value} + textBlock()};
    t["priceCode"] = {"   Price Code", QColor(0xFF021938), QList<R>{title, value} + textBlock()};
    // The angle is kept in `borderRadius`, which holds the corner radius on a container. The type
    // has to be known before that number is used.
    t["rotation"] = {"Rotation",
                     QColor(0xFF047359),
                     {{.label = "Angle", .control = Control::Unsigned, .key = &N::borderRadius, .unset = "0"}}};
    t["horizontalSpace"] = {"Horizontal Space",
                            QColor(0xFFC23E9C),
                            {{.label = "", .control = Control::Unsigned, .key = &N::width, .unset = "0"}}};
    t["verticalSpace"] = {"Vertical Space",
                          QColor(0xFFC23E9C),
                          {{.label = "", .control = Control::Unsigned, .key = &N::height, .unset = "0"}}};
    t["row"] = {"   Row",
                QColor(0xFF08CC87),
                {{.label = "X-Axis",
                  .control = Control::DropDown,
                  .key = &N::xAlignment,
                  .refresh = Template,
                  .options = kMain},
                 {.label = "Y-Axis",
                  .control = Control::DropDown,
                  .key = &N::yAlignment,
                  .refresh = Template,
                  .options = kCross}}};
    t["column"] = {"   Column",
                   QColor(0xFFCC5E2F),
                   {{.label = "Y-Axis",
                     .control = Control::DropDown,
                     .key = &N::yAlignment,
                     .refresh = Template,
                     .options = kMain},
                    {.label = "X-Axis",
                     .control = Control::DropDown,
                     .key = &N::xAlignment,
                     .refresh = Template,
                     .options = kCross}}};
    t["container"] = {"Container", QColor(0xFF6236C2),
                      containerRows({"Padding ⬅️", "Padding →", "Padding ⬆️", "Padding ⬇️"}, true)};
    t["flexible"] = {
        "Flexible", QColor(0xFF93C236),
        QList<R>{{.label = "Flex", .control = Control::Whole, .key = &N::flex, .unset = "1"}, fixedRow<N>()} +
            lastTaxRows<N>()};
    t["expand"] = {"Expanded", QColor(0x80808080), {expandedGroup()}, QColor(0xFFE53935), {}, true};
    t["taxTable"] = {"Tax Table", QColor(0xFFFF3C4B), {}};
    t["qrcode"] = {
        "  QR Code", QColor(0xBA43423A), {{.label = "URL", .control = Control::Title}, value, height, width}};
    t["image"] = {"  Image", QColor(0xAB802974), {height, width}};
    t["icon"] = {"  Icon",
                 QColor(0xFFD8006F),
                 {height,
                  width,
                  {.label = "Icon",
                   .control = Control::DropDown,
                   .key = &N::value,
                   .refresh = Template | Previews,
                   .options = iconNames(),
                   .unset = iconNames().value(0)}}};
    // `color` holds the name of the barcode type here, for example "Code39", and not a colour. A
    // receipt barcode uses the same field for its font and alignment, so the values do not carry
    // over between the two kinds of template.
    t["barcode"] = {"  Barcode",
                    QColor(0xFFD89B00),
                    {{.label = "Value", .control = Control::Title},
                     {.label = "Data", .control = Control::ValuePicker, .key = &N::value},
                     {.label = "Type",
                      .control = Control::DropDown,
                      .key = &N::color,
                      .options = {"Code39", "Code128", "GS128", "DataMatrix"},
                      .unset = "Code128"},
                     height,
                     width,
                     // The first generation keeps "prints its text" in `topBorder`, as the engine reads it.
                     {.label = "Show Text", .control = Control::Check, .key = &N::topBorder, .refresh = Both}}};
    t["horizontalLine"] = {"  Horizontal Dash Line",
                           QColor(0xFFD89B00),
                           {height, width, {.label = "Color", .control = Control::Colour, .key = &N::color}}};
    // On this node `fullWidth` is "Show Border" and `bottomBorder` is "Show Tax", whereas a
    // receipt table keeps its tax switch in `topBorder`. `fullHeight` is the footer switch in both
    // and shows as on while unset.
    t["table"] = {
        "Table",
        QColor(0xFFC13434),
        {group<N>("Heading", {heading(false)}),
         group<N>("Table Style",
                  {{.label = "Show Border", .control = Control::Check, .key = &N::fullWidth, .refresh = Both},
                   {.label = "Show Table Footer",
                    .control = Control::Check,
                    .key = &N::fullHeight,
                    .refresh = Both,
                    .unset = "on",
                    .sameRow = true},
                   {.label = "Border Width", .control = Control::Unsigned, .key = &N::boarderWidth, .refresh = Node},
                   {.label = "Show Tax",
                    .control = Control::Check,
                    .key = &N::bottomBorder,
                    .refresh = Both,
                    .sameRow = true},
                   {.label = "Border Color", .control = Control::Colour, .key = &N::boarderColor},
                   pageStyleGroup(kHeader, "Header Style", {"Header Color", "Header Padding", "Header Bold"}, false),
                   pageStyleGroup(kItem, "Item style ", {"Item Color", "Item Padding", "Item Bold"}, true),
                   pageStyleGroup(kFooter, "Footer Style", {"Footer Color", "Footer Padding", "Footer Bold"}, false)}),
         group<N>("Footer", {studios_kit::panel::footerSection<N>()})}};
    // The value group and the lower alignment rows write the same record, "valueStyle". A new row
    // in either place needs a field that the other does not already use.
    t["gstPercentageBreakup"] = {"GST Breakup (%)", QColor(0xFF004DBE),
                                 gstAlignment() + QList<R>{gstStyle(QStringLiteral("titleStyle"), "Head Text Style"),
                                                           gstStyle(QStringLiteral("valueStyle"), "Value Text Style")}};
    return t;
}

// Every card stands on the pane colour after its stripe; a table's on that colour at 60 % when light.
Table onPaneGround(Table t) {
    using Ground = studios_kit::panel::Panel<N>::Ground;
    // The table is taken by value, so the loop changes a copy that is then returned. Panels marked
    // bare keep the ground they came with. Of the rest, "text" gets the plain pane and "table" the
    // translucent one.
    for (auto it = t.begin(); it != t.end(); ++it)
        if (!it->bare) it->ground = it.key() == QLatin1String("table") ? Ground::translucentPane : Ground::pane;
    return t;
}

// The static is built on the first call and kept until the program ends. Option lists and icon
// names are thus read once, and later changes to their source do not show. Building on demand also
// keeps the work out of program start-up, when the constants and lists it uses might not be
// initialised yet.
const Table& receiptTable() {
    static const Table t = onPaneGround(buildReceipt());
    return t;
}
// Held apart from the receipt table, so editing receipts does not build the page panels, and the
// other way round. The reference stays valid for pointers that an editor takes into it.
const Table& pageTable() {
    static const Table t = onPaneGround(buildPage());
    return t;
}

}  // namespace v1rows

// The pointer is borrowed from the long-lived table and must not be deleted. The editor treats
// null as a type that has no panel.
const studios_kit::panel::Panel<NodeV1>* pagePanelV1(const QString& type) {
    return studios_kit::panel::panelOf(v1rows::pageTable(), type);
}

const studios_kit::panel::Panel<NodeV1>* receiptPanelV1(const QString& type) {
    return studios_kit::panel::panelOf(v1rows::receiptTable(), type);
}

// Takes the kind of template from the controller and passes an empty scope. A null controller
// counts as a page, which here merely decides the object name of the empty widget that results.
QWidget* elementEditorV1(InvoiceController* c, NodeV1* node, std::function<void(const QString&)> onTitle,
                         QWidget* parent) {
    return editorV1(c, node, c && c->isReceipt(), std::move(onTitle), QString(), parent);
}

QWidget* editorV1(InvoiceController* c, NodeV1* node, bool receipt, std::function<void(const QString&)> onTitle,
                  const QString& scope, QWidget* parent) {
    // A null node gives no panel. A node without a type is looked up under the empty string, for
    // which neither table has an entry.
    const studios_kit::panel::Panel<NodeV1>* spec =
        node ? (receipt ? receiptPanelV1(node->type.value_or(QString())) : pagePanelV1(node->type.value_or(QString())))
             : nullptr;
    // An empty widget is returned instead of null, so callers can put the result into a layout
    // without a test, as the properties pane and the expanded group do. Its object name still
    // tells receipt from page.
    if (!spec || !c) {
        auto* empty = new QWidget(parent);
        empty->setObjectName(receipt ? QStringLiteral("receiptElementEditor") : QStringLiteral("pageElementEditor"));
        return empty;
    }
    // The callbacks below can outlive the controller, because the panel and the controller have
    // separate lifetimes. The guarded pointer becomes null when the controller is destroyed, and
    // each callback tests it first.
    QPointer<InvoiceController> self(c);
    const QString id = node->id.value_or(QString());
    studios_kit::panel::Host<NodeV1> host;
    // The flags are tested one by one, so they can be combined: `Template | Previews` refreshes
    // the template and then calls getData, but leaves the selection alone. The Node flag refreshes
    // selectedId, which also makes the properties pane rebuild unless one of its fields is being
    // typed in.
    host.refresh = [self](int r) {
        if (!self) return;
        if (r & studios_kit::panel::Template) self->templ.refresh();
        if (r & studios_kit::panel::Node) self->selectedId.refresh();
        if (r & studios_kit::panel::Previews) fire(self->getData());
    };
    studios_kit::panel::wireEdits(host, self, id);
    host.onTitle = std::move(onTitle);
    // Searches the template as it is now, nested nodes included, so a row can get a current
    // pointer from an id after the template has changed. The result is null once the controller is
    // gone, and should not be kept beyond the edit it was fetched for.
    host.find = [self](const QString& nodeId) {
        return self ? studios_kit::panel::findDeep(&self->templ.edit().widgetLines, nodeId) : nullptr;
    };
    // The list is optional and is taken when the panel is built. Without one the host keeps its
    // default values, and the null test is what prevents a dereference of a missing list.
    if (c->valueList) host.values = *c->valueList;
    host.scope = scope;
    // The host is moved into the panel, so everything must be set on it before this line. The node
    // pointer is passed for building; later lookups can go through the id and host.find.
    return studios_kit::panel::buildPanel(*spec, node, std::move(host), parent);
}

}  // namespace kemora::invoice_studio
