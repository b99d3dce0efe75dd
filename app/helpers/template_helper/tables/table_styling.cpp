/*
 * Turns a table node's style nodes and columns into table rows and cells. The free functions
 * translate words, flags and colour texts into layout values, and TableStyling applies them to one
 * table. A caller takes the table from startTable, which already holds the header row, lets
 * addLineRows append the lines, and adds the summary and round-off rows, which are returned as
 * values. Rows are built by walking the node's columns in order with one cell each, which keeps
 * cells and column weights in step.
 */
#include "app/helpers/template_helper/tables/table_styling.h"

namespace kemora::TemplateHelper {

using namespace pdf;

namespace {

// Returns a pointer into `styles`, so the list must outlive its use; tableStylesOf copies the node
// at once.
const TemplateWidgetModel* firstOfKind(const QList<TemplateWidgetModel>& styles, const char* kind) {
    for (const TemplateWidgetModel& style : styles)
        if (style.type.value_or(QString()) == QLatin1String(kind)) return &style;
    return nullptr;
}

bool isOn(const std::optional<bool>& flag) {
    return flag.value_or(false);
}

// Stands in for an unset fill or second colour of the item style, because getItemBgColor takes
// plain texts and not optionals.
const QString kClear = QStringLiteral("0x00FFFFFF");

}  // namespace

// The styles are copies, so the result does not depend on `table` living on. A missing kind stays
// a blank node and the defaults further down apply.
TableStyles tableStylesOf(const TemplateWidgetModel& table) {
    TableStyles s;
    if (const auto* h = firstOfKind(table.tableStyles, "headerStyle")) s.header = *h;
    if (const auto* i = firstOfKind(table.tableStyles, "itemStyle")) s.item = *i;
    if (const auto* f = firstOfKind(table.tableStyles, "footerStyle")) s.footer = *f;
    return s;
}

// The bold flags can come from an earlier table than the style nodes: if the first table sets bold
// to true and the second leaves it unset, the look has the second table's nodes and still true. An
// explicit false does overwrite.
void rememberLook(TaxTableLook& look, const TableStyles& styles) {
    look.head = styles.header;
    look.item = styles.item;
    if (styles.header.fullWidth) look.headBold = *styles.header.fullWidth;
    if (styles.item.fullWidth) look.itemBold = *styles.item.fullWidth;
}

int rowColourPattern(const std::optional<QString>& word) {
    const QString w = word.value_or(QString());
    if (w == QLatin1String("Odd Row")) return 1;
    if (w == QLatin1String("Even Row")) return 2;
    return 0;
}

// Rows count from 1, so the first line is odd. With pattern 1, row 3 takes `fill` and row 4
// `second`; with pattern 2, row 3 takes `second` and row 4 `fill`.
QColor getItemBgColor(int pattern, int rowNumber, const QString& fill, const QString& second,
                      const ColourReader& colours) {
    const bool odd = rowNumber % 2 != 0;
    const QString& text = pattern == 1 ? (odd ? fill : second) : pattern == 2 ? (odd ? second : fill) : fill;
    // The fallback is fully transparent, so a row whose colour text the reader rejects gets no
    // visible background.
    return colours(text, QColor(255, 255, 255, 0));
}

// Places whole elements within a cell, while cellTextAlign aligns the lines inside one text. Both
// must read the same words alike, or a wrapped caption would lean another way than its cell.
CrossAxisAlignment cellPlacement(const std::optional<QString>& word) {
    const QString w = word.value_or(QString());
    if (w == QLatin1String("Left")) return CrossAxisAlignment::Start;
    if (w == QLatin1String("Right")) return CrossAxisAlignment::End;
    return CrossAxisAlignment::Center;
}

TextAlign cellTextAlign(const std::optional<QString>& word) {
    const QString w = word.value_or(QString());
    if (w == QLatin1String("Left")) return TextAlign::Left;
    if (w == QLatin1String("Right")) return TextAlign::Right;
    return TextAlign::Center;
}

TextStyle styleText(const TemplateWidgetModel& style, const ColourReader& colours, double defaultSize) {
    TextStyle t;
    t.size = style.size.value_or(defaultSize);
    t.color = colours(style.color, Qt::black);
    t.bold = isOn(style.fullWidth);
    return t;
}

// `fill` is the caller's choice because header, item and footer rows find it differently; the
// borders come from the style node.
RowDecoration rowBox(const TemplateWidgetModel& style, std::optional<QColor> fill, const ColourReader& colours) {
    RowDecoration d;
    d.fill = std::move(fill);
    // One line serves all four sides. Its colour is read even when no side is on, so a reader that
    // notes warnings may note one for a border that is not drawn. A negative width becomes 0.
    const BorderSide line{true, std::max(0.0, style.boarderWidth.value_or(1)), colours(style.boarderColor, Qt::black)};
    const auto side = [&](const std::optional<bool>& flag) { return isOn(flag) ? line : BorderSide{}; };
    // The order is left, top, right, bottom.
    d.sides = {side(style.leftBorder), side(style.topBorder), side(style.rightBorder), side(style.bottomBorder)};
    return d;
}

ElementPtr filler(double height) {
    return make<Spacer>(0, std::max(0.0, height));
}

// The column takes only the height of its texts. It is moved into the box, so every text has to be
// added before that.
ElementPtr stackedTexts(const QStringList& texts, const TextStyle& style, TextAlign align,
                        CrossAxisAlignment placement, EdgeInsets padding) {
    auto column = make<Column>();
    column->mainAxisMax = false;
    column->crossAxis = placement;
    for (const QString& t : texts) column->add(make<Text>(t, style, align));
    auto box = make<pdf::Box>(std::move(column));
    box->padding = padding;
    return box;
}

bool isNameColumn(const TemplateWidgetModel& column) {
    return column.value.value_or(QString()) == QLatin1String("$itemName");
}

// A table may hold both kinds of amount column; summaryRow and roundOffRow then fill each of them.
bool isAmountColumn(const TemplateWidgetModel& column) {
    const QString v = column.value.value_or(QString());
    return v == QLatin1String("$totalAmount_exc") || v == QLatin1String("$totalAmount");
}

bool isSerialColumn(const TemplateWidgetModel& column) {
    return column.value.value_or(QString()) == QLatin1String("$sNo");
}

// ---- one styled table -----------------------------------------------------------------------------------

TableStyling::TableStyling(const TemplateWidgetModel& table, ColourReader colours, QString arabicFont)
    : m_table(table), m_styles(tableStylesOf(table)), m_colours(std::move(colours)),
      m_arabicFont(std::move(arabicFont)), m_pattern(rowColourPattern(m_styles.item.yAlignment)) {}

RowDecoration TableStyling::headerRow() const {
    return rowBox(m_styles.header, m_colours(m_styles.header.fillColor, Qt::white), m_colours);
}

// Two alignment keys of the item style have other meanings here: `yAlignment` holds the row
// pattern and `xAlignment` the second row colour, not a placement.
RowDecoration TableStyling::itemRow(int rowNumber) const {
    const QColor fill = getItemBgColor(m_pattern, rowNumber, m_styles.item.fillColor.value_or(kClear),
                                       m_styles.item.xAlignment.value_or(kClear), m_colours);
    return rowBox(m_styles.item, fill, m_colours);
}

RowDecoration TableStyling::footerRow() const {
    return rowBox(m_styles.footer, m_colours(m_styles.footer.fillColor, Qt::white), m_colours);
}

// Works on a copy of `like`, so that only the font differs from the line it accompanies.
ElementPtr TableStyling::arabicLine(const QString& text, const TextStyle& like) const {
    TextStyle style = like;
    style.font = m_arabicFont;
    return make<Text>(text, style, TextAlign::Unset, true);
}

// The header style's `topMargin` pads all four sides, 2 when unset. With Arabic on, an absent
// `title2` still adds an empty text, so the header cells of one table hold the same number of
// texts.
ElementPtr TableStyling::headerCell(const TemplateWidgetModel& column) const {
    const TextStyle style = headerText();
    auto stack = make<Column>();
    stack->mainAxisMax = false;
    stack->crossAxis = cellPlacement(column.xAlignment);
    stack->add(make<Text>(column.title.value_or(QString()), style, cellTextAlign(column.xAlignment)));
    if (headerArabic()) {
        TextStyle arabic = style;
        arabic.font = m_arabicFont;
        stack->add(make<Text>(column.title2.value_or(QString()), arabic, cellTextAlign(column.xAlignment), true));
    }
    auto box = make<pdf::Box>(std::move(stack));
    box->padding = EdgeInsets::all(m_styles.header.topMargin.value_or(2));
    return box;
}

ElementPtr TableStyling::itemLine(const QString& text) const {
    return make<Text>(text, itemText());
}

// Takes the stack over and moves its elements into the cell. Skipping nulls lets an addition push
// the result of a builder that had nothing to show.
ElementPtr TableStyling::lineCell(std::vector<ElementPtr> stack, const TemplateWidgetModel& column) const {
    auto col = make<Column>();
    col->mainAxisMax = false;
    col->crossAxis = cellPlacement(column.xAlignment);
    for (ElementPtr& e : stack)
        if (e) col->add(std::move(e));
    auto box = make<pdf::Box>(std::move(col));
    box->padding = EdgeInsets::all(itemPadding());
    return box;
}

// Unlike an item cell it holds a single text, aligned by the column's word and padded by the
// footer style's own `topMargin`.
ElementPtr TableStyling::footerCell(const QString& text, const TemplateWidgetModel& column) const {
    auto box = make<pdf::Box>(make<Text>(text, footerText(), cellTextAlign(column.xAlignment)));
    box->padding = EdgeInsets::all(m_styles.footer.topMargin.value_or(2));
    return box;
}

// Both `secondLine` and `nameExtras` are called without a check, so a caller with nothing to add
// must pass a function that does nothing, not an empty one. In the fixed layout 3 lines give 6
// rows. A count of 0 adds none.
void TableStyling::addLineRows(Table& table, qsizetype count, const CellText& text, const CellAddition& secondLine,
                               const CellAddition& nameExtras) const {
    const auto cell = [&](const TemplateWidgetModel& column, qsizetype i, const QString& shown, bool additions) {
        std::vector<ElementPtr> stack;
        stack.push_back(itemLine(shown));
        // Additions go under the main text, the second line before the name's extras. They are off
        // for the values row of the fixed layout, or they would print twice.
        if (additions) {
            secondLine(stack, column, i);
            if (isNameColumn(column)) nameExtras(stack, column, i);
        }
        return lineCell(std::move(stack), column);
    };
    for (qsizetype i = 0; i < count; ++i) {
        TableRow& row = table.addRow();
        // The loop counts from 0 and the row pattern from 1.
        row.decoration = itemRow(int(i) + 1);
        if (!fixedLayout()) {
            for (const TemplateWidgetModel& column : m_table.children) row.add(cell(column, i, text(column, i), true));
            continue;
        }
        for (const TemplateWidgetModel& column : m_table.children)
            row.add(cell(column, i, isNameColumn(column) ? text(column, i) : QString(), true));
        // The name row is complete at this point and `row` is not used after this second addRow;
        // keep it so when changing the loop.
        TableRow& values = table.addRow();
        // The same row number as the name row, so both halves of a line share one background and
        // the pattern alternates by line, not by table row.
        values.decoration = itemRow(int(i) + 1);
        for (const TemplateWidgetModel& column : m_table.children)
            values.add(cell(column, i, isNameColumn(column) ? QString() : text(column, i), false));
    }
}

// The caller owns the table. A column without a width weighs 1, so columns with widths unset and 3
// are weighted 1 to 3; a negative width weighs 0.
std::unique_ptr<Table> TableStyling::startTable() const {
    auto table = make<Table>();
    for (const TemplateWidgetModel& column : m_table.children)
        table->columnWeights.push_back(std::max(0.0, column.width.value_or(1)));
    // Only an explicit "no border" switches the grid off.
    if (m_table.fullWidth.value_or(true))
        table->border = TableBorder::all(m_colours(m_table.boarderColor, Qt::black),
                                         std::max(0.0, m_table.boarderWidth.value_or(1)));
    // Added before the table is handed out, so the header is on top whatever the caller appends.
    TableRow& header = table->addRow();
    header.decoration = headerRow();
    for (const TemplateWidgetModel& column : m_table.children) header.add(headerCell(column));
    return table;
}

// One filler per column, so even a row with nothing to show has as many cells as the others.
TableRow TableStyling::emptyRow(double height) const {
    TableRow row;
    for (qsizetype i = 0; i < m_table.children.size(); ++i) row.add(filler(height));
    return row;
}

// All summary entries share one table row: ("Net", "100.00") and ("Tax", "18.00") become a stack
// "Net", "Tax" in the name column and a stack "100.00", "18.00" in each amount column. A table
// without a name column shows the amounts without titles.
TableRow TableStyling::summaryRow(const QList<std::pair<QString, QString>>& rows, const TextStyle& titleStyle,
                                  const TextStyle& amountStyle, double otherHeight) const {
    QStringList titles, amounts;
    for (const auto& [title, amount] : rows) {
        titles << title;
        amounts << amount;
    }
    TableRow row;
    for (const TemplateWidgetModel& column : m_table.children) {
        // Titles have a fixed padding of 5 and always sit right, next to the amounts; the amounts
        // follow their column's word and the item padding.
        if (isNameColumn(column))
            row.add(stackedTexts(titles, titleStyle, TextAlign::Right, CrossAxisAlignment::End, EdgeInsets::all(5)));
        else if (isAmountColumn(column))
            row.add(stackedTexts(amounts, amountStyle, TextAlign::Right, cellPlacement(column.xAlignment),
                                 EdgeInsets::all(itemPadding())));
        else
            row.add(filler(otherHeight));
    }
    return row;
}

// Returns a row in both cases, so the caller can add the result without a test.
TableRow TableStyling::roundOffRow(double amount) const {
    // Tests for exactly zero: an amount of 0.004 still takes the captioned row.
    if (amount == 0) return emptyRow();
    // Starts from a default text style, so the item style's size, colour and weight have no effect
    // on this row.
    TextStyle small;
    small.size = 9;
    TableRow row;
    for (const TemplateWidgetModel& column : m_table.children) {
        if (isNameColumn(column))
            row.add(make<Text>(QStringLiteral("Round off"), small, TextAlign::Right));
        else if (isAmountColumn(column))
            row.add(stackedTexts({template_values::fixed2(amount)}, small, TextAlign::Right,
                                 cellPlacement(column.xAlignment), {}));
        else
            row.add(filler(0));
    }
    return row;
}

}  // namespace kemora::TemplateHelper
