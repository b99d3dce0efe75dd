// The table machinery every template table shares: the three style nodes of a table node and what each
// field means, row colour patterns, row boxes, header, line and footer cells, the Arabic second line,
// the grid and column widths, the page's slice of lines, and the summary and round-off rows under the
// line rows of item tables. Pure layout: it reads no document and keeps no state. Each generation reads
// its own nodes into a TableLook (the first generation: tableLookOf) and hands in how it reads colour
// texts and which font is its Arabic one.
#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/templates/template_values_core.h"

#include <functional>

namespace kemora::templates::first_generation {

// Reads a colour text of a node; `fallback` when the text is absent (an engine may also use it, and
// note a warning, when the text is not a colour).
using ColourReader = std::function<QColor(const std::optional<QString>& text, QColor fallback)>;

// A table node's "headerStyle", "itemStyle" and "footerStyle" nodes (the first of each kind); blank
// nodes (every field unset) when the node has none.
struct TableStyles {
    TemplateWidgetModel header{QString()};
    TemplateWidgetModel item{QString()};
    TemplateWidgetModel footer{QString()};
};
TableStyles tableStylesOf(const TemplateWidgetModel& table);

// "All Row" 0, "Odd Row" 1, "Even Row" 2; any other word (letter case counts) 0.
int rowColourPattern(const std::optional<QString>& word);
// The background of line row `rowNumber` (from 1): pattern 1 gives odd rows `fill` and even rows
// `second`, pattern 2 the other way round, every other pattern `fill` on all rows.
QColor getItemBgColor(int pattern, int rowNumber, const QString& fill, const QString& second,
                      const ColourReader& colours);
QColor getItemBgColor(int pattern, int rowNumber, const QColor& first, const QColor& second);

// A column's alignment word: "Left" start, "Right" end, anything else centred.
pdf::CrossAxisAlignment cellPlacement(const std::optional<QString>& word);
pdf::TextAlign cellTextAlign(const std::optional<QString>& word);

// The text style of a style node: `Size` (else `defaultSize`), `color` (else black), bold when
// `fullWidth` is exactly true.
pdf::TextStyle styleText(const TemplateWidgetModel& style, const ColourReader& colours, double defaultSize = 10);
// A row box: the background and the sides whose flags are exactly true, in the node's `boarderColor`
// (black) and `boarderWidth` (1).
pdf::RowDecoration rowBox(const TemplateWidgetModel& style, std::optional<QColor> fill, const ColourReader& colours);

// An empty cell of the given height; a negative height counts as 0.
pdf::ElementPtr filler(double height);
// Texts one under the other, each aligned by `align`, the stack placed by `placement`, padded.
pdf::ElementPtr stackedTexts(const QStringList& texts, const pdf::TextStyle& style, pdf::TextAlign align,
                             pdf::CrossAxisAlignment placement, pdf::EdgeInsets padding);

// The special columns, told by their whole `value` text: "$itemName", "$totalAmount_exc" or
// "$totalAmount", "$sNo".
bool isNameValue(const QString& value);
bool isAmountValue(const QString& value);
bool isSerialValue(const QString& value);

// The look the document's last line table leaves for the tax tables drawn after it: its header and
// item style nodes and their bold settings. It belongs to one document, so a tax table never takes
// the look of a table that another document built.
struct TaxTableLook {
    TemplateWidgetModel head{QString()};
    TemplateWidgetModel item{QString()};
    bool headBold = false;
    bool itemBold = false;
};
// A line table leaves its look: the style nodes always, each bold setting only when its style sets one.
void rememberLook(TaxTableLook& look, const TableStyles& styles);

// One kind of row as an engine reads it from its style node: text, background, switched-on sides and
// cell padding.
struct RowLook {
    pdf::TextStyle text;
    QColor fill = Qt::white;  // item rows: the pattern's first colour
    QColor secondFill;        // item rows: the pattern's second colour
    pdf::Borders sides;       // the sides a style switches on, already coloured and sized
    pdf::EdgeInsets padding;
};
// A side of a row box: drawn as `line` when `on`, else not at all.
pdf::BorderSide sideIf(const std::optional<bool>& on, const pdf::BorderSide& line);

// A column as the tables place it.
struct ColumnLook {
    QString title, titleArabic, value;
    double weight = 1;
    pdf::CrossAxisAlignment headerPlacement = pdf::CrossAxisAlignment::Center;
    pdf::TextAlign titleAlign = pdf::TextAlign::Center;                        // the heading
    pdf::TextAlign arabicTitleAlign = pdf::TextAlign::Center;                  // its right-to-left line
    pdf::CrossAxisAlignment itemPlacement = pdf::CrossAxisAlignment::Center;   // line cells
    pdf::CrossAxisAlignment valuePlacement = pdf::CrossAxisAlignment::Center;  // value rows, amounts, round-off
    pdf::TextAlign footerAlign = pdf::TextAlign::Center;
};

// A column whose one alignment word places and aligns everything in it; a missing width weighs 1.
ColumnLook columnLook(const std::optional<QString>& title, const std::optional<QString>& titleArabic,
                      const std::optional<QString>& value, std::optional<double> width,
                      const std::optional<QString>& alignment);
// The table lines of a table that shows them: all of them in one colour and width (1 when absent).
pdf::TableBorder gridOf(QColor colour, std::optional<double> width);

// Everything a styled table needs, whichever generation's node it was read from.
struct TableLook {
    RowLook header, item, footer;
    int pattern = 0;  // rowColourPattern
    std::vector<ColumnLook> columns;
    std::optional<pdf::TableBorder> grid;  // none: no table lines
    bool headerArabic = false;             // the heading's right-to-left lines
    bool itemArabic = false;               // the line cells' right-to-left copies
    bool separateNames = false;            // a name row above a value row per line
    pdf::EdgeInsets valuePadding;          // value rows of the two-row layout, summary amounts
    QString arabicFont;                    // registered font of the right-to-left lines; empty: default
};
// The first generation's reading of a table node.
TableLook tableLookOf(const TemplateWidgetModel& table, const ColourReader& colours, QString arabicFont = {});

// The special columns of a look, told by their whole `value` text.
bool isNameColumn(const ColumnLook& column);
bool isAmountColumn(const ColumnLook& column);
bool isSerialColumn(const ColumnLook& column);

// A smaller line under a cell's text (variations, notes), at the start of the cell.
pdf::ElementPtr noteLine(const QString& text, double size, QColor color);

// Where a summary row puts its texts.
struct SummaryCells {
    pdf::EdgeInsets titlePadding = pdf::EdgeInsets::all(5);
    std::optional<pdf::EdgeInsets> amountPadding;  // none: the look's value padding
    bool amountsAtItemPlacement = false;           // else at the column's value placement
};

// One table styled: builds its table (column weights, grid, header row) and its cells and rows.
class TableStyling {
public:
    explicit TableStyling(TableLook look) : m_look(std::move(look)) {}
    // A first-generation table node. `arabicFont`: the registered font of the Arabic second lines.
    TableStyling(const TemplateWidgetModel& table, const ColourReader& colours, QString arabicFont = {})
        : m_look(tableLookOf(table, colours, std::move(arabicFont))) {}

    const TableLook& look() const { return m_look; }
    const std::vector<ColumnLook>& columns() const { return m_look.columns; }
    bool headerArabic() const { return m_look.headerArabic; }
    bool itemArabic() const { return m_look.itemArabic; }
    bool fixedLayout() const { return m_look.separateNames; }

    pdf::TextStyle headerText() const { return m_look.header.text; }
    pdf::TextStyle itemText() const { return m_look.item.text; }
    pdf::TextStyle footerText() const { return m_look.footer.text; }

    // The row boxes: header and footer on their own fill, line rows by the pattern.
    pdf::RowDecoration headerRow() const;
    pdf::RowDecoration itemRow(int rowNumber) const;
    pdf::RowDecoration footerRow() const;

    // The column's title (and its Arabic title under it when the header asks for Arabic).
    pdf::ElementPtr headerCell(const ColumnLook& column) const;
    // The padded stack of a line cell, placed by the column; null entries are skipped.
    pdf::ElementPtr lineCell(std::vector<pdf::ElementPtr> stack, const ColumnLook& column) const;
    // The one text of a value row of the two-row layout.
    pdf::ElementPtr valueCell(const QString& text, const ColumnLook& column) const;
    // The main text of a line cell in the item style (no alignment of its own: wrapped lines stay left).
    pdf::ElementPtr itemLine(const QString& text) const;
    // The right-to-left second line in the Arabic font, in the given style's size, colour and weight.
    pdf::ElementPtr arabicLine(const QString& text, const pdf::TextStyle& like) const;
    pdf::ElementPtr footerCell(const QString& text, const ColumnLook& column) const;

    // The line rows of `count` lines: one row each, or in the two-row layout a name row (the name
    // column's text, second line and extras; every other column an empty text and its second line)
    // above a row of the values, both on the line's background. `secondLine` and `nameExtras` add their
    // elements to a cell's stack (the Arabic line; variations and notes).
    using CellText = std::function<QString(const ColumnLook& column, qsizetype line)>;
    using CellAddition =
        std::function<void(std::vector<pdf::ElementPtr>& stack, const ColumnLook& column, qsizetype line)>;
    void addLineRows(pdf::Table& table, qsizetype count, const CellText& text, const CellAddition& secondLine,
                     const CellAddition& nameExtras) const;

    // A table with the columns' weights, the grid and the header row.
    std::unique_ptr<pdf::Table> startTable() const;
    // A row of empty cells (a switched-off footer, a round-off of nothing, the free room of a page).
    pdf::TableRow emptyRow(double height = 0) const;
    // The footer row of the column texts `total` gives; `shown` false: a row of height 0.
    pdf::TableRow footerRowOf(const std::function<QString(const ColumnLook&)>& total, bool shown) const;
    // The summary under the line rows: titles in the name column, amounts in the amount columns,
    // `otherHeight` tall empty cells elsewhere.
    pdf::TableRow summaryRow(const QList<std::pair<QString, QString>>& rows, const pdf::TextStyle& titleStyle,
                             const pdf::TextStyle& amountStyle, double otherHeight,
                             const SummaryCells& cells = {}) const;
    // "Round off" and the amount (two decimals) in 9-point text; a row of height 0 for no round-off.
    pdf::TableRow roundOffRow(double amount) const;
    // A figure that leads from the lines to the grand total ("Freight Charges", "Discount"): the title
    // in the name column and the amount as signed (two decimals) in the amount columns, 9-point text;
    // a row of height 0 for an amount of 0.
    pdf::TableRow adjustmentRow(const QString& title, double amount) const;

private:
    TableLook m_look;
};

// The lines a page's table shows: every line on a roll, else from page × perPage on, at most perPage.
template <class Line>
QList<Line> linesOfPage(const QList<Line>& lines, qint64 page, qint64 perPage, bool roll) {
    return roll ? lines : templates::template_values::pageLines(lines, page, perPage);
}

}  // namespace kemora::templates::first_generation
