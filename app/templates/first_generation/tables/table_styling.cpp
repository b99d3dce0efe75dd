/*
 * Reads a template's table node into a TableLook and turns that look into the rows and cells of a
 * PDF table. A TableStyling needs no node after construction: its methods work from the stored
 * look and leave it unchanged. A table begins with startTable, which sets column weights, grid and
 * header; addLineRows then appends to it directly, while the empty, footer, summary and adjustment
 * rows are returned for the caller to add. Rows walk the look's columns in order, one cell per
 * column, and that keeps the cells under their headings.
 */
#include "app/templates/first_generation/tables/table_styling.h"

namespace kemora::templates::first_generation {

using namespace pdf;

namespace {

// The result points into `styles`, so it holds only while that list lives unchanged. A node
// without a type compares as an empty text, and later nodes of the same kind are passed over.
const TemplateWidgetModel* firstOfKind(const QList<TemplateWidgetModel>& styles, const char* kind) {
    for (const TemplateWidgetModel& style : styles)
        if (style.type.value_or(QString()) == QLatin1String(kind)) return &style;
    return nullptr;
}

// An unset flag counts as off. The grid flag in tableLookOf has the opposite default, so it does
// not go through this helper.
bool isOn(const std::optional<bool>& flag) {
    return flag.value_or(false);
}

const QString kClear = QStringLiteral("0x00FFFFFF");
// Alpha 0 makes this fully transparent, so a line row without a colour of its own lets what lies
// behind it show.
const QColor kClearColour(255, 255, 255, 0);

}  // namespace

// The nodes found are copied into the result, which therefore does not depend on how long `table`
// lives.
TableStyles tableStylesOf(const TemplateWidgetModel& table) {
    TableStyles s;
    if (const auto* h = firstOfKind(table.tableStyles, "headerStyle")) s.header = *h;
    if (const auto* i = firstOfKind(table.tableStyles, "itemStyle")) s.item = *i;
    if (const auto* f = firstOfKind(table.tableStyles, "footerStyle")) s.footer = *f;
    return s;
}

// Bold settings outlast the table that set them. If one table sets the header's `fullWidth` to
// true and the next leaves it unset, `head` is the second table's node but `headBold` is still
// true.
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

// With pattern 1, rows 1, 2, 3 get first, second, first; with pattern 2 they get second, first,
// second. Callers must count rows from 1, since counting from 0 would swap the two colours.
QColor getItemBgColor(int pattern, int rowNumber, const QColor& first, const QColor& second) {
    const bool odd = rowNumber % 2 != 0;
    return pattern == 1 ? (odd ? first : second) : pattern == 2 ? (odd ? second : first) : first;
}

// Both texts go through the reader on every call, even when the pattern shows only the first. An
// empty string is still a text that is present, so what it becomes is up to the reader.
QColor getItemBgColor(int pattern, int rowNumber, const QString& fill, const QString& second,
                      const ColourReader& colours) {
    return getItemBgColor(pattern, rowNumber, colours(fill, kClearColour), colours(second, kClearColour));
}

// Reads the same words as cellTextAlign. columnLook feeds one word to both, so a word added here
// has to be added there too, or a cell's placement and its text alignment would disagree.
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

RowDecoration rowBox(const TemplateWidgetModel& style, std::optional<QColor> fill, const ColourReader& colours) {
    RowDecoration d;
    d.fill = std::move(fill);
    // A missing width becomes 1 and a negative one 0, so -3 gives a line of width 0. The one line
    // is shared by every side that is switched on.
    const BorderSide line{true, std::max(0.0, style.boarderWidth.value_or(1)), colours(style.boarderColor, Qt::black)};
    const auto side = [&](const std::optional<bool>& flag) { return isOn(flag) ? line : BorderSide{}; };
    // The order is left, top, right, bottom; taxLookOf fills its row sides in the same order.
    d.sides = {side(style.leftBorder), side(style.topBorder), side(style.rightBorder), side(style.bottomBorder)};
    return d;
}

ElementPtr filler(double height) {
    return make<Spacer>(0, std::max(0.0, height));
}

// `placement` positions each text within the stack, while `align` arranges the lines inside a
// text. An empty list still returns a padded box, so the row that asked for the cell keeps its
// cell count.
ElementPtr stackedTexts(const QStringList& texts, const TextStyle& style, TextAlign align, CrossAxisAlignment placement,
                        EdgeInsets padding) {
    auto column = make<Column>();
    column->mainAxisMax = false;
    column->crossAxis = placement;
    for (const QString& t : texts) column->add(make<Text>(t, style, align));
    auto box = make<pdf::Box>(std::move(column));
    box->padding = padding;
    return box;
}

bool isNameValue(const QString& value) {
    return value == QLatin1String("$itemName");
}

// Two different values count as amounts. A table that has a column for each of them shows the
// summary and adjustment amounts in both.
bool isAmountValue(const QString& value) {
    return value == QLatin1String("$totalAmount_exc") || value == QLatin1String("$totalAmount");
}

bool isSerialValue(const QString& value) {
    return value == QLatin1String("$sNo");
}

bool isNameColumn(const ColumnLook& column) {
    return isNameValue(column.value);
}

bool isAmountColumn(const ColumnLook& column) {
    return isAmountValue(column.value);
}

bool isSerialColumn(const ColumnLook& column) {
    return isSerialValue(column.value);
}

// Only size and colour are set here, so the weight and font of the item style do not carry over to
// the note.
ElementPtr noteLine(const QString& text, double size, QColor color) {
    TextStyle style;
    style.size = size;
    style.color = color;
    return make<Text>(text, style, TextAlign::Left);
}

BorderSide sideIf(const std::optional<bool>& on, const BorderSide& line) {
    return isOn(on) ? line : BorderSide{};
}

ColumnLook columnLook(const std::optional<QString>& title, const std::optional<QString>& titleArabic,
                      const std::optional<QString>& value, std::optional<double> width,
                      const std::optional<QString>& alignment) {
    ColumnLook column;
    column.title = title.value_or(QString());
    column.titleArabic = titleArabic.value_or(QString());
    column.value = value.value_or(QString());
    // A negative width is raised to 0, so a column never has a negative weight.
    column.weight = std::max(0.0, width.value_or(1));
    // One word sets three placements here and three alignments below: "Right" gives End and Right
    // throughout, and an absent word centres them all.
    column.headerPlacement = column.itemPlacement = column.valuePlacement = cellPlacement(alignment);
    column.titleAlign = column.arabicTitleAlign = column.footerAlign = cellTextAlign(alignment);
    return column;
}

TableBorder gridOf(QColor colour, std::optional<double> width) {
    return TableBorder::all(colour, std::max(0.0, width.value_or(1)));
}

// ---- the first generation's reading of a table node ----------------------------------------------------

namespace {

// The fill is handed in because its default differs by row: white for header and footer,
// transparent for line rows.
RowLook rowLookOf(const TemplateWidgetModel& style, QColor fill, const ColourReader& colours) {
    RowLook r;
    r.text = styleText(style, colours);
    r.fill = fill;
    // rowBox is called for its sides alone, so the rules for flags, width and line colour stay in
    // one place.
    r.sides = rowBox(style, std::nullopt, colours).sides;
    // `topMargin` is the padding on all four sides, not just the top; a style without one gets 2.
    r.padding = EdgeInsets::all(style.topMargin.value_or(2));
    return r;
}

}  // namespace

// Several node fields carry a meaning their name does not show: the item style's `xAlignment` is a
// colour, its `yAlignment` the row pattern word and its `fixed` the two-row layout, while the
// table's own `fullWidth` switches the grid.
TableLook tableLookOf(const TemplateWidgetModel& table, const ColourReader& colours, QString arabicFont) {
    const TableStyles styles = tableStylesOf(table);
    TableLook look;
    look.header = rowLookOf(styles.header, colours(styles.header.fillColor, Qt::white), colours);
    look.item = rowLookOf(styles.item, {}, colours);
    // An unset colour is replaced by the kClear text before the reader sees it, so the fallback
    // colour counts only if the reader turns that text down.
    look.item.fill = colours(styles.item.fillColor.value_or(kClear), kClearColour);
    look.item.secondFill = colours(styles.item.xAlignment.value_or(kClear), kClearColour);
    look.footer = rowLookOf(styles.footer, colours(styles.footer.fillColor, Qt::white), colours);
    look.pattern = rowColourPattern(styles.item.yAlignment);
    for (const TemplateWidgetModel& c : table.children)
        look.columns.push_back(columnLook(c.title, c.title2, c.value, c.width, c.xAlignment));
    // Only an explicit "no border" switches the grid off.
    if (table.fullWidth.value_or(true)) look.grid = gridOf(colours(table.boarderColor, Qt::black), table.boarderWidth);
    look.headerArabic = isOn(styles.header.isArabic);
    look.itemArabic = isOn(styles.item.isArabic);
    look.separateNames = isOn(styles.item.fixed);
    // Copies the item padding, so it has to come after `look.item` is filled in.
    look.valuePadding = look.item.padding;
    look.arabicFont = std::move(arabicFont);
    return look;
}

// ---- one styled table -----------------------------------------------------------------------------------

namespace {

RowDecoration boxOf(const RowLook& row, QColor fill) {
    RowDecoration d;
    d.fill = fill;
    d.sides = row.sides;
    return d;
}

}  // namespace

RowDecoration TableStyling::headerRow() const {
    return boxOf(m_look.header, m_look.header.fill);
}

RowDecoration TableStyling::itemRow(int rowNumber) const {
    return boxOf(m_look.item, getItemBgColor(m_look.pattern, rowNumber, m_look.item.fill, m_look.item.secondFill));
}

RowDecoration TableStyling::footerRow() const {
    return boxOf(m_look.footer, m_look.footer.fill);
}

// Works on a copy of `like`, and replaces its font even when the look names no Arabic font.
ElementPtr TableStyling::arabicLine(const QString& text, const TextStyle& like) const {
    TextStyle style = like;
    style.font = m_look.arabicFont;
    return make<Text>(text, style, TextAlign::Unset, true);
}

ElementPtr TableStyling::headerCell(const ColumnLook& column) const {
    const TextStyle style = headerText();
    auto stack = make<Column>();
    stack->mainAxisMax = false;
    stack->crossAxis = column.headerPlacement;
    stack->add(make<Text>(column.title, style, column.titleAlign));
    // The Arabic line is added for every column once the header asks for it, even where the
    // column's Arabic title is empty.
    if (headerArabic()) {
        TextStyle arabic = style;
        arabic.font = m_look.arabicFont;
        stack->add(make<Text>(column.titleArabic, arabic, column.arabicTitleAlign, true));
    }
    auto box = make<pdf::Box>(std::move(stack));
    box->padding = m_look.header.padding;
    return box;
}

ElementPtr TableStyling::itemLine(const QString& text) const {
    return make<Text>(text, itemText());
}

// Takes the stack by value and moves its elements out, so the caller hands over ownership. They
// are stacked in the order they were pushed.
ElementPtr TableStyling::lineCell(std::vector<ElementPtr> stack, const ColumnLook& column) const {
    auto col = make<Column>();
    col->mainAxisMax = false;
    col->crossAxis = column.itemPlacement;
    for (ElementPtr& e : stack)
        if (e) col->add(std::move(e));
    auto box = make<pdf::Box>(std::move(col));
    box->padding = m_look.item.padding;
    return box;
}

ElementPtr TableStyling::valueCell(const QString& text, const ColumnLook& column) const {
    auto col = make<Column>();
    col->mainAxisMax = false;
    col->crossAxis = column.valuePlacement;
    col->add(itemLine(text));
    auto box = make<pdf::Box>(std::move(col));
    box->padding = m_look.valuePadding;
    return box;
}

ElementPtr TableStyling::footerCell(const QString& text, const ColumnLook& column) const {
    auto box = make<pdf::Box>(make<Text>(text, footerText(), column.footerAlign));
    box->padding = m_look.footer.padding;
    return box;
}

// Appends `count` rows, or twice as many in the two-row layout: 3 lines give 6 rows, and a count
// of 0 gives none. Either way `text` and `secondLine` run once per column and line, `nameExtras`
// only for the name column. All three must hold a function, because calling an empty std::function
// throws.
void TableStyling::addLineRows(Table& table, qsizetype count, const CellText& text, const CellAddition& secondLine,
                               const CellAddition& nameExtras) const {
    const auto cell = [&](const ColumnLook& column, qsizetype i, const QString& shown) {
        std::vector<ElementPtr> stack;
        stack.push_back(itemLine(shown));
        secondLine(stack, column, i);
        if (isNameColumn(column)) nameExtras(stack, column, i);
        return lineCell(std::move(stack), column);
    };
    for (qsizetype i = 0; i < count; ++i) {
        TableRow& row = table.addRow();
        // Turns the index from 0 into a row number from 1. Numbering starts afresh with each call,
        // so the first line of every call is an odd row.
        row.decoration = itemRow(int(i) + 1);
        if (!fixedLayout()) {
            for (const ColumnLook& column : m_look.columns) row.add(cell(column, i, text(column, i)));
            continue;
        }
        for (const ColumnLook& column : m_look.columns)
            row.add(cell(column, i, isNameColumn(column) ? text(column, i) : QString()));
        // The name row is complete by now, so its reference is not used again after this second
        // addRow.
        TableRow& values = table.addRow();
        // The same number as the name row, so both rows of a line share one background: for i = 1
        // each is row 2.
        values.decoration = itemRow(int(i) + 1);
        for (const ColumnLook& column : m_look.columns)
            values.add(valueCell(isNameColumn(column) ? QString() : text(column, i), column));
    }
}

// The caller owns the table, which holds just the header row so far. Rows added later need one
// cell per column in this same order to match the weights.
std::unique_ptr<Table> TableStyling::startTable() const {
    auto table = make<Table>();
    for (const ColumnLook& column : m_look.columns) table->columnWeights.push_back(column.weight);
    if (m_look.grid) table->border = *m_look.grid;
    TableRow& header = table->addRow();
    header.decoration = headerRow();
    for (const ColumnLook& column : m_look.columns) header.add(headerCell(column));
    return table;
}

// One filler per column keeps the cell count equal to that of the other rows. No decoration is
// set, so the row takes no fill or sides from the look.
TableRow TableStyling::emptyRow(double height) const {
    TableRow row;
    for (size_t i = 0; i < m_look.columns.size(); ++i) row.add(filler(height));
    return row;
}

TableRow TableStyling::footerRowOf(const std::function<QString(const ColumnLook&)>& total, bool shown) const {
    // `total` is not called for a footer that is switched off.
    if (!shown) return emptyRow();
    TableRow footer;
    footer.decoration = footerRow();
    for (const ColumnLook& column : m_look.columns) footer.add(footerCell(total(column), column));
    return footer;
}

// All pairs share a single table row: the titles form one stack and the amounts another. Pairs
// ("A", "1.00") and ("B", "2.00") put A over B in the name column and 1.00 over 2.00 in the amount
// column. Nothing ties a title to its amount but equal position, so text sizes and paddings that
// differ between the stacks shift them against each other.
TableRow TableStyling::summaryRow(const QList<std::pair<QString, QString>>& rows, const TextStyle& titleStyle,
                                  const TextStyle& amountStyle, double otherHeight, const SummaryCells& cells) const {
    QStringList titles, amounts;
    for (const auto& [title, amount] : rows) {
        titles << title;
        amounts << amount;
    }
    TableRow row;
    for (const ColumnLook& column : m_look.columns) {
        if (isNameColumn(column))
            row.add(stackedTexts(titles, titleStyle, TextAlign::Right, CrossAxisAlignment::End, cells.titlePadding));
        else if (isAmountColumn(column))
            row.add(stackedTexts(amounts, amountStyle, TextAlign::Right,
                                 cells.amountsAtItemPlacement ? column.itemPlacement : column.valuePlacement,
                                 cells.amountPadding.value_or(m_look.valuePadding)));
        else
            row.add(filler(otherHeight));
    }
    return row;
}

TableRow TableStyling::roundOffRow(double amount) const {
    return adjustmentRow(QStringLiteral("Round off"), amount);
}

TableRow TableStyling::adjustmentRow(const QString& title, double amount) const {
    // The test is exact: 0 gives the empty row, while any other amount, negative ones included,
    // gets its title and figure.
    if (amount == 0) return emptyRow();
    TextStyle small;
    small.size = 9;
    TableRow row;
    for (const ColumnLook& column : m_look.columns) {
        // Title and amount both go in without padding, unlike the cells of summaryRow.
        if (isNameColumn(column))
            row.add(make<Text>(title, small, TextAlign::Right));
        else if (isAmountColumn(column))
            row.add(stackedTexts({templates::template_values::fixed2(amount)}, small, TextAlign::Right,
                                 column.valuePlacement, {}));
        else
            row.add(filler(0));
    }
    return row;
}

}  // namespace kemora::templates::first_generation
