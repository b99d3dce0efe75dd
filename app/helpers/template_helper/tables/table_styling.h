// The table machinery every template table shares: the three style nodes of a table node and what each
// field means, row colour patterns, row boxes, header, line and footer cells, the Arabic second line,
// the grid and column widths, the page's slice of lines, and the summary and round-off rows under the
// line rows of item tables. Pure layout: it reads no document and keeps no state; an engine hands in
// how it reads colour texts and which font is its Arabic one.
#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/helpers/template_helper/template_values_core.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

#include <functional>

namespace kemora::TemplateHelper {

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

// The special columns, told by their whole `value` text.
bool isNameColumn(const TemplateWidgetModel& column);    // "$itemName"
bool isAmountColumn(const TemplateWidgetModel& column);  // "$totalAmount_exc" or "$totalAmount"
bool isSerialColumn(const TemplateWidgetModel& column);  // "$sNo"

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

// One table node styled: builds its table (column weights, grid, header row) and its cells and rows.
class TableStyling {
public:
    // `arabicFont`: the registered font of the Arabic second lines; empty for the default font.
    TableStyling(const TemplateWidgetModel& table, ColourReader colours, QString arabicFont = {});

    const TemplateWidgetModel& node() const { return m_table; }
    const TableStyles& styles() const { return m_styles; }
    const ColourReader& colours() const { return m_colours; }
    int pattern() const { return m_pattern; }
    bool headerArabic() const { return m_styles.header.isArabic.value_or(false); }
    bool itemArabic() const { return m_styles.item.isArabic.value_or(false); }
    bool fixedLayout() const { return m_styles.item.fixed.value_or(false); }

    pdf::TextStyle headerText() const { return styleText(m_styles.header, m_colours); }
    pdf::TextStyle itemText() const { return styleText(m_styles.item, m_colours); }
    pdf::TextStyle footerText() const { return styleText(m_styles.footer, m_colours); }
    double itemPadding() const { return m_styles.item.topMargin.value_or(2); }

    // The row boxes: header and footer on their own fill (white when unset), line rows by the pattern.
    pdf::RowDecoration headerRow() const;
    pdf::RowDecoration itemRow(int rowNumber) const;
    pdf::RowDecoration footerRow() const;

    // The column's `title` (and its Arabic `title2` under it when the header style asks for Arabic).
    pdf::ElementPtr headerCell(const TemplateWidgetModel& column) const;
    // The padded stack of a line cell, placed by the column's word; null entries are skipped.
    pdf::ElementPtr lineCell(std::vector<pdf::ElementPtr> stack, const TemplateWidgetModel& column) const;
    // The main text of a line cell in the item style (no alignment of its own: wrapped lines stay left).
    pdf::ElementPtr itemLine(const QString& text) const;
    // The right-to-left second line in the Arabic font, in the given style's size, colour and weight.
    pdf::ElementPtr arabicLine(const QString& text, const pdf::TextStyle& like) const;
    pdf::ElementPtr footerCell(const QString& text, const TemplateWidgetModel& column) const;

    // The line rows of `count` lines: one row each, or with the item style's `fixed` a name row (the name
    // column's text, second line and extras; every other column an empty text and its second line)
    // above a row of the values, both on the line's background. `secondLine` and `nameExtras` add their
    // elements to a cell's stack (the Arabic line; variations and notes).
    using CellText = std::function<QString(const TemplateWidgetModel& column, qsizetype line)>;
    using CellAddition = std::function<void(std::vector<pdf::ElementPtr>& stack, const TemplateWidgetModel& column,
                                            qsizetype line)>;
    void addLineRows(pdf::Table& table, qsizetype count, const CellText& text, const CellAddition& secondLine,
                     const CellAddition& nameExtras) const;

    // A table with the columns' weights, the node's grid and the header row.
    std::unique_ptr<pdf::Table> startTable() const;
    // A row of zero-height cells (a switched-off footer, a round-off of nothing).
    pdf::TableRow emptyRow(double height = 0) const;
    // The summary under the line rows: titles in the name column, amounts in the amount columns,
    // `otherHeight` tall empty cells elsewhere.
    pdf::TableRow summaryRow(const QList<std::pair<QString, QString>>& rows, const pdf::TextStyle& titleStyle,
                             const pdf::TextStyle& amountStyle, double otherHeight) const;
    // "Round off" and the amount (two decimals) in 9-point text; a row of height 0 for no round-off.
    pdf::TableRow roundOffRow(double amount) const;

private:
    TemplateWidgetModel m_table;
    TableStyles m_styles;
    ColourReader m_colours;
    QString m_arabicFont;
    int m_pattern = 0;
};

// The lines a page's table shows: every line on a roll, else from page × perPage on, at most perPage.
template <class Line>
QList<Line> linesOfPage(const QList<Line>& lines, qint64 page, qint64 perPage, bool roll) {
    return roll ? lines : template_values::pageLines(lines, page, perPage);
}

}  // namespace kemora::TemplateHelper
