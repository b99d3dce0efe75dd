/*
 * Turns the table nodes of second-generation templates into page elements: line tables for
 * invoices, purchases, vouchers, job sheets and kitchen tickets, and the tax tables. A line-table
 * builder reads the node's styles and columns into a TableLook, wraps that in a TableStyling and
 * appends rows in the order they print, so the order of the pushes is the layout. The tax tables
 * fill a TaxLook instead and leave their rows to the first generation's code. The builders keep no
 * state here between calls: node, document, page position and free height come with the
 * TableRequest. installPdfTables enters them in the registry by table kind.
 */
#include "app/templates/second_generation/pdf/pdf_product_table_helper.h"

#include "app/templates/first_generation/tables/document_tables.h"
#include "app/templates/first_generation/tables/tax_tables.h"
#include "app/templates/first_generation/template_values.h"
#include "app/templates/second_generation/document_values.h"

namespace kemora::templates::second_generation::pdf_table_helper {

using namespace pdf;
using templates::first_generation::ColumnLook;
using templates::first_generation::RowLook;
using templates::first_generation::TableLook;
using templates::first_generation::TableRequest;
using templates::first_generation::TableStyling;
using templates::template_values::fixed2;
using templates::template_values::shortestNumber;

namespace {

using Node = TemplateWidgetModelV2;

const QString kArabicFont = QStringLiteral("Arabic Iran Sans Web");
// Takes the place of a missing item fill, so the colour reader gets a value to read instead of
// falling back to the white default passed beside it.
const QString kClear = QStringLiteral("0x00FFFFFF");

// A missing flag counts as off. Settings that are on unless switched off, such as the table border
// and the footer, use value_or(true) at their place of use instead.
bool on(const std::optional<bool>& flag) {
    return flag.value_or(false);
}

// False for missing and for empty text alike, so a caller may dereference the optional straight
// after a true result.
bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// The first "headerStyle", "itemStyle" and "footerStyle" of the node; blank nodes for the kinds it lacks.
struct Styles {
    Node header{QString()}, item{QString()}, footer{QString()};
};

Styles stylesOf(const Node& table) {
    Styles s;
    // One flag per kind makes the first match win: in a list of itemStyle, headerStyle, itemStyle
    // the third is skipped. An entry with another type word, or with none, matches nothing and is
    // ignored.
    bool header = false, item = false, footer = false;
    for (const Node& style : table.tableStyles.value_or(QList<Node>())) {
        const QString type = style.type.value_or(QString());
        if (!header && type == QLatin1String("headerStyle")) s.header = style, header = true;
        if (!item && type == QLatin1String("itemStyle")) s.item = style, item = true;
        if (!footer && type == QLatin1String("footerStyle")) s.footer = style, footer = true;
    }
    return s;
}

EdgeInsets paddingOf(const Node& style) {
    // The values go in by position as left, top, right, bottom. All four are plain numbers, so a
    // swapped pair would still compile and only show on the page.
    return {style.leftPadding.value_or(0), style.topPadding.value_or(0), style.rightPadding.value_or(0),
            style.bottomPadding.value_or(0)};
}

// What one style node of a table gives: its text and its fields of background and sides.
struct StyleFields {
    // Callers fill these by position: text, background, border, bold. The three colours share one
    // type, so reordering the members would swap colours without a compile error.
    std::optional<QString> textColor, fill, borderColor;
    bool bold = false;
};

// Shared by the header, item and footer rows. Font size, border width and the choice of sides come
// from the same fields for each kind of row; colours and boldness arrive through `f`, because
// every kind keeps those in fields of its own.
RowLook rowLookOf(const Node& style, const StyleFields& f, QColor fillDefault, EdgeInsets padding,
                  const templates::first_generation::ColourReader& colours) {
    RowLook r;
    r.text.size = style.fontSize.value_or(10);
    r.text.color = colours(f.textColor, Qt::black);
    r.text.bold = f.bold;
    r.fill = colours(f.fill, fillDefault);
    // One line serves all four sides, and each side's flag then decides whether it is used. A
    // missing width is 1, and a negative one is raised to 0, so -2 gives 0.
    const BorderSide line{true, std::max(0.0, style.boarderWidth.value_or(1)), colours(f.borderColor, Qt::black)};
    r.sides = {templates::first_generation::sideIf(style.leftBorder, line),
               templates::first_generation::sideIf(style.topBorder, line),
               templates::first_generation::sideIf(style.rightBorder, line),
               templates::first_generation::sideIf(style.bottomBorder, line)};
    r.padding = padding;
    return r;
}

CrossAxisAlignment placement(const std::optional<QString>& word) {
    return templates::first_generation::cellPlacement(word);
}

// The session's Arabic font when the header asks for right-to-left lines; the default font otherwise.
QString arabicFontFor(const TableRequest& r, const Node& header) {
    return on(header.isArabic) ? templates::first_generation::sessionFont(*r.context->render, kArabicFont) : QString();
}

templates::first_generation::ColourReader coloursOf(const TableRequest& r) {
    return templates::first_generation::documentColours(*r.context->render);
}

// The table fields that the invoice, purchase, voucher and job-sheet tables read. `titleByItemAlign`:
// the purchase table aligns its headings by the columns' item alignment.
TableLook tableLookOf(const TableRequest& r, bool titleByItemAlign = false) {
    // The request must carry a node here, and a context with its render: they are dereferenced
    // without a test.
    const Node& table = *r.nodeV2;
    const Styles s = stylesOf(table);
    const auto colours = coloursOf(r);
    TableLook look;
    look.header = rowLookOf(s.header,
                            {s.header.tableHeaderTextColor, s.header.tableHeaderBgColor,
                             s.header.tableHeaderBorderColor, on(s.header.tableHeaderIsBold)},
                            Qt::white, paddingOf(s.header), colours);
    look.item = rowLookOf(s.item,
                          {s.item.tableItemTextColor, s.item.tableItemBgColor.value_or(kClear),
                           s.item.tableItemBorderColor, on(s.item.tableItemIsBold)},
                          Qt::white, paddingOf(s.item), colours);
    // The second colour for the row pattern. Without one it is transparent, as the first fill is
    // by default, so a table with neither colour shows no stripes whatever its pattern.
    look.item.secondFill = colours(s.item.tableItemBgColor2.value_or(kClear), QColor(255, 255, 255, 0));
    look.footer = rowLookOf(s.footer,
                            {s.footer.tableFooterTextColor, s.footer.tableFooterBgColor,
                             s.footer.tableFooterBorderColor, on(s.footer.tableFooterIsBold)},
                            Qt::white, paddingOf(s.footer), colours);
    look.pattern = templates::first_generation::rowColourPattern(s.item.tableItemColorMode);
    // The node's children are the columns, and their order is the order on the page.
    for (const Node& c : table.children.value_or(QList<Node>())) {
        ColumnLook column =
            templates::first_generation::columnLook(c.title, c.titleArabic, c.value, c.width, c.textAlign);
        column.headerPlacement = placement(c.tableHeaderTextAlign);
        // Normally a title follows the column's `textAlign` and its Arabic copy the header
        // alignment. With `titleByItemAlign` both follow `tableItemTextAlign`, so headings line up
        // with the cells under them.
        column.titleAlign = getTextAlign(titleByItemAlign ? c.tableItemTextAlign : c.textAlign);
        column.arabicTitleAlign = getTextAlign(titleByItemAlign ? c.tableItemTextAlign : c.tableHeaderTextAlign);
        column.itemPlacement = placement(c.tableItemTextAlign);
        column.footerAlign = getTextAlign(c.tableFooterTextAlign);
        look.columns.push_back(std::move(column));
    }
    // A missing flag draws the grid. When the flag is off, `look.grid` keeps its default value and
    // the node's border colour and width are not read.
    if (table.showTableBorder.value_or(true))
        look.grid = templates::first_generation::gridOf(colours(table.borderColor, Qt::black), table.boarderWidth);
    look.headerArabic = on(s.header.isArabic);
    look.itemArabic = on(s.item.isArabic);
    // Separate from the item row's own padding set above: this one comes from `tableItemPadding`,
    // is equal on all sides and defaults to 2.
    look.valuePadding = EdgeInsets::all(s.item.tableItemPadding.value_or(2));
    look.arabicFont = arabicFontFor(r, s.header);
    return look;
}

bool isRoll(const TableRequest& r) {
    return templates::first_generation::isRollFormat(r.context->page.pageFormat);
}

// A roll is one page that lists every line, so it is always the table's last page.
bool isLastPage(const TableRequest& r) {
    return isRoll(r) || r.lastItemPage;
}

// The room under the lines when no tax rows fill it: none on a roll, the page's free room on the last
// page, 100 points on the others.
double freeRoom(const TableRequest& r) {
    // The roll test has to come first: isLastPage is true for a roll as well, so without it a roll
    // would get the page's filler height.
    if (isRoll(r)) return 0;
    return isLastPage(r) ? r.fillerHeight : 100;
}

double smaller(const Node& style, double by) {
    // A size of 10 less 2 gives 8, the same as the result for a missing size. Every caller here
    // passes 2; with another step the fallback would stay 8 and no longer match the default size
    // of 10.
    return style.fontSize ? *style.fontSize - by : 8;
}

// "CGST @9.0%": a tax line's title and rate, each empty when missing.
QString taxLineTitle(const sale_model::TaxLine& line) {
    return line.title.value_or(QString()) + QStringLiteral(" @") +
           (line.percentage ? shortestNumber(*line.percentage) : QString()) + QLatin1Char('%');
}

QList<std::pair<QString, QString>> taxLinesOf(const sale_model::TaxData* tax) {
    QList<std::pair<QString, QString>> rows;
    // Null tax data gives an empty list, so a summary built on it keeps just the rows its caller
    // adds. A tax line without an amount counts as 0 and still gets its row here.
    if (tax)
        for (const sale_model::TaxLine& line : tax->taxLines)
            rows.append({taxLineTitle(line), fixed2(line.amount.value_or(0))});
    return rows;
}

}  // namespace

TextAlign getTextAlign(const std::optional<QString>& word) {
    return templates::first_generation::cellTextAlign(word);
}

// ---- invoices ---------------------------------------------------------------------------------------------

ElementPtr getProductTable(const TableRequest& r) {
    TableLook look = tableLookOf(r);
    const Styles s = stylesOf(*r.nodeV2);
    // Set before the look is moved into the styling. After that move `look` must not be read
    // again, and the styling is const.
    look.separateNames = on(s.item.tableItemNameIsSeparate);
    const TableStyling styling(std::move(look));
    const sale_model::SaleModel& sale = *r.sale;
    const templates::first_generation::PagePosition& page = r.context->page;
    const bool roll = isRoll(r);
    const bool last = isLastPage(r);
    const bool showTax = on(r.nodeV2->showTax);
    const qint64 pageIndex = roll ? 0 : page.pageIndex;

    // A roll lists every line; a page its own slice without the hidden lines (which still count in the
    // numbering and the page's totals).
    const QList<sale_model::ItemLine> all = sale.itemLines.value_or(QList<sale_model::ItemLine>{});
    // The slice is taken first and hidden lines are dropped from it afterwards, so a hidden line
    // still uses up its place. With 10 lines per page and 2 of them hidden on the first page, that
    // page shows 8 rows and the second still begins with the eleventh line. Filtering before
    // slicing would shift every later page.
    QList<sale_model::ItemLine> lines;
    for (const sale_model::ItemLine& line :
         templates::first_generation::linesOfPage(all, pageIndex, page.linesPerPage, roll))
        if (roll || !on(line.isHidden)) lines.append(line);

    auto table = styling.startTable();
    const auto cellText = [&](const ColumnLook& column, qsizetype i) {
        return table_value_helper::getTableValue(column.value, sale, i, lines, pageIndex, page.linesPerPage);
    };
    // The right-to-left copy: the second name in the name column, else the cell counted on this page.
    const auto arabic = [&](std::vector<ElementPtr>& stack, const ColumnLook& column, qsizetype i) {
        if (!styling.itemArabic()) return;
        if (styling.fixedLayout() && (isNameColumn(column) || isSerialColumn(column))) return;
        const sale_model::ItemLine& line = lines.at(i);
        // A line without a product or a second name gives an empty copy, which is still pushed;
        // the first name is not repeated in its place.
        const QString copy = isNameColumn(column)
                                 ? (line.product ? line.product->name2.value_or(QString()) : QString())
                                 : table_value_helper::getTableValue(column.value, sale, i, lines, 0, 0);
        stack.push_back(styling.arabicLine(copy, styling.itemText()));
    };
    // Goes under the cell's text in the order pushed: the variations first, then the seller's
    // note, both two sizes smaller than the item text. The variation elements can be moved out
    // because the list is a temporary.
    const auto extras = [&](std::vector<ElementPtr>& stack, const ColumnLook&, qsizetype i) {
        const sale_model::ItemLine& line = lines.at(i);
        for (ElementPtr& v :
             templates::first_generation::variationLines(line, smaller(s.item, 2), styling.itemText().color))
            stack.push_back(std::move(v));
        if (on(s.item.showNarration) && hasText(line.sellLineNote))
            stack.push_back(templates::first_generation::noteLine(
                *line.sellLineNote, smaller(s.item, 2),
                styling.fixedLayout() ? QColor(Qt::black) : styling.itemText().color));
    };
    styling.addLineRows(*table, lines.size(), cellText, arabic, extras);

    const auto total = [&](const QString& text) {
        return table_value_helper::getTotalValue(text, sale, last, pageIndex, page.linesPerPage, showTax);
    };
    // The tax summary takes the filler's place, so exactly one of the two rows is added and the
    // free height is not used twice. A sale without a `gstType` gets the filler even when the node
    // asks for tax.
    if (last && showTax && hasText(sale.gstType)) {
        QList<std::pair<QString, QString>> rows{
            {QStringLiteral("Sub Total (Exc. Tax)"), total(QStringLiteral("$taxableValue"))}};
        rows += taxLinesOf(sale.taxData.get());
        TextStyle titles = styling.itemText();
        // rowLookOf has already settled a missing size at 10. It is asked for again because on a
        // roll the titles then fall to 8; a size set in the template wins on both. The amounts
        // keep the item text as it is.
        titles.size = s.item.fontSize.value_or(roll ? 8 : 10);
        table->rows.push_back(styling.summaryRow(rows, titles, styling.itemText(), roll ? 0 : r.fillerHeight));
    } else {
        table->rows.push_back(styling.emptyRow(freeRoom(r)));
    }
    // Freight and the bill discount lead from the lines to the grand total in the footer.
    if (last)
        templates::first_generation::addChargeRows(*table, styling, sale.freightCharges.value_or(0),
                                                   sale.discount.value_or(0));
    // The switch is handed to footerRowOf and does not guard the push, so a row is added either
    // way; a missing switch means shown. `last` reaches the totals through `total`, which lets a
    // middle page be treated differently from the final one.
    table->rows.push_back(styling.footerRowOf([&](const ColumnLook& column) { return total(column.value); },
                                              r.nodeV2->showTableFooter.value_or(true)));
    // The round-off adjusts the grand total, so it stands once, under it.
    if (last) table->rows.push_back(styling.roundOffRow(sale.roundOffAmount.value_or(0)));
    return table;
}

// ---- purchase vouchers ------------------------------------------------------------------------------------

ElementPtr getProductTablePurchase(const TableRequest& r) {
    const TableStyling styling(tableLookOf(r, true));
    const Styles s = stylesOf(*r.nodeV2);
    const purchase_model::PurchaseModel& purchase = *r.purchase;
    const templates::first_generation::PagePosition& page = r.context->page;
    const bool roll = isRoll(r);
    const bool last = isLastPage(r);
    const qint64 pageIndex = roll ? 0 : page.pageIndex;
    // Unlike the invoice table, this one drops no hidden lines: the slice is listed as it comes.
    const QList<purchase_model::ItemLine> lines = templates::first_generation::linesOfPage(
        purchase.itemLines.value_or(QList<purchase_model::ItemLine>{}), pageIndex, page.linesPerPage, roll);

    auto table = styling.startTable();
    templates::first_generation::addPurchaseRows(*table, styling, purchase, lines, smaller(s.item, 2));

    // The last page and the node's `showTax` are enough here; there is no test of a tax type as
    // for a sale. Purchases without tax data still get the summary, with the subtotal and the
    // charges that are not zero.
    if (last && on(r.nodeV2->showTax)) {
        const TemplateSession& session = r.context->render->session();
        QList<std::pair<QString, QString>> rows{
            {QStringLiteral("Sub Total (Exc. Tax)"),
             table_value_helper::getTotalValuePurchase(QStringLiteral("$taxableValue"), purchase, true, pageIndex,
                                                       page.linesPerPage)}};
        rows += taxLinesOf(purchase.taxData.get());
        rows.append(
            {QStringLiteral("Freight Charges"), getPurchaseValue(QStringLiteral("$freightAmount"), purchase, session)});
        rows.append(
            {QStringLiteral("Discount"), getPurchaseValue(QStringLiteral("$totalDiscountAmount"), purchase, session)});
        rows.append(
            {QStringLiteral("Round Off"), getPurchaseValue(QStringLiteral("$totalRoundOff"), purchase, session)});
        // An entry of no amount says nothing: leave it out, whatever it is.
        rows.removeIf([](const std::pair<QString, QString>& row) {
            bool ok = false;
            const double amount = row.second.toDouble(&ok);
            return ok && amount == 0;
        });
        // Gives titles and amounts the item style's padding and places the amounts as the item
        // cells are. The invoice table passes no cells and so takes the defaults.
        templates::first_generation::SummaryCells cells;
        cells.titlePadding = paddingOf(s.item);
        cells.amountPadding = paddingOf(s.item);
        cells.amountsAtItemPlacement = true;
        table->rows.push_back(
            styling.summaryRow(rows, styling.itemText(), styling.itemText(), roll ? 0 : r.fillerHeight, cells));
    } else {
        table->rows.push_back(styling.emptyRow(freeRoom(r)));
        // Without the tax summary (which lists them) freight, discount and round-off still lead from
        // the lines to the grand total.
        if (last) {
            templates::first_generation::addChargeRows(*table, styling, purchase.freightCharges.value_or(0),
                                                       purchase.discount.value_or(0));
            // Stands above the footer, while the invoice table puts its round-off below. With the
            // tax summary the round-off is one of the summary's entries, so it is added only in
            // this branch.
            table->rows.push_back(styling.roundOffRow(purchase.roundOffAmount.value_or(0)));
        }
    }
    // Added on every page, after whichever branch ran. `last` tells the totals whether this is the
    // final page.
    table->rows.push_back(styling.footerRowOf(
        [&](const ColumnLook& column) {
            return table_value_helper::getTotalValuePurchase(column.value, purchase, last, pageIndex,
                                                             page.linesPerPage);
        },
        r.nodeV2->showTableFooter.value_or(true)));
    return table;
}

// ---- vouchers ---------------------------------------------------------------------------------------------

ElementPtr getVoucherTable(const TableRequest& r) {
    const TableStyling styling(tableLookOf(r));
    const Styles s = stylesOf(*r.nodeV2);
    const voucher_model::VoucherModel& voucher = *r.voucher;
    const templates::first_generation::PagePosition& page = r.context->page;
    const bool roll = isRoll(r);
    const qint64 pageIndex = roll ? 0 : page.pageIndex;
    const QList<transaction_model::TransactionModel> lines = templates::first_generation::linesOfPage(
        voucher.transactionLines.value_or(QList<transaction_model::TransactionModel>{}), pageIndex, page.linesPerPage,
        roll);
    // Matches the whole value: a column such as "To: $payee" does not count as the payee column,
    // so it can get an Arabic copy and never shows the narration.
    const auto isPayee = [](const ColumnLook& column) { return column.value == QLatin1String("$payee"); };

    // Rows are put together here, cell by cell, and the table ends after the last line: no filler,
    // charges or footer row follows.
    auto table = styling.startTable();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        TableRow& row = table->addRow();
        // `i` counts within the page's slice, so the row pattern starts afresh on each page. The
        // row number passed on begins at 1.
        row.decoration = styling.itemRow(int(i) + 1);
        for (const ColumnLook& column : styling.columns()) {
            const QString text =
                table_value_helper::getVoucherTableValue(column.value, voucher, i, lines, pageIndex, page.linesPerPage);
            // The order of the pushes is the order in the cell: the text, its Arabic copy, then
            // the narration. The copy repeats the same text in the Arabic line style.
            std::vector<ElementPtr> stack;
            stack.push_back(styling.itemLine(text));
            if (styling.itemArabic() && !isPayee(column) && !isSerialColumn(column))
                stack.push_back(styling.arabicLine(text, styling.itemText()));
            // The narration belongs to the payee: only a column of the payee alone shows it under the name.
            if (isPayee(column) && on(s.item.showNarration) && hasText(lines.at(i).narration))
                stack.push_back(
                    templates::first_generation::noteLine(*lines.at(i).narration, smaller(s.item, 2), Qt::black));
            row.add(styling.lineCell(std::move(stack), column));
        }
    }
    return table;
}

// ---- job sheets -------------------------------------------------------------------------------------------

ElementPtr getJobSheetTable(const TableRequest& r) {
    const TableStyling styling(tableLookOf(r));
    const templates::first_generation::PagePosition& page = r.context->page;
    // Every part between commas is a problem, the empty ones too, so the count matches the pages.
    const QStringList problems = r.jobSheet->problemReportedByTheCustomer.value_or(QString()).split(u',');
    const qint64 perPage = page.linesPerPage;
    const QStringList shown = templates::template_values::pageLines(problems, page.pageIndex, perPage);

    auto table = styling.startTable();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        TableRow& row = table->addRow();
        row.decoration = styling.itemRow(int(i) + 1);
        // Numbers run on across pages: with 8 problems per page, the first row of page index 2 is
        // 8 * 2 + 0 + 1 = 17.
        const QString number = QString::number(perPage * page.pageIndex + i + 1);
        for (const ColumnLook& column : styling.columns()) {
            QString text = column.value;
            // The number goes in before the problem's text, so a customer's text that happens to
            // contain "$sNo" is printed as typed. For the third problem, " screen broken", the
            // value "$sNo. $itemName" becomes "3. screen broken".
            text.replace(QLatin1String("$sNo"), number).replace(QLatin1String("$itemName"), shown.at(i).trimmed());
            std::vector<ElementPtr> stack;
            stack.push_back(styling.itemLine(text));
            row.add(styling.lineCell(std::move(stack), column));
        }
    }
    // The free room: one cell in the first column on the last page (and on a roll), a full row elsewhere.
    if (r.lastItemPage || isRoll(r)) {
        // Built by hand instead of with emptyRow, so it holds a single filler cell and not one for
        // each column.
        TableRow room;
        room.add(templates::first_generation::filler(r.fillerHeight));
        table->rows.push_back(std::move(room));
    } else {
        // Reached on a page that is neither a roll nor the last with items. Of 3 pages, indexes 0
        // and 1 get 100, while index 2, the document's final page, gets its real free height.
        table->rows.push_back(styling.emptyRow(page.pageIndex + 1 != page.pageCount ? 100 : r.fillerHeight));
    }
    // The footer keeps a column's own words; a problem's number and text belong to its row alone.
    table->rows.push_back(styling.footerRowOf(
        [](const ColumnLook& column) {
            // Works on a copy, since the column is const and its value is still needed for other
            // pages' rows. "Total $itemName" leaves "Total ", and a column of "$sNo" alone leaves
            // an empty cell.
            QString text = column.value;
            return text.remove(QLatin1String("$sNo")).remove(QLatin1String("$itemName"));
        },
        r.nodeV2->showTableFooter.value_or(true)));
    return table;
}

// ---- kitchen tickets --------------------------------------------------------------------------------------

ElementPtr getKotTable(const TableRequest& r) {
    const Node& node = *r.nodeV2;
    const Styles s = stylesOf(node);
    const auto colours = coloursOf(r);
    TableLook look;
    // Ticket styles keep their settings in fields named for other uses: `fullWidth` is read as
    // bold, and `topMargin` as the padding of all four sides, 2 when missing. tableLookOf reads
    // different fields, so it cannot serve here.
    look.header =
        rowLookOf(s.header, {s.header.color, s.header.fillColor, s.header.borderColor, on(s.header.fullWidth)},
                  Qt::white, EdgeInsets::all(s.header.topMargin.value_or(2)), colours);
    look.item = rowLookOf(
        s.item,
        {s.item.tableItemTextColor, s.item.tableItemBgColor.value_or(kClear), s.item.borderColor, on(s.item.fullWidth)},
        Qt::white, EdgeInsets::all(s.item.topMargin.value_or(2)), colours);
    look.item.secondFill = colours(s.item.tableItemBgColor2.value_or(kClear), QColor(255, 255, 255, 0));
    // The row colour mode comes from `yAlignment` in a ticket's item style, where the other line
    // tables read `tableItemColorMode`.
    look.pattern = templates::first_generation::rowColourPattern(s.item.yAlignment);
    // Only titles, value, width and `textAlign` are read from a column. The header, item and
    // footer placements that tableLookOf sets keep their ColumnLook defaults.
    for (const Node& c : node.children.value_or(QList<Node>()))
        look.columns.push_back(
            templates::first_generation::columnLook(c.title, c.titleArabic, c.value, c.width, c.textAlign));
    // On the table node itself `fullWidth` is the switch for the grid, and a missing one draws it.
    if (node.fullWidth.value_or(true))
        look.grid = templates::first_generation::gridOf(colours(node.borderColor, Qt::black), node.boarderWidth);
    look.headerArabic = on(s.header.isArabic);
    look.itemArabic = on(s.item.isArabic);
    look.separateNames = on(s.item.tableItemNameIsSeparate);
    look.valuePadding = look.item.padding;
    look.arabicFont = arabicFontFor(r, s.header);
    const TableStyling styling(std::move(look));

    const templates::first_generation::PagePosition& page = r.context->page;
    const bool roll = isRoll(r);
    const QList<order_model::OrderItem>& all = r.kot->orderItems;
    // The place in the whole ticket of this page's first item, never below 0. With 12 items, 5 per
    // page, page index 2 starts at 10 and has 2 items left. The rows are read from `all` with this
    // start, and the slice below gives only their count, so both must use the same page index and
    // page size.
    const qsizetype from = roll ? 0 : std::max<qint64>(0, page.pageIndex * page.linesPerPage);
    const QList<order_model::OrderItem> items =
        templates::first_generation::linesOfPage(all, page.pageIndex, page.linesPerPage, roll);

    auto table = styling.startTable();
    // Items keep their place in the ticket, so a second page numbers on from the first.
    templates::first_generation::addKotRows(*table, styling, all, from, items.size(), s.item.fontSize);
    return table;
}

// ---- tax tables -------------------------------------------------------------------------------------------

namespace {

// The tax tables' look from the node's own header and item styles. A purchase reads the plain `color`
// field for its texts, fills its entry rows like its header and rules its tables a point wide.
templates::first_generation::TaxLook taxLookOf(const TableRequest& r, bool purchase) {
    const Styles s = stylesOf(*r.nodeV2);
    const auto colours = coloursOf(r);
    const QColor clear(255, 255, 255, 0);
    templates::first_generation::TaxLook look;
    const auto text = [&](const Node& style, const std::optional<QString>& colour) {
        TextStyle t;
        t.size = style.fontSize.value_or(10);
        t.bold = on(style.isBold);
        t.color = colours(colour, Qt::black);
        return t;
    };
    look.head = text(s.header, purchase ? s.header.color : s.header.tableHeaderTextColor);
    look.body = text(s.item, purchase ? s.item.color : s.item.tableItemTextColor);
    look.headFill = colours(s.header.tableHeaderBgColor, clear);
    // Only a purchase sets a row fill; for a sale the TaxLook default stands.
    if (purchase) look.rowFill = look.headFill;
    look.headPadding = paddingOf(s.header);
    look.codePadding = purchase ? paddingOf(s.header) : paddingOf(s.item);
    // A sale on a roll reads `topMargin` as an even padding, 2 when missing. A purchase keeps the
    // item style's four paddings on every page format.
    look.totalPadding = isRoll(r) && !purchase ? EdgeInsets::all(s.item.topMargin.value_or(2)) : paddingOf(s.item);
    const double headRule = std::max(0.0, s.header.boarderWidth.value_or(0.5));
    // The header's border width goes to different rules in the two kinds. With a width of 2, a
    // sale gets 2 for the head and 0.5 for the body, and a purchase 1 for the head and 2 for the
    // body; in both the integrated rule is 2 and the split rule 0.5.
    look.headRule = purchase ? 1 : headRule;
    look.splitRule = 0.5;
    look.integratedRule = headRule;
    look.bodyRule = purchase ? headRule : 0.5;
    const QColor sideColour = colours(s.item.borderColor, Qt::black);
    // The flag decides whether the side is drawn; the fallback is only the width used when the
    // style gives none. A negative width is raised to 0.
    const auto side = [&](const std::optional<bool>& flag, double fallback) {
        return templates::first_generation::sideIf(
            flag, BorderSide{true, std::max(0.0, s.item.boarderWidth.value_or(fallback)), sideColour});
    };
    // In the order left, top, right, bottom. Without a width in the style a sale uses 0.5, and a
    // purchase 0.5 on the left and 1 elsewhere. A sale's bottom side is a default BorderSide
    // whatever `bottomBorder` says.
    look.rowSides = {side(s.item.leftBorder, 0.5), side(s.item.topBorder, purchase ? 1 : 0.5),
                     side(s.item.rightBorder, purchase ? 1 : 0.5),
                     purchase ? side(s.item.bottomBorder, 1) : BorderSide{}};
    look.codeAlign = purchase ? TextAlign::Left : TextAlign::Center;
    look.amount = [](double v) { return fixed2(v); };
    return look;
}

}  // namespace

// The request must hold a sale. Its tax data is passed on as a raw pointer, which is null when the
// sale has none.
ElementPtr taxTable(const TableRequest& r) {
    return templates::first_generation::taxTable(r.sale->taxData.get(), r.splitsTax,
                                                 templates::first_generation::sliceOf(r), r.context->page.pageFormat,
                                                 taxLookOf(r, false));
}

// The request must hold a purchase. No page format is passed on, so unlike a sale's tax table this
// one is not told whether it stands on a roll.
ElementPtr taxTablePurchase(const TableRequest& r) {
    return templates::first_generation::taxTablePurchase(r.purchase->taxData.get(), r.splitsTax,
                                                         templates::first_generation::sliceOf(r), taxLookOf(r, true));
}

// Registers each builder under its kind for the second generation, in the registry shared with the
// first. A new kind of table needs a builder with the same signature and one more pair in this
// list; the order of the pairs does not matter, as each kind appears once.
void installPdfTables() {
    using templates::first_generation::TableGeneration;
    using templates::first_generation::TableKind;
    const std::pair<TableKind, templates::first_generation::TableBuilder> builders[] = {
        {TableKind::Product, getProductTable},
        {TableKind::PurchaseProduct, getProductTablePurchase},
        {TableKind::Voucher, getVoucherTable},
        {TableKind::JobSheet, getJobSheetTable},
        {TableKind::Kot, getKotTable},
        {TableKind::Tax, taxTable},
        {TableKind::PurchaseTax, taxTablePurchase}};
    for (const auto& [kind, builder] : builders)
        templates::first_generation::setTableBuilder(kind, builder, TableGeneration::Second);
}

}  // namespace kemora::templates::second_generation::pdf_table_helper
