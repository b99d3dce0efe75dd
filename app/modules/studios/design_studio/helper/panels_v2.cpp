/*
 * Supplies the property pane's editors for page and receipt nodes from two tables that map a
 * node's type to a panel of rows. A row names the node field it edits by member pointer, the style
 * it sits in and the redraws an edit asks for; the block functions return runs of rows that
 * several panels share. The tables are built on first use and then only read. An editor request
 * looks up the node's type, ties the panel's callbacks to the controller and leaves the widgets to
 * the kit. installPanels has to run before a pane asks for an editor.
 */
#include "app/modules/studios/design_studio/helper/panels_v2.h"

#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"
#include "app/modules/studios/kit/utils/pdf_config.h"
#include "app/platform/registry.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kemora::design_studio {

namespace v2rows {

using namespace studios_kit;
using namespace studios_kit::panel;
using N = NodeV2;
using R = Row<N>;

// ---- shared blocks (page) -----------------------------------------------------------------------

QList<R> textStyleBlock(const QString& target = {}, bool withSuffix = true) {
    // An empty `target` edits the node itself, a name such as "valueStyle" the style held under
    // that name. The `unset` text stands in for a field that has no value, so a font size shown as
    // 0.0 need not be present in the template.
    QList<R> rows{
        {.label = "Font Size",
         .control = Control::Unsigned,
         .key = &N::fontSize,
         .target = target,
         .refresh = Previews,
         .unset = "0.0"},
        {.label = "Letter Spacing",
         .control = Control::Unsigned,
         .key = &N::letterSpace,
         .target = target,
         .unset = "0.0",
         .sameRow = true},
        {.label = "Bold", .control = Control::Check, .key = &N::isBold, .target = target, .refresh = Both},
    };
    // Only the price code passes false. The suffix box carries sameRow and so shares a line with
    // the row before it; it has to stay directly after Bold.
    if (withSuffix)
        rows << R{.label = "Enable Suffix",
                  .control = Control::Check,
                  .key = &N::isTextSuffix,
                  .target = target,
                  .refresh = Both,
                  .sameRow = true};
    // The choices are taken from pdf_config when the block is made. Since the tables are built
    // once, a list that changed later would not reach a panel already in them.
    rows << R{.label = "Font",
              .control = Control::DropDown,
              .key = &N::textFont,
              .target = target,
              .refresh = Template,
              .options = studios_kit::pdf_config::pageFontChoices(),
              .unset = "Default"}
         << R{.label = "Font Style",
              .control = Control::DropDown,
              .key = &N::textStyle,
              .target = target,
              .refresh = Template,
              .options = studios_kit::pdf_config::fontStyleList(),
              .unset = "Normal"}
         << R{.label = "Text Align",
              .control = Control::DropDown,
              .key = &N::textAlign,
              .target = target,
              .refresh = Template,
              .options = studios_kit::pdf_config::textAlignmentList(),
              .unset = "Default"}
         << R{.label = "Text Direction",
              .control = Control::DropDown,
              .key = &N::textDirection,
              .target = target,
              .refresh = Template,
              .options = studios_kit::pdf_config::textDirectionList(),
              .unset = "LTR"}
         << R{.label = "Font Color",
              .control = Control::Colour,
              .key = &N::textColor,
              .target = target,
              .refresh = Template,
              .unset = "0xff000000"};
    return rows;
}

QList<R> paddingBlock(const QString& target = {}) {
    // Left and right share one line and top and bottom the next, through sameRow on the second of
    // each pair. The container passes no target and pads itself; the table styles pass theirs, so
    // header, item and footer paddings stay apart although they use the same four keys.
    return {
        {.label = "Padding Left",
         .control = Control::Unsigned,
         .key = &N::leftPadding,
         .target = target,
         .unset = "0.0"},
        {.label = "Padding Right",
         .control = Control::Unsigned,
         .key = &N::rightPadding,
         .target = target,
         .unset = "0.0",
         .sameRow = true},
        {.label = "Padding Top", .control = Control::Unsigned, .key = &N::topPadding, .target = target, .unset = "0.0"},
        {.label = "Padding Bottom",
         .control = Control::Unsigned,
         .key = &N::bottomPadding,
         .target = target,
         .unset = "0.0",
         .sameRow = true},
    };
}

// Takes no target, unlike the padding: margins are offered for the container alone and sit on the
// node itself.
QList<R> marginBlock() {
    return {
        {.label = "Margin Left", .control = Control::Unsigned, .key = &N::leftMargin, .unset = "0.0"},
        {.label = "Margin Right",
         .control = Control::Unsigned,
         .key = &N::rightMargin,
         .unset = "0.0",
         .sameRow = true},
        {.label = "Margin Top", .control = Control::Unsigned, .key = &N::topMargin, .unset = "0.0"},
        {.label = "Margin Bottom",
         .control = Control::Unsigned,
         .key = &N::bottomMargin,
         .unset = "0.0",
         .sameRow = true},
    };
}

// Compares the whole text and its case. It has to match the spelling of the drop-down's entry to
// the letter, or the axis fields would stay hidden.
bool isCustomAlignment(const QString& text) {
    return text == QLatin1String("Custom");
}

// `key` decides where the chosen alignment is kept: `alignment` for a container, `stackAlignment`
// for a stack. The two axes go into stackXAlignment and stackYAlignment in both cases.
QList<R> alignmentBlock(std::optional<QString> N::*key) {
    // Captures the member pointer by value, because the rows keep this test long after the block
    // has returned. With "Custom" stored both axis fields are shown; another text, or none, hides
    // them without clearing what they hold.
    auto custom = [key](const N& n) { return isCustomAlignment((n.*key).value_or(QString())); };
    return {
        {.label = "Alignment",
         .control = Control::DropDown,
         .key = key,
         .refresh = Template,
         .options = studios_kit::pdf_config::stackAlignmentList()},
        {.label = "X Axis",
         .control = Control::Signed,
         .key = &N::stackXAlignment,
         .refresh = Template,
         .shown = custom},
        {.label = "Y Axis",
         .control = Control::Signed,
         .key = &N::stackYAlignment,
         .refresh = Template,
         .sameRow = true,
         .shown = custom},
    };
}

// An absent type reads as empty text and so matches no named type: a text node without a value
// type shows neither the value picker nor the custom-field row until one is chosen.
bool valueTypeIs(const N& n, const char* type) {
    return n.valueType.value_or(QString()) == QLatin1String(type);
}

// The custom-field picker: the read-only field opens the chooser; a close without a choice clears
// the binding. `receipt`: captioned "Custom Field Value" and showing `value`.
R customFieldRow(bool receipt) {
    // This row has its own builder instead of a `key`, because one pick fills three fields of the
    // node and a key names a single one.
    R row{.label = receipt ? "Custom Field Value" : "C.F Value ", .control = Control::Custom, .shown = [](const N& n) {
              return valueTypeIs(n, "Custom Field");
          }};
    // The click handler below uses `node` and `host` after this builder has returned, so both have
    // to outlive the button.
    row.build = [receipt](N* node, Host<N>& host, QWidget* parent) -> QWidget* {
        auto* box = new QWidget(parent);
        box->setObjectName(QStringLiteral("customField"));
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        QString caption = receipt ? QStringLiteral("Custom Field Value") : QStringLiteral("C.F Value ");
        // On a page the caption carries the field's reference in capitals: a reference of "po_no"
        // gives "C.F Value (PO_NO)". A receipt keeps the plain caption and puts `value` on the
        // button instead, which after a pick is the field's id.
        if (!receipt && node->customFieldValueRef && !node->customFieldValueRef->isEmpty())
            caption += QLatin1Char('(') + node->customFieldValueRef->toUpper() + QLatin1Char(')');
        v->addWidget(rowCaption(caption, box));
        auto* pick = new QPushButton(
            receipt ? node->value.value_or(QString()) : node->customFieldTitle.value_or(QString()), box);
        pick->setObjectName(QStringLiteral("field"));
        // Tests the button's text and not the node's field, so a title that is absent and one
        // stored as an empty string both end in the prompt.
        if (pick->text().isEmpty()) pick->setText(QStringLiteral("Select Custom Field Value"));
        v->addWidget(pick);
        // With `pick` as the context object the connection ends together with the button.
        QObject::connect(pick, &QPushButton::clicked, pick, [node, &host] {
            // The hook is filled by registerRoutes; while it is empty a click does nothing.
            if (!pickCustomField) return;
            // The coroutine gets everything as parameters, which are copied into its frame.
            // Captures would live in the lambda object, a temporary that is gone as soon as this
            // call returns, while the chooser is still open.
            fire([](N* node, std::function<void(int)> refresh, std::function<bool()> alive) -> QCoro::Task<> {
                const std::optional<CustomFieldPick> picked = co_await pickCustomField();
                // The design can change while the chooser is open and `node` is a raw pointer, so
                // this test has to stand between the wait and the first write. A host without an
                // `alive` callback skips it.
                if (alive && !alive()) co_return;
                // The three are written together so that id, title and reference describe the same
                // field. A close without a choice stores empty strings, not absent values: a
                // page's caption then loses its bracket and the button goes back to the prompt.
                node->value = picked ? picked->id : QString();
                node->customFieldTitle = picked ? picked->title : QString();
                node->customFieldValueRef = picked ? picked->ref : QString();
                // The caption and the button were made from the old values; the Node redraw makes
                // the pane read the new ones.
                if (refresh) refresh(Node);
            }(node, host.refresh, host.alive));
        });
        return box;
    };
    return row;
}

QList<R> valueTypeBlock(const QString& pickerTitle, bool receipt) {
    // The picker and the custom-field row both write `value`, a general value in the first case
    // and a field's id in the second. Their conditions exclude each other, so at most one is on
    // view. The type asks for a Node redraw because the pane has to evaluate those conditions
    // again.
    return {
        {.label = "Value Type",
         .control = Control::DropDown,
         .key = &N::valueType,
         .refresh = Node,
         .options = {"General", "Custom Field"},
         .hint = "Select Value Type"},
        {.label = pickerTitle,
         .control = Control::ValuePicker,
         .key = &N::value,
         .shown = [](const N& n) { return valueTypeIs(n, "General"); }},
        customFieldRow(receipt),
    };
}

// A table style as a collapsible group: colours, widths, the flags before the padding, the padding
// under its caption, the flags after it, then the four sides.
R tableStyleGroup(const QString& target, const QString& heading, QList<R> colours, QList<R> beforePadding,
                  const QString& paddingCaption, QList<R> afterPadding) {
    // Starts from the caller's colours and adds the common rows around the caller's flags. The
    // target is set only on the rows made here: the colours and flags passed in have to carry it
    // themselves, or they would edit the table node and not its style.
    QList<R> rows = colours;
    rows << R{.label = "Border Width",
              .control = Control::Unsigned,
              .key = &N::boarderWidth,
              .target = target,
              .refresh = Node}
         << R{.label = "Font Size",
              .control = Control::Unsigned,
              .key = &N::fontSize,
              .target = target,
              .refresh = Node | Previews,
              .sameRow = true};
    rows += beforePadding;
    // Has no key and edits nothing. It titles the padding rows, so it has to stay directly before
    // them.
    rows << R{.label = paddingCaption, .control = Control::Heading};
    rows += paddingBlock(target);
    rows += afterPadding;
    rows += borderSides<N>(target);
    return group<N>(heading, rows);
}

// Names of the styles inside a table node. They serve as row targets and, for the header, in the
// styleNode lookup of the column editors, so a changed spelling would part the panels from the
// styles a template already holds.
const QString kHeader = QStringLiteral("headerStyle");
const QString kItem = QStringLiteral("itemStyle");
const QString kFooter = QStringLiteral("footerStyle");

// A missing mode counts as "All Row", the same default the drop-down shows. An empty string that
// is stored is not missing and gives true.
bool notAllRow(const N& n) {
    return n.tableItemColorMode.value_or(QStringLiteral("All Row")) != QLatin1String("All Row");
}

// The Arabic flag set here does more than style the header: headingSection reads it to decide
// whether the column editors offer an Arabic title. The tax table passes false, as its panel has
// no column editors.
R headerStyleGroup(bool withArabic) {
    QList<R> flags{{.label = "Header Bold",
                    .control = Control::Check,
                    .key = &N::tableHeaderIsBold,
                    .target = kHeader,
                    .refresh = Both}};
    if (withArabic)
        flags << R{.label = "Enable Arabic",
                   .control = Control::Check,
                   .key = &N::isArabic,
                   .target = kHeader,
                   .refresh = Both,
                   .sameRow = true};
    return tableStyleGroup(
        kHeader, "Header Style",
        {{.label = "Background Color",
          .control = Control::Colour,
          .key = &N::tableHeaderBgColor,
          .target = kHeader,
          .unset = "0x00ffffff"},
         {.label = "Border Color", .control = Control::Colour, .key = &N::tableHeaderBorderColor, .target = kHeader},
         {.label = "Header Color", .control = Control::Colour, .key = &N::tableHeaderTextColor, .target = kHeader}},
        {}, "Header Title Padding", flags);
}

R itemStyleGroup(const QString& heading, const QString& textColourLabel, const QString& paddingCaption, bool table) {
    // The item rows of a table and the value rows of a tax table share this group. With `table`
    // false the separate line, the narration and the Arabic flag are left out; the colour pattern
    // and the bold flag stay for both.
    QList<R> flags;
    if (table)
        flags << R{.label = "Item Name Separate by line",
                   .control = Control::Check,
                   .key = &N::tableItemNameIsSeparate,
                   .target = kItem,
                   .refresh = Both}
              << R{.label = "Show Narration",
                   .control = Control::Check,
                   .key = &N::showNarration,
                   .target = kItem,
                   .refresh = Both};
    // notAllRow tests this choice: "Odd Row" and "Even Row" bring in Background Color 2, "All Row"
    // takes it away. Its first option, its unset text and the text in that test have to stay the
    // same.
    flags << R{.label = "Color Pattern",
               .control = Control::DropDown,
               .key = &N::tableItemColorMode,
               .target = kItem,
               .refresh = Template,
               .options = {"All Row", "Odd Row", "Even Row"},
               .unset = "All Row"};
    // These flags go below the padding. Arabic shares the line of Item Bold and therefore has to
    // follow it.
    QList<R> tail{{.label = "Item Bold",
                   .control = Control::Check,
                   .key = &N::tableItemIsBold,
                   .target = kItem,
                   .refresh = Both}};
    if (table)
        tail << R{.label = "Enable Arabic",
                  .control = Control::Check,
                  .key = &N::isArabic,
                  .target = kItem,
                  .refresh = Both,
                  .sameRow = true};
    return tableStyleGroup(
        kItem, heading,
        {{.label = "Background Color",
          .control = Control::Colour,
          .key = &N::tableItemBgColor,
          .target = kItem,
          .refresh = Template,
          .unset = "0x00ffffff"},
         {.label = "Background Color 2",
          .control = Control::Colour,
          .key = &N::tableItemBgColor2,
          .target = kItem,
          .refresh = Template,
          .unset = "0x00ffffff",
          .shown = notAllRow},
         {.label = "Border Color", .control = Control::Colour, .key = &N::tableItemBorderColor, .target = kItem},
         {.label = textColourLabel, .control = Control::Colour, .key = &N::tableItemTextColor, .target = kItem}},
        flags, paddingCaption, tail);
}

R footerStyleGroup() {
    // The empty list stands for the flags before the padding, which a footer does not have. Its
    // Arabic flag is kept in the footer style, so it is set independently of the header's and the
    // item's.
    return tableStyleGroup(
        kFooter, "Footer Style",
        {{.label = "Background Color",
          .control = Control::Colour,
          .key = &N::tableFooterBgColor,
          .target = kFooter,
          .unset = "0x00ffffff"},
         {.label = "Border Color", .control = Control::Colour, .key = &N::tableFooterBorderColor, .target = kFooter},
         {.label = "Footer Color", .control = Control::Colour, .key = &N::tableFooterTextColor, .target = kFooter}},
        {}, "Footer Text Padding",
        {{.label = "Enable Arabic", .control = Control::Check, .key = &N::isArabic, .target = kFooter, .refresh = Both},
         {.label = "Footer Bold",
          .control = Control::Check,
          .key = &N::tableFooterIsBold,
          .target = kFooter,
          .refresh = Both}});
}

// ---- columns ------------------------------------------------------------------------------------

DesignStudioController* studio() {
    // Looked up on each call and not kept, since the tables that use it are built once and can
    // outlast a controller. It is null while no designer is registered, so a caller has to test
    // it.
    return Registry::instance().findIfRegistered<DesignStudioController>();
}

// One column editor's rows, on the head node.
QList<R> pageHeadRows(bool arabic, const QString& templateType) {
    QList<R> rows{{.label = "Title ", .control = Control::Text, .key = &N::title, .refresh = Previews}};
    // With Arabic off the row is left out of the editor, but a titleArabic already stored is not
    // cleared here.
    if (arabic) rows << R{.label = "Title Arabic", .control = Control::Text, .key = &N::titleArabic};
    const QStringList aligns{"Left", "Center", "Right"};
    // The list of values is fetched when the picker asks for it, through a captured copy of the
    // template type. The lambda returns a QList by value although pageHeadValues gives a
    // reference; Qt shares the data, so the copy is cheap. Header, item and footer text of a
    // column are aligned independently, each shown as Center until set.
    rows << R{.label = "Value",
              .control = Control::ValuePicker,
              .key = &N::value,
              .values = [templateType] { return pageHeadValues(templateType); }}
         << R{.label = "Head Text Align",
              .control = Control::DropDown,
              .key = &N::tableHeaderTextAlign,
              .refresh = Template,
              .options = aligns,
              .unset = "Center"}
         << R{.label = "Item Text Align",
              .control = Control::DropDown,
              .key = &N::tableItemTextAlign,
              .refresh = Template,
              .options = aligns,
              .unset = "Center"}
         << R{.label = "Footer Text Align",
              .control = Control::DropDown,
              .key = &N::tableFooterTextAlign,
              .refresh = Template,
              .options = aligns,
              .unset = "Center"}
         << R{.label = "Width", .control = Control::Text, .key = &N::width};
    return rows;
}

QList<R> receiptHeadRows(bool arabic, const QString& templateType) {
    QList<R> rows{{.label = "Title ", .control = Control::Text, .key = &N::title, .refresh = Previews}};
    if (arabic) rows << R{.label = "Title Arabic", .control = Control::Text, .key = &N::titleArabic};
    // A page column has three alignments and a width entered as text; a receipt column has one
    // alignment, with the choices of the printer's list, and its width is a whole number kept in
    // `flex`, shown as 1 until set.
    rows << R{.label = "Value",
              .control = Control::ValuePicker,
              .key = &N::value,
              .values = [templateType] { return receiptHeadValues(templateType); }}
         << R{.label = "Text Align",
              .control = Control::DropDown,
              .key = &N::textAlign,
              .refresh = Template,
              .options = studios_kit::pdf_config::posTextAlignList(),
              .unset = "Center"}
         << R{.label = "Width", .control = Control::WholeFree, .key = &N::flex, .unset = "1"};
    return rows;
}

R headingSection(bool receipt) {
    // Page heads are reordered by the grips on their cards.
    return studios_kit::panel::headingSection<N>(
        [receipt](N* table) {
            // Runs when column editors are made and not when the panel table is built, so it sees
            // the template type and the Arabic flag as they are at that moment.
            DesignStudioController* c = studio();
            // Without a controller or a type the text is empty: a page column is then offered
            // tableValueList(), a receipt column kotTableList().
            const QString type = c ? c->design.type.value_or(QString()) : QString();
            // The table may have no header style; Arabic then counts as off.
            const N* header = styleNode(table, kHeader);
            const bool arabic = header && header->isArabic.value_or(false);
            return receipt ? receiptHeadRows(arabic, type) : pageHeadRows(arabic, type);
        },
        !receipt);
}

R footerSection() {
    return studios_kit::panel::footerSection<N>();
}

// ---- receipt blocks ------------------------------------------------------------------------------

// The receipt style block; the footer style stores its bold, reverse and turn in other keys, and
// on a row V2 the underline, reverse and turn boxes start ticked.
QList<R> receiptStyle(const QString& target, std::optional<bool> N::*bold = &N::isBold,
                      std::optional<bool> N::*reverse = &N::posTextReverse,
                      std::optional<bool> N::*turn = &N::posTextTurn90, bool ticked = false) {
    // Used for underline, reverse and turn only. Text Bold has no unset text, so it does not start
    // ticked on a row V2. The default applies to a field without a value; a stored false is still
    // a value of its own.
    const QString on = ticked ? QStringLiteral("on") : QString();
    // Height and width are size names chosen from one list, not measurements. Both show Size1
    // until set.
    return {
        {.label = "Height",
         .control = Control::DropDown,
         .key = &N::posTextHeight,
         .target = target,
         .refresh = Template,
         .options = studios_kit::pdf_config::posTextSizeList(),
         .unset = "Size1"},
        {.label = "Width",
         .control = Control::DropDown,
         .key = &N::posTextWidth,
         .target = target,
         .refresh = Template,
         .options = studios_kit::pdf_config::posTextSizeList(),
         .unset = "Size1",
         .sameRow = true},
        {.label = "Font Type",
         .control = Control::DropDown,
         .key = &N::textFont,
         .target = target,
         .refresh = Template,
         .options = studios_kit::pdf_config::posTextFontList(),
         .unset = "FontA"},
        {.label = "Text Bold",
         .control = Control::Check,
         .key = bold,
         .target = target,
         .refresh = Both,
         .sameRow = true},
        {.label = "Alignment",
         .control = Control::DropDown,
         .key = &N::textAlign,
         .target = target,
         .refresh = Template,
         .options = studios_kit::pdf_config::posTextAlignList(),
         .unset = "Left"},
        {.label = "Under Line",
         .control = Control::Check,
         .key = &N::posTextUnderLine,
         .target = target,
         .refresh = Both,
         .unset = on,
         .sameRow = true},
        {.label = "Reverse", .control = Control::Check, .key = reverse, .target = target, .refresh = Both, .unset = on},
        {.label = "Turn 90",
         .control = Control::Check,
         .key = turn,
         .target = target,
         .refresh = Both,
         .unset = on,
         .sameRow = true},
    };
}

R arabicRow(const QString& target) {
    // Kept out of receiptStyle because only the header, item and footer styles of a receipt table
    // offer it; the text, posColumn and rowV2 panels use the style block without it.
    return {
        .label = "Enable Arabic", .control = Control::Check, .key = &N::isArabic, .target = target, .refresh = Both};
}

R rowV2Parts() {
    return studios_kit::panel::rowPartsSection<N>(QStringLiteral("Title"));
}

// ---- the tables ----------------------------------------------------------------------------------

using Table = QHash<QString, Panel<N>>;

// Choices along the main axis of a layout; kRowCross holds those across it. A row takes this list
// for X and the other for Y, a column the reverse, so the spacing choices are offered only along
// the flow and Stretch only across it.
const QStringList kRowMain{"Start", "End", "Center", "SpaceBetween", "SpaceAround", "SpaceEvenly"};
const QStringList kRowCross{"Start", "End", "Center", "Stretch"};

R opacityRow() {
    // The number is kept as text in `value`, the field other nodes use for their content.
    return {.label = "Opacity",
            .control = Control::Unsigned,
            .key = &N::value,
            .unset = "0.5",
            .accepts =
                [](const QString& t) {
                    bool ok = false;
                    const double v = t.toDouble(&ok);
                    return ok && v >= 0.0 && v <= 1.0;
                },
            .message = "A number from 0 to 1"};
}

Table buildPageTable() {
    // The keys are node types as a template holds them; the first text of a panel is only its
    // heading. A type without an entry gets the empty pane, so a new kind of page node needs one
    // here. The rows appear in the order of the list.
    Table t;
    // QList<R> is written out wherever blocks are joined, because a bare braced list cannot be an
    // operand of +.
    t["text"] = {
        "   Text", QColor(0xFF004DBE),
        QList<R>{{.label = "", .control = Control::Title}} + valueTypeBlock("General Value", false) + textStyleBlock()};
    t["rotation"] = {"Rotation",
                     QColor(0xFF047359),
                     {{.label = "Angle", .control = Control::Unsigned, .key = &N::angle, .unset = "0"}}};
    t["horizontalSpace"] = {"Horizontal Space",
                            QColor(0xFFC23E9C),
                            {{.label = "", .control = Control::Unsigned, .key = &N::width, .unset = "0"}}};
    t["verticalSpace"] = {"Vertical Space",
                          QColor(0xFF08B3CC),
                          {{.label = "", .control = Control::Unsigned, .key = &N::height, .unset = "0"}}};
    t["row"] = {"Row",
                QColor(0xFF08CC87),
                {{.label = "X-Axis",
                  .control = Control::DropDown,
                  .key = &N::xAlignment,
                  .refresh = Template,
                  .options = kRowMain},
                 {.label = "Y-Axis",
                  .control = Control::DropDown,
                  .key = &N::yAlignment,
                  .refresh = Template,
                  .options = kRowCross}}};
    // Edits the same two fields as the row with the lists exchanged: Y is the main axis here, so
    // yAlignment takes the spacing choices and xAlignment takes Stretch.
    t["column"] = {"Column",
                   QColor(0xFFCC5E2F),
                   {{.label = "Y-Axis",
                     .control = Control::DropDown,
                     .key = &N::yAlignment,
                     .refresh = Template,
                     .options = kRowMain},
                    {.label = "X-Axis",
                     .control = Control::DropDown,
                     .key = &N::xAlignment,
                     .refresh = Template,
                     .options = kRowCross}}};
    // Each "Full" box shares the line of the size before it, so the pairs have to stay together.
    // Padding, margins and border sides are given without a target and belong to the container
    // itself. A custom alignment puts its axes into the same fields a stack uses.
    t["container"] = {
        "Container", QColor(0xFF6236C2),
        QList<R>{
            {.label = "Height", .control = Control::Unsigned, .key = &N::height, .refresh = Node},
            {.label = "Full Height",
             .control = Control::Check,
             .key = &N::fullHeight,
             .refresh = Both,
             .sameRow = true},
            {.label = "Width", .control = Control::Unsigned, .key = &N::width, .refresh = Node},
            {.label = "Full Width", .control = Control::Check, .key = &N::fullWidth, .refresh = Both, .sameRow = true},
            {.label = "Boarder Width", .control = Control::Unsigned, .key = &N::boarderWidth},
            fixedRow<N>(true)} +
            lastTaxRows<N>() + paddingBlock() + marginBlock() +
            QList<R>{
                {.label = "Border Radius", .control = Control::Unsigned, .key = &N::borderRadius, .unset = "0.0"}} +
            borderSides<N>() +
            QList<R>{{.label = "Fill Color", .control = Control::Colour, .key = &N::fillColor, .unset = "0x00ffffff"},
                     {.label = "Boarder Color", .control = Control::Colour, .key = &N::borderColor}} +
            alignmentBlock(&N::alignment)};
    // The fixed and last-tax rows are the ones the container has as well, so a change to those
    // helpers shows in both panels.
    t["flexible"] = {
        "Flexible", QColor(0xFF93C236),
        QList<R>{{.label = "Flex", .control = Control::Whole, .key = &N::flex, .unset = "1"}, fixedRow<N>(true)} +
            lastTaxRows<N>()};
    // Border Width appears four times under the one key boarderWidth. The first belongs to the
    // table node; those in the header, item and footer groups are told apart by their targets
    // alone.
    t["table"] = {
        "Table",
        QColor(0xFFC13434),
        {group<N>("Heading", {headingSection(false)}),
         group<N>(
             "Table Style",
             {{.label = "Show Border", .control = Control::Check, .key = &N::showTableBorder, .refresh = Both},
              {.label = "Show Table Footer",
               .control = Control::Check,
               .key = &N::showTableFooter,
               .refresh = Both,
               .sameRow = true},
              {.label = "Border Width", .control = Control::Unsigned, .key = &N::boarderWidth, .refresh = Node},
              {.label = "Show Tax", .control = Control::Check, .key = &N::showTax, .refresh = Both, .sameRow = true},
              {.label = "Border Color", .control = Control::Colour, .key = &N::borderColor},
              divider<N>(),
              headerStyleGroup(true),
              divider<N>(),
              itemStyleGroup("Item style ", "Item Color", "Item Text Padding", true),
              divider<N>(),
              footerStyleGroup()}),
         group<N>("Footer", {footerSection()})}};
    // Reuses the table's header and item groups under other captions, so what this panel calls a
    // value style is kept in "itemStyle".
    t["taxTable"] = {
        "Tax Table",
        QColor(0xFFFF3C4B),
        {headerStyleGroup(false), itemStyleGroup("Value style ", "Value Color", "Value Text Padding", false)}};
    // Both sizes are shared by the QR code, image, icon, barcode and dash line panels. widthW
    // carries sameRow and so has to follow heightW directly.
    const R heightW{.label = "Height", .control = Control::Unsigned, .key = &N::height};
    const R widthW{.label = "Width", .control = Control::Unsigned, .key = &N::width, .sameRow = true};
    t["qrcode"] = {"QR Code",
                   QColor(0xBA43423A),
                   {{.label = "URL", .control = Control::Title},
                    {.label = "Value", .control = Control::ValuePicker, .key = &N::value},
                    heightW,
                    widthW}};
    // The returned test keeps the pointer and not a copy of the text, so it may only be given
    // string literals, which last as long as the program.
    auto typeIs = [](const char* type) { return [type](const N& n) { return valueTypeIs(n, type); }; };
    // The URL and the preset name share the field `value`. A node has one value type, so at most
    // one of the two rows is shown; with "Logo" or "General" neither is.
    t["image"] = {
        "Image",
        QColor(0xAB802974),
        {{.label = "Value Type",
          .control = Control::DropDown,
          .key = &N::valueType,
          .refresh = Node,
          .options = {"Logo", "General", "External Url", "Preset"},
          .hint = "Select Value Type"},
         {.label = "Paste URL Here", .control = Control::Text, .key = &N::value, .shown = typeIs("External Url")},
         {.label = "Preset Name", .control = Control::Text, .key = &N::value, .shown = typeIs("Preset")},
         heightW,
         widthW}};
    QStringList icons;
    // The drop-down offers the names alone, and the chosen name is what `value` holds.
    for (const studios_kit::PdfIconModel& i : studios_kit::pdf_config::iconList()) icons << i.name;
    // value(0) gives an empty string when the list has no icons, where icons[0] would be out of
    // range.
    t["icon"] = {"Icon",
                 QColor(0xFFD8006F),
                 {heightW,
                  widthW,
                  {.label = "Icon",
                   .control = Control::DropDown,
                   .key = &N::value,
                   .refresh = Template | Previews,
                   .options = icons,
                   .unset = icons.value(0)}}};
    // Value and Data edit the same field: a number typed in the first replaces a template value
    // picked in the second, and the other way round.
    t["barcode"] = {"Barcode",
                    QColor(0xFFD89B00),
                    {{.label = "Value", .control = Control::Unsigned, .key = &N::value},
                     {.label = "Data", .control = Control::ValuePicker, .key = &N::value},
                     {.label = "Type",
                      .control = Control::DropDown,
                      .key = &N::barcodeType,
                      .refresh = Template | Previews,
                      .options = studios_kit::pdf_config::barcodeTypes(),
                      .unset = "Code128"},
                     heightW,
                     widthW,
                     {.label = "Show Text", .control = Control::Check, .key = &N::showBarcodeValue, .refresh = Both}}};
    t["horizontalLine"] = {"Horizontal Dash Line",
                           QColor(0xFFD89B00),
                           {heightW, widthW, {.label = "Color", .control = Control::Colour, .key = &N::color}}};
    t["priceCode"] = {"Price Code", QColor(0xFF021938),
                      QList<R>{{.label = "", .control = Control::Title},
                               {.label = "Value", .control = Control::ValuePicker, .key = &N::value}} +
                          textStyleBlock({}, false)};
    t["stack"] = {"Stack", QColor(0xFFA1E300), alignmentBlock(&N::stackAlignment)};
    // The offsets are signed, unlike the sizes and paddings, so negative ones can be entered. Left
    // pairs with Right and Top with Bottom on one line each.
    t["positioned"] = {"Positioned",
                       QColor(0x8865B736),
                       {{.label = "Left", .control = Control::Signed, .key = &N::positionedLeft, .refresh = Template},
                        {.label = "Right",
                         .control = Control::Signed,
                         .key = &N::positionedRight,
                         .refresh = Template,
                         .sameRow = true},
                        {.label = "Top", .control = Control::Signed, .key = &N::positionedTop, .refresh = Template},
                        {.label = "Bottom",
                         .control = Control::Signed,
                         .key = &N::positionedBottom,
                         .refresh = Template,
                         .sameRow = true}}};
    t["opacity"] = {"Opacity", QColor(0xFF0473FF), {opacityRow()}, QColor(0xFFEB6363)};
    // Names of the breakup's two styles. The second also holds the alignment of the line items,
    // next to the font settings of the values.
    const QString title = QStringLiteral("titleStyle");
    const QString value = QStringLiteral("valueStyle");
    // Resembles textStyleBlock but is separate from it: it adds the text itself, has no suffix or
    // text alignment and offers only Normal and Italic. A change to one of them does not reach the
    // other.
    auto gstStyle = [](const QString& target) {
        return QList<R>{
            {.label = "", .control = Control::Text, .key = &N::value, .target = target},
            {.label = "Font Size",
             .control = Control::Unsigned,
             .key = &N::fontSize,
             .target = target,
             .refresh = Previews,
             .unset = "0.0"},
            {.label = "Font Bold",
             .control = Control::Check,
             .key = &N::isBold,
             .target = target,
             .refresh = Both,
             .sameRow = true},
            {.label = "Font",
             .control = Control::DropDown,
             .key = &N::textFont,
             .target = target,
             .refresh = Template,
             .options = studios_kit::pdf_config::pageFontChoices(),
             .unset = "Default"},
            {.label = "Font Style",
             .control = Control::DropDown,
             .key = &N::textStyle,
             .target = target,
             .refresh = Template,
             .options = {"Normal", "Italic"},
             .unset = "Normal"},
            {.label = "Text Direction",
             .control = Control::DropDown,
             .key = &N::textDirection,
             .target = target,
             .refresh = Template,
             .options = studios_kit::pdf_config::textDirectionList(),
             .unset = "LTR"},
            {.label = "Letter Spacing",
             .control = Control::Unsigned,
             .key = &N::letterSpace,
             .target = target,
             .unset = "0.0"},
            {.label = "Font Color",
             .control = Control::Colour,
             .key = &N::textColor,
             .target = target,
             .refresh = Template,
             .unset = "0xff000000"},
        };
    };
    // The breakup's blocks: a heading in 16-point medium type framed by dividers, a closing divider.
    const auto gstBlock = [](const char* caption, bool lineAbove, bool lineBelow, const char* name) {
        R row{.label = caption, .control = Control::Custom};
        // The two texts become QStrings in the capture, so the stored builder owns them and does
        // not depend on the pointers it was made from. Node and host go unnamed because the block
        // edits nothing.
        row.build = [caption = QString::fromUtf8(caption), lineAbove, lineBelow, name = QString::fromLatin1(name)](
                        N*, Host<N>&, QWidget* parent) -> QWidget* {
            auto* box = new QWidget(parent);
            box->setObjectName(name);
            auto* v = new QVBoxLayout(box);
            v->setContentsMargins(0, 4, 0, 4);
            // Adds one divider at the current end of the layout, so the order of the steps below
            // is the order on screen. The frame is a child of `box` and is deleted with it.
            const auto line = [box, v] {
                auto* l = new QFrame(box);
                l->setObjectName(QStringLiteral("gstDivider"));
                l->setFrameShape(QFrame::HLine);
                l->setStyleSheet(QStringLiteral("color: #DDDDDD;"));
                v->addWidget(l);
            };
            if (lineAbove) line();
            // An empty caption leaves out the label and not just its text. The block before the
            // two text styles passes "", true, false and so comes out as a single divider.
            if (!caption.isEmpty()) {
                auto* l = new QLabel(caption, box);
                l->setObjectName(QStringLiteral("gstHeading"));
                l->setFont(appFont(16, 500));
                v->addWidget(l);
            }
            if (lineBelow) line();
            return box;
        };
        return row;
    };
    // X-Axis and Y-Axis appear twice with the same keys. The first pair has no target, sits on the
    // node and treats Y as the main axis, as a column does. The second pair goes into "valueStyle"
    // and treats X as the main axis, as a row does. Without that target both pairs would overwrite
    // each other.
    t["gstPercentageBreakup"] = {"GST Breakup (%)", QColor(0xFFFF3C4B),
                                 QList<R>{gstBlock("List Alignment", false, true, "gstListAlignment"),
                                          {.label = "Y-Axis",
                                           .control = Control::DropDown,
                                           .key = &N::yAlignment,
                                           .refresh = Template,
                                           .options = kRowMain},
                                          {.label = "X-Axis",
                                           .control = Control::DropDown,
                                           .key = &N::xAlignment,
                                           .refresh = Template,
                                           .options = kRowCross},
                                          gstBlock("Line Item Alignment", true, true, "gstLineAlignment"),
                                          {.label = "X-Axis",
                                           .control = Control::DropDown,
                                           .key = &N::xAlignment,
                                           .target = value,
                                           .refresh = Template,
                                           .options = kRowMain},
                                          {.label = "Y-Axis",
                                           .control = Control::DropDown,
                                           .key = &N::yAlignment,
                                           .target = value,
                                           .refresh = Template,
                                           .options = kRowCross},
                                          gstBlock("", true, false, "gstStylesDivider"),
                                          group<N>("Head Text Style", gstStyle(title)),
                                          group<N>("Value Text Style", gstStyle(value))}};
    return t;
}

Table buildReceiptTable() {
    // Receipt nodes have the same fields as page nodes, and several rows here use one for
    // something its name does not say. Go by the row's key and not its label before touching such
    // a field, and keep the key as it is, since templates hold their values under it.
    Table t;
    // The true picks the receipt form of the custom-field row, whose button shows `value`. The
    // suffix box is added by hand because receiptStyle has none.
    t["text"] = {
        "Text", QColor(0xFF004DBE),
        QList<R>{{.label = "", .control = Control::Title}} + valueTypeBlock("General Value", true) + receiptStyle({}) +
            QList<R>{{.label = "Enable Suffix", .control = Control::Check, .key = &N::isTextSuffix, .refresh = Both}}};
    t["verticalSpace"] = {"Vertical Space",
                          QColor(0xFF08B3CC),
                          {{.label = "", .control = Control::Unsigned, .key = &N::height, .unset = "0"}}};
    t["horizontalSpace"] = {"Horizontal Space",
                            QColor(0xFFC23E9C),
                            {{.label = "", .control = Control::Unsigned, .key = &N::width, .unset = "0"}}};
    t["row"] = {"   Row",
                QColor(0xFF08CC87),
                {{.label = "X-Axis",
                  .control = Control::DropDown,
                  .key = &N::xAlignment,
                  .refresh = Template,
                  .options = kRowMain},
                 {.label = "Y-Axis",
                  .control = Control::DropDown,
                  .key = &N::yAlignment,
                  .refresh = Template,
                  .options = kRowCross}}};
    // The table's own flags borrow layout fields: Show Tax is kept in topBorder and Show Table
    // Footer in fullHeight, which is shown ticked until set. The footer style borrows fullWidth
    // for bold, leftBorder for reverse and rightBorder for the turn; those lie under "footerStyle"
    // and so do not meet the table's flags.
    t["table"] = {"Table",
                  QColor(0xFFC13434),
                  {group<N>("Heading", {headingSection(true)}),
                   group<N>("Table Style",
                            {{.label = "Show Tax", .control = Control::Check, .key = &N::topBorder, .refresh = Both},
                             {.label = "Show Table Footer",
                              .control = Control::Check,
                              .key = &N::fullHeight,
                              .refresh = Both,
                              .unset = "on",
                              .sameRow = true},
                             group<N>("Header Style", QList<R>{arabicRow(kHeader)} + receiptStyle(kHeader)),
                             group<N>("Item style ", QList<R>{arabicRow(kItem),
                                                              {.label = "Item Name Separated By Row",
                                                               .control = Control::Check,
                                                               .key = &N::tableItemNameIsSeparate,
                                                               .target = kItem,
                                                               .refresh = Both,
                                                               .sameRow = true}} +
                                                         receiptStyle(kItem)),
                             group<N>("Footer Style",
                                      QList<R>{arabicRow(kFooter)} +
                                          receiptStyle(kFooter, &N::fullWidth, &N::leftBorder, &N::rightBorder))}),
                   group<N>("Footer", {footerSection()})}};
    // Neither this panel nor the next has rows, but the entries count: with one, editorFor builds
    // a panel with its heading, without one it would return the empty pane.
    t["taxTable"] = {"Tax Table", QColor(0xFFFF3C4B), {}};
    t["taxSummary"] = {"Tax Summary", QColor(0xFF690A53), {}};
    // Shared by the QR code, image and barcode panels, which need an alignment without the rest of
    // receiptStyle.
    const R align{.label = "Alignment",
                  .control = Control::DropDown,
                  .key = &N::textAlign,
                  .refresh = Template,
                  .options = studios_kit::pdf_config::posTextAlignList(),
                  .unset = "Left"};
    // Size and Type are kept in posTextHeight and posTextWidth. On this node those fields hold a
    // size name and a correction type, and not the height and width of a text.
    t["qrcode"] = {"QR Code",
                   QColor(0xBA43423A),
                   {{.label = "URL", .control = Control::Title},
                    {.label = "Value", .control = Control::ValuePicker, .key = &N::value},
                    {.label = "Size",
                     .control = Control::DropDown,
                     .key = &N::posTextHeight,
                     .refresh = Template,
                     .options = studios_kit::pdf_config::posTextSizeList(),
                     .unset = "Size1"},
                    {.label = "Type",
                     .control = Control::DropDown,
                     .key = &N::posTextWidth,
                     .refresh = Template,
                     .options = studios_kit::pdf_config::posQrCodeType(),
                     .unset = "QRCorrection H"},
                    align}};
    // Here the sizes show 0.0 until set and are given two decimals; the page's image uses heightW
    // and widthW, which set neither.
    t["image"] = {"Image",
                  QColor(0xAB802974),
                  {align,
                   {.label = "Height", .control = Control::Unsigned, .key = &N::height, .unset = "0.0", .decimals = 2},
                   {.label = "Width",
                    .control = Control::Unsigned,
                    .key = &N::width,
                    .unset = "0.0",
                    .sameRow = true,
                    .decimals = 2}}};
    // The place of the barcode's text is kept in fillColor, so on this node that field holds a
    // word such as "Below" and must not be read as a colour.
    t["barcode"] = {"Barcode",
                    QColor(0xFFD89B00),
                    {{.label = "Value", .control = Control::Title},
                     {.label = "Data", .control = Control::ValuePicker, .key = &N::value},
                     {.label = "Font",
                      .control = Control::DropDown,
                      .key = &N::textFont,
                      .options = studios_kit::pdf_config::posBarcodeFontList(),
                      .unset = "FontA"},
                     {.label = "Height", .control = Control::Unsigned, .key = &N::height},
                     {.label = "Width", .control = Control::Unsigned, .key = &N::width, .sameRow = true},
                     align,
                     {.label = "Barcode Text",
                      .control = Control::DropDown,
                      .key = &N::fillColor,
                      .refresh = Template,
                      .options = studios_kit::pdf_config::posBarcodeAlignList(),
                      .unset = "Below"}}};
    // The length is kept in `height` and Line After in `width`, so on this node neither field has
    // the meaning of its name.
    t["horizontalLine"] = {"Horizontal Dash Line",
                           QColor(0xFF682906),
                           {{.label = "Label", .control = Control::Title},
                            {.label = "Length", .control = Control::Unsigned, .key = &N::height},
                            {.label = "Line After", .control = Control::Unsigned, .key = &N::width, .sameRow = true}}};
    // A type of its own in spite of the heading it shares with the text node: it has a flex, and
    // no value type, so its value picker is shown without a condition.
    t["posColumn"] = {"   Text", QColor(0xFFCC5E2F),
                      QList<R>{{.label = "", .control = Control::Title},
                               {.label = "Flex", .control = Control::Whole, .key = &N::flex, .unset = "1"},
                               {.label = "Value", .control = Control::ValuePicker, .key = &N::value}} +
                          receiptStyle({})};
    // The separator is kept in titleArabic. Its test turns away an empty text only, so a single
    // space passes. The three member pointers repeat receiptStyle's defaults and are spelled out
    // just to reach the last argument, which makes underline, reverse and turn show ticked until
    // set.
    t["rowV2"] = {"Row V2", QColor(0xFF1E6901),
                  QList<R>{rowV2Parts(),
                           {.label = "Separator",
                            .control = Control::Text,
                            .key = &N::titleArabic,
                            .accepts = [](const QString& s) { return !s.isEmpty(); }}} +
                      receiptStyle({}, &N::isBold, &N::posTextReverse, &N::posTextTurn90, true)};
    return t;
}

const Table& pageTable() {
    // Built at the first call and not with the globals, so kHeader, kRowMain and the lists of
    // pdf_config are ready whichever file asks first. The table then stays in place until the
    // program ends, which lets callers keep references into it.
    static const Table t = buildPageTable();
    return t;
}
const Table& receiptTable() {
    // Has its own static, so a session that edits only page templates does not build the receipt
    // rows.
    static const Table t = buildReceiptTable();
    return t;
}

QWidget* emptyPane(const QString& name, QWidget* parent) {
    auto* w = new QWidget(parent);
    // The empty pane carries the name as its object name, while a built card gets it as the
    // "paneName" property; a search for the pane has to allow for both.
    w->setObjectName(name);
    return w;
}

QWidget* editorFor(const Table& table, const QString& paneName, DesignStudioController* c, N* node,
                   TitleChanged onTitle, QWidget* parent) {
    // A null node, a node without a type and a type without a panel all end at constEnd() and get
    // the empty pane. `c` is first dereferenced after that point, so it has to be set whenever the
    // node's type has a panel.
    const auto it = node ? table.constFind(node->type.value_or(QString())) : table.constEnd();
    if (it == table.constEnd()) return emptyPane(paneName, parent);
    // The callbacks below are kept by the panel and can be called after the controller has been
    // destroyed. QPointer turns null at that moment, and each lambda that captures it tests it
    // before use.
    QPointer<DesignStudioController> self(c);
    // The id and not the pointer is handed to wireEdits: it still names the node when the lists
    // around it have changed.
    const QString id = node->id.value_or(QString());
    Host<N> host;
    // The bits are independent and may come together. A barcode's Type sends Template | Previews,
    // which notifies the template and starts a rebuild but leaves the pane alone. A table style's
    // font size sends Node | Previews and does redraw it. notifyTemplate also marks the design as
    // having unsaved changes.
    host.refresh = [self](int r) {
        if (!self) return;
        if (r & Template) self->notifyTemplate();
        if (r & Node) self->notifySelected();
        // Started and not awaited, so an edit does not wait for the preview to be finished.
        if (r & Previews) fire(self->getData());
    };
    wireEdits(host, self, id);
    // Passes on an empty title too, so a cleared field reaches the handler. The guard allows a
    // caller to give no handler at all.
    host.onTitle = [onTitle = std::move(onTitle)](const QString& text) {
        if (onTitle) onTitle(text);
    };
    // Searches from the root on each call, because a QList can move its nodes in memory when it
    // grows and a pointer from an earlier search may no longer hold. Answers null once the
    // controller is gone.
    host.find = [self](const QString& nodeId) {
        return self ? findDeep(&self->design.widgetLinesV2, nodeId) : nullptr;
    };
    host.values = c->valueList;
    host.addGroupHead = [self](const QString& groupId) {
        if (self) fire(self->addGroupHeading(groupId));
    };
    // `host` is moved from here and must not be used afterwards. The panel description comes from
    // a static table, so it remains in place after this function returns.
    QWidget* card = buildPanel(*it, node, std::move(host), parent);
    card->setProperty("paneName", paneName);
    return card;
}

}  // namespace v2rows

const studios_kit::panel::Panel<NodeV2>* pagePanel(const QString& type) {
    // Reads the same table as the page editor, so a panel looked up here and the one on screen
    // have the same rows. receiptPanel does likewise for receipts.
    return studios_kit::panel::panelOf(v2rows::pageTable(), type);
}

const studios_kit::panel::Panel<NodeV2>* receiptPanel(const QString& type) {
    return studios_kit::panel::panelOf(v2rows::receiptTable(), type);
}

QWidget* pageElementEditor(DesignStudioController* c, NodeV2* node, TitleChanged onTitle, QWidget* parent) {
    return v2rows::editorFor(v2rows::pageTable(), QStringLiteral("pageElementEditor"), c, node, std::move(onTitle),
                             parent);
}

QWidget* receiptElementEditor(DesignStudioController* c, NodeV2* node, TitleChanged onTitle, QWidget* parent) {
    return v2rows::editorFor(v2rows::receiptTable(), QStringLiteral("receiptElementEditor"), c, node,
                             std::move(onTitle), parent);
}

void installPanels() {
    // Both functions have to keep the parameters that AppDesign's hooks declare, or the
    // assignments no longer compile. registerRoutes calls this before it adds the page.
    AppDesign::pageEditor = pageElementEditor;
    AppDesign::receiptEditor = receiptElementEditor;
}

const QList<TemplateValueModel>& pageHeadValues(const QString& templateType) {
    // Types are compared exactly. Every type other than "KOT" and "Voucher", an empty one
    // included, falls through to the general table list.
    if (templateType == QLatin1String("KOT")) return kotTableList();
    if (templateType == QLatin1String("Voucher")) return voucherTableValueList();
    return tableValueList();
}

const QList<TemplateValueModel>& receiptHeadValues(const QString& templateType) {
    // The fallback is the reverse of the page's: "InvoicePos" alone gets the general table list,
    // while "Voucher" or an empty type gets the KOT list.
    return templateType == QLatin1String("InvoicePos") ? tableValueList() : kotTableList();
}

}  // namespace kemora::design_studio
