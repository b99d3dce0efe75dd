/*
 * Builds the tables of first-generation documents, each builder turning a TableRequest into the
 * element for the page in its context. A line table resolves its styling, cuts out the page's
 * lines and adds their rows; sales and purchases then add a tax summary or filler row, the charges
 * on the last page, the round-off and the footer. Styling a line table also stores its look in the
 * render session, where the tax tables read it, so the line table has to be built first for them
 * to match it. documentTables pairs the builders with their kinds.
 */
#include "app/templates/first_generation/tables/document_tables.h"

#include "app/data/models/money.h"
#include "app/templates/first_generation/tables/tax_tables.h"
#include "app/templates/first_generation/template_values.h"
#include "app/templates/second_generation/document_values.h"

namespace kemora::templates::first_generation {

using namespace pdf;
using templates::template_values::shortestNumber;

namespace {

// Requested through sessionFont, so a session without this font gets an empty name and a font
// warning.
const QString kArabicFont = QStringLiteral("Arabic Iran Sans Web");

}  // namespace

QString sessionFont(RenderSession& render, const QString& name) {
    if (render.hasFont(name)) return name;
    render.warn(Fallback::Font,
                QStringLiteral("The font \"%1\" is not available; the default font was used").arg(name));
    return {};
}

namespace {

// The styles of a line table; the table leaves its look for the document's tax tables.
TableStyling lineTableStyling(const TableRequest& r) {
    RenderSession& render = *r.context->render;
    const TableStyles styles = tableStylesOf(*r.node);
    rememberLook(render.taxTableLook(), styles);
    // The font is looked up only when the header style is Arabic, so other documents never get a
    // warning about a font they do not use.
    const QString arabic = styles.header.isArabic.value_or(false) ? sessionFont(render, kArabicFont) : QString();
    return TableStyling(*r.node, documentColours(render), arabic);
}

bool isRoll(const TableRequest& r) {
    return isRollFormat(r.context->page.pageFormat);
}

// The last page: the page count's last, and on a roll its one page (which totals the whole document).
bool isLastPage(const TableRequest& r) {
    // pageIndex counts from 0: of 3 pages, index 2 is the last because 2 + 1 == 3. A roll passes
    // whatever its page count says.
    const PagePosition& p = r.context->page;
    return isRollFormat(p.pageFormat) || p.pageIndex + 1 == p.pageCount;
}

bool exactlyTrue(const std::optional<bool>& flag) {
    return flag.value_or(false);
}

bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// The row under the line rows when it holds no summary: nothing on a roll, the page's free room on the
// last page, 100 points on the others.
double fillerRowHeight(const TableRequest& r) {
    if (isRoll(r)) return 0;
    const PagePosition& p = r.context->page;
    // A negative fillerHeight is raised to 0, so the row never gets a negative height.
    return p.pageIndex + 1 == p.pageCount ? std::max(0.0, r.fillerHeight) : 100;
}

double smallerSize(const TemplateWidgetModel& item, double by) {
    // A size of 12 with `by` 2 gives 10. Without a size the result is 8 whatever `by` is.
    return item.size ? *item.size - by : 8;
}

void addFooter(Table& table, const TableStyling& styling, const TableRequest& r,
               const std::function<QString(const QString&)>& total) {
    // Comparing with false, and not using exactlyTrue, makes an unset fullHeight count as true;
    // only an explicit false turns it off. The total callback is asked once per footer column with
    // that column's value text.
    table.rows.push_back(styling.footerRowOf([&](const ColumnLook& column) { return total(column.value); },
                                             r.node->fullHeight != false));
}

}  // namespace

ColourReader documentColours(RenderSession& render) {
    // The returned reader keeps a pointer to the session, so it must not be used after the session
    // is gone. An absent colour takes the fallback silently; only a text that fails to parse adds
    // a warning.
    return [render = &render](const std::optional<QString>& text, QColor fallback) {
        if (!text) return fallback;
        if (auto color = colorFromText(*text)) return *color;
        render->warn(Fallback::Colour,
                     QStringLiteral("The colour \"%1\" is not a number; the default colour was used").arg(*text));
        return fallback;
    };
}

std::vector<ElementPtr> variationLines(const sale_model::ItemLine& line, double size, QColor colour) {
    std::vector<ElementPtr> lines;
    if (!line.product || !exactlyTrue(line.product->isVariable) || !line.variationId) return lines;
    const auto& v = *line.variationId;
    for (const auto* variation : {v.variation1.get(), v.variation2.get(), v.variation3.get()}) {
        // Up to three variations are read in order. A slot that is null or has no id is left out
        // entirely, so a line with one filled slot gives one note line.
        if (!variation || !variation->id) continue;
        lines.push_back(noteLine(
            variation->id->name.value_or(QString()) + QStringLiteral(": ") + variation->value.value_or(QString()), size,
            colour));
    }
    return lines;
}

ElementPtr variationLines(const purchase_model::ItemLine& line, double size, QColor colour) {
    if (!line.product || !exactlyTrue(line.product->isVariable) || !line.variations) return nullptr;
    auto block = make<Column>();
    block->mainAxisMax = false;
    for (const ProductVariationModel& v : *line.variations) {
        QStringList values;
        // Unlike for a sale line, an empty slot keeps its place in the join: "M", nothing and
        // "Red" become "M  Red," with two spaces.
        for (const auto* variation : {v.variation1.get(), v.variation2.get(), v.variation3.get()})
            values << (variation ? variation->value.value_or(QString()) : QString());
        block->add(noteLine(values.join(QLatin1Char(' ')) + QLatin1Char(','), size, colour));
    }
    return block;
}

void addChargeRows(Table& table, const TableStyling& styling, double freight, double discount) {
    // The discount arrives as a positive amount and is negated here: freight 50 and discount 20
    // give rows of 50 and -20, a net 30. Callers must not negate it themselves.
    if (freight != 0) table.rows.push_back(styling.adjustmentRow(QStringLiteral("Freight Charges"), freight));
    if (discount != 0) table.rows.push_back(styling.adjustmentRow(QStringLiteral("Discount"), -discount));
}

void addPurchaseRows(Table& table, const TableStyling& styling, const purchase_model::PurchaseModel& purchase,
                     const QList<purchase_model::ItemLine>& lines, double variationSize) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        TableRow& row = table.addRow();
        // The row number starts at 1 in each call, so the item decoration begins anew with each
        // page's slice. The index i likewise counts within `lines`, which is why that same list
        // goes to the value lookup.
        row.decoration = styling.itemRow(int(i) + 1);
        for (const ColumnLook& column : styling.columns()) {
            const QString text = templates::second_generation::table_value_helper::getPurchaseTableValue(
                column.value, purchase, i, lines);
            std::vector<ElementPtr> stack;
            stack.push_back(styling.itemLine(text));
            if (styling.itemArabic() && !isNameColumn(column) && !isSerialColumn(column))
                stack.push_back(styling.arabicLine(text, styling.itemText()));
            // variationLines returns null for a line without variations, so a null entry can reach
            // lineCell from here.
            if (isNameColumn(column))
                stack.push_back(variationLines(lines.at(i), variationSize, styling.itemText().color));
            row.add(styling.lineCell(std::move(stack), column));
        }
    }
}

// The callbacks receive a row number counted from 0 and add `from` to reach the item: with `from`
// 5, row 0 shows items.at(5). The range from `from` to `from + count` must lie within `items`,
// since at() does not accept an index outside the list.
void addKotRows(Table& table, const TableStyling& styling, const QList<order_model::OrderItem>& items, qsizetype from,
                qsizetype count, std::optional<double> itemSize) {
    const auto value = [&](const ColumnLook& column, qsizetype i) {
        return getKotTableValue(column.value, from + i, items);
    };
    const auto arabic = [&](std::vector<ElementPtr>& stack, const ColumnLook& column, qsizetype i) {
        if (!styling.itemArabic() || isNameColumn(column) || isSerialColumn(column)) return;
        stack.push_back(styling.arabicLine(value(column, i), styling.itemText()));
    };
    // The variation a size smaller than the name, the kitchen note one size smaller.
    const auto extras = [&](std::vector<ElementPtr>& stack, const ColumnLook&, qsizetype i) {
        // With an item size of 12 the variation is set at 10 and the note at 11; without one both
        // are 8. The variation follows the item colour, while the note is black in every style.
        const order_model::OrderItem& o = items.at(from + i);
        if (hasText(o.variationName))
            stack.push_back(noteLine(*o.variationName, itemSize ? *itemSize - 2 : 8, styling.itemText().color));
        if (hasText(o.itemNote)) stack.push_back(noteLine(*o.itemNote, itemSize ? *itemSize - 1 : 8, Qt::black));
    };
    styling.addLineRows(table, count, value, arabic, extras);
}

// ---- invoices ---------------------------------------------------------------------------------------------

ElementPtr getProductTableV2(const TableRequest& r) {
    const TableStyling styling = lineTableStyling(r);
    const sale_model::SaleModel& sale = *r.sale;
    const PagePosition& page = r.context->page;
    const bool roll = isRoll(r);
    const bool last = isLastPage(r);
    const bool summaryAsked = exactlyTrue(r.node->bottomBorder);
    const TemplateWidgetModel item = tableStylesOf(*r.node).item;
    const QColor itemColour = styling.itemText().color;

    // A roll lists every line; a page its own slice without the hidden lines (which still count in the
    // numbering and the totals).
    const QList<sale_model::ItemLine> all = sale.itemLines.value_or(QList<sale_model::ItemLine>{});
    QList<sale_model::ItemLine> lines;
    // The page's slice is cut first and thinned afterwards, so a hidden line still uses up its
    // place: a slice of 10 lines with one hidden yields 9 rows, and no line moves over from the
    // next page. The index i in the callbacks below counts the rows that remain.
    for (const sale_model::ItemLine& line : linesOfPage(all, page.pageIndex, page.linesPerPage, roll))
        if (roll || !exactlyTrue(line.isHidden)) lines.append(line);

    auto table = styling.startTable();
    const auto cellText = [&](const ColumnLook& column, qsizetype i) {
        return getTableValue(column.value, sale, i, lines, page.pageIndex, page.linesPerPage);
    };
    const auto arabic = [&](std::vector<ElementPtr>& stack, const ColumnLook& column, qsizetype i) {
        // Only the serial column is left out here, so the name column gets a right-to-left copy
        // too, unlike in the purchase, voucher and kitchen tables.
        if (!styling.itemArabic() || isSerialColumn(column)) return;
        stack.push_back(
            styling.arabicLine(getTableValue(column.value, sale, i, lines, 0, 0, true), styling.itemText()));
    };
    // The name column's variation and note lines.
    const auto extras = [&](std::vector<ElementPtr>& stack, const ColumnLook&, qsizetype i) {
        const sale_model::ItemLine& line = lines.at(i);
        for (ElementPtr& variation : variationLines(line, smallerSize(item, 2), itemColour))
            stack.push_back(std::move(variation));
        // An absent note and an empty one are treated differently. The "?" stands in for an absent
        // note in the comparison only, so that line gets a blank note line, while a note that is
        // present but empty adds nothing.
        if (line.sellLineNote.value_or(QStringLiteral("?")) != QString())
            stack.push_back(noteLine(line.sellLineNote.value_or(QString()), smallerSize(item, 2), Qt::black));
    };
    styling.addLineRows(*table, lines.size(), cellText, arabic, extras);

    // Used for the summary's sub total as well as the footer, so both are worked out with the same
    // page and last-page flag.
    const auto total = [&](const QString& text) {
        return getTotalValue(text, sale, last, page.pageIndex, page.linesPerPage, summaryAsked);
    };
    // The summary needs three things: the last item page or a roll, the node's bottomBorder flag
    // and a non-empty gstType. If one is missing, a filler row takes its place. This test and
    // `last` are separate, so the summary and the charge rows need not fall on the same page.
    if ((r.lastItemPage || roll) && summaryAsked && hasText(sale.gstType)) {
        QList<std::pair<QString, QString>> summary{
            {QStringLiteral("Sub Total (Exc. Tax)"), total(QStringLiteral("$taxableValue"))}};
        // Without tax data the summary holds the sub total alone. A tax line without an amount is
        // printed as zero.
        if (sale.taxData)
            for (const sale_model::TaxLine& tax : sale.taxData->taxLines)
                // A line that carries no rate prints its title alone: "@0.0%" beside its amount
                // would be a rate the invoice never had.
                summary.append(
                    {tax.title.value_or(QString()) +
                         (tax.percentage ? QStringLiteral(" @") + shortestNumber(*tax.percentage) + QLatin1Char('%')
                                         : QString()),
                     templates::template_values::fixed2(tax.amount.value_or(0))});
        // Only the titles get this size: the item size if set, otherwise 8 on a roll and 10 on a
        // page. The amounts keep the plain item style.
        TextStyle titles = styling.itemText();
        titles.size = item.size.value_or(roll ? 8 : 10);
        table->rows.push_back(styling.summaryRow(summary, titles, styling.itemText(), roll ? 0 : r.fillerHeight));
    } else {
        table->rows.push_back(styling.emptyRow(fillerRowHeight(r)));
    }
    // Absent charges become 0, for which addChargeRows adds no row. The round-off and footer rows
    // that follow are added on every page, so they stay outside this condition.
    if (last) addChargeRows(*table, styling, sale.freightCharges.value_or(0), sale.discount.value_or(0));
    table->rows.push_back(styling.roundOffRow(sale.roundOffAmount.value_or(0)));
    addFooter(*table, styling, r, total);
    return table;
}

// ---- purchase vouchers ------------------------------------------------------------------------------------

ElementPtr getProductTablePurchase(const TableRequest& r) {
    const TableStyling styling = lineTableStyling(r);
    const purchase_model::PurchaseModel& purchase = *r.purchase;
    const PagePosition& page = r.context->page;
    const bool roll = isRoll(r);
    const bool last = isLastPage(r);
    const TemplateWidgetModel item = tableStylesOf(*r.node).item;
    const QList<purchase_model::ItemLine> lines = linesOfPage(
        purchase.itemLines.value_or(QList<purchase_model::ItemLine>{}), page.pageIndex, page.linesPerPage, roll);

    auto table = styling.startTable();
    // Variations are set two points smaller than the item text, or at 8 when the item style has no
    // size.
    addPurchaseRows(*table, styling, purchase, lines, smallerSize(item, 2));

    // The tax of the whole purchase, on its last item page (a roll's one page is that page).
    const bool lastItemPage = r.lastItemPage || roll;
    if (lastItemPage && exactlyTrue(r.node->bottomBorder) && hasText(purchase.gstType)) {
        // "LGST" splits each tax into a CGST and an SGST entry; any other non-empty type gives one
        // IGST entry with the full rate and amount.
        const bool halves = *purchase.gstType == QLatin1String("LGST");
        QList<std::pair<QString, QString>> entries;
        if (purchase.taxData)
            for (const sale_model::TaxIdSummary& s : purchase.taxData->taxIdSummary) {
                const double p = s.taxPercentage.value_or(0), a = s.taxAmount.value_or(0);
                if (halves) {
                    // The rate is simply halved, 18 giving 9 and 9, but the amount goes through
                    // money::halves at the document's decimal places. Its two parts are printed
                    // separately, the first under CGST and the second under SGST, so do not print
                    // one of them twice.
                    const money::Halves h = money::halves(a, money::kDocumentPlaces);
                    entries.append(
                        {QStringLiteral("CGST ") + shortestNumber(p / 2) + QLatin1Char('%'), shortestNumber(h.first)});
                    entries.append(
                        {QStringLiteral("SGST ") + shortestNumber(p / 2) + QLatin1Char('%'), shortestNumber(h.second)});
                } else {
                    entries.append({QStringLiteral("IGST ") + shortestNumber(p) + QLatin1Char('%'), shortestNumber(a)});
                }
            }
        table->rows.push_back(
            styling.summaryRow(entries, styling.itemText(), styling.itemText(), roll ? 0 : r.fillerHeight));
    } else {
        table->rows.push_back(styling.emptyRow(fillerRowHeight(r)));
    }
    // The charges belong to the whole purchase, so adding them on earlier pages would repeat them.
    if (last) addChargeRows(*table, styling, purchase.freightCharges.value_or(0), purchase.discount.value_or(0));
    table->rows.push_back(styling.roundOffRow(purchase.roundOffAmount.value_or(0)));
    addFooter(*table, styling, r, [&](const QString& text) {
        return templates::second_generation::table_value_helper::getTotalValuePurchase(
            text, purchase, last, page.pageIndex, page.linesPerPage);
    });
    return table;
}

// ---- vouchers ---------------------------------------------------------------------------------------------

ElementPtr getVoucherTable(const TableRequest& r) {
    const TableStyling styling = lineTableStyling(r);
    const voucher_model::VoucherModel& voucher = *r.voucher;
    const PagePosition& page = r.context->page;
    const QList<transaction_model::TransactionModel> lines =
        linesOfPage(voucher.transactionLines.value_or(QList<transaction_model::TransactionModel>{}), page.pageIndex,
                    page.linesPerPage, isRoll(r));

    auto table = styling.startTable();
    // rowNumber only picks the row's decoration, while index picks the transaction line. They are
    // separate because the closing row takes the first row's look without being a line itself;
    // isJournal tells the value lookup which of the two kinds it is filling.
    const auto addRow = [&](int rowNumber, qsizetype index, bool isJournal) {
        TableRow& row = table->addRow();
        row.decoration = styling.itemRow(rowNumber);
        for (const ColumnLook& column : styling.columns()) {
            const QString text = getVoucherTableValue(column.value, voucher, index, lines, isJournal);
            std::vector<ElementPtr> stack;
            stack.push_back(styling.itemLine(text));
            if (styling.itemArabic() && !isNameColumn(column) && !isSerialColumn(column))
                stack.push_back(styling.arabicLine(text, styling.itemText()));
            row.add(styling.lineCell(std::move(stack), column));
        }
    };
    for (qsizetype i = 0; i < lines.size(); ++i) addRow(int(i) + 1, i, true);
    // The cash or bank side of the whole voucher, in the first row's colour; a journal has none.
    if (!templates::template_values::isVoucherType(voucher.type, "journal")) addRow(1, 0, false);
    return table;
}

// ---- kitchen tickets --------------------------------------------------------------------------------------

ElementPtr getKotTable(const TableRequest& r) {
    const TableStyling styling = lineTableStyling(r);
    const PagePosition& page = r.context->page;
    // The items are already cut to the page, so addKotRows starts at 0 and takes them all. Its
    // numbering goes by the place in this slice.
    const QList<order_model::OrderItem> items =
        linesOfPage(r.kot->orderItems, page.pageIndex, page.linesPerPage, isRoll(r));
    const TemplateWidgetModel item = tableStylesOf(*r.node).item;

    auto table = styling.startTable();
    // The optional size is passed unresolved so that addKotRows can apply its own default of 8.
    addKotRows(*table, styling, items, 0, items.size(), item.size);
    return table;
}

// ---- tax tables -------------------------------------------------------------------------------------------

HsnSlice sliceOf(const TableRequest& r) {
    const PagePosition& p = r.context->page;
    // With 2 item pages and 2 pages in all there are no tax pages, so a request at position 2
    // passes true as the last argument (2 >= 2). With a third page for taxes, pageCount 3 exceeds
    // itemPageCount 2 and the argument is false at any position.
    const bool noTaxPages = p.pageCount <= p.itemPageCount;
    return HsnSlice::at(r.taxPosition, p.itemPageCount, p.hsnLinesPerPage, r.taxPosition >= p.pageCount && noTaxPages);
}

ElementPtr getTaxTable(const TableRequest& r) {
    RenderSession& render = *r.context->render;
    // The tax data goes over as a raw pointer that is null when the sale has none, so taxTable has
    // to accept null. The look is whatever the last line table stored in this session.
    return taxTable(r.sale->taxData.get(), r.splitsTax, sliceOf(r), r.context->page.pageFormat, render.taxTableLook(),
                    documentColours(render));
}

ElementPtr getPurchaseTaxTable(const TableRequest& r) {
    RenderSession& render = *r.context->render;
    // Works like the sales version, but the purchase table takes no page format, so a roll and a
    // page are not told apart in this call.
    return taxTablePurchase(r.purchase->taxData.get(), r.splitsTax, sliceOf(r), render.taxTableLook(),
                            documentColours(render));
}

ElementPtr getGstSummaryBlock(const TableRequest& r) {
    RenderSession& render = *r.context->render;
    // getGstSummary takes the tax data itself and not a pointer, so a sale without any is given an
    // empty TaxData.
    const sale_model::TaxData tax = r.sale->taxData ? *r.sale->taxData : sale_model::TaxData{};
    return getGstSummary(*r.node, tax, documentColours(render),
                         [&render](const QString& name) { return sessionFont(render, name); });
}

std::vector<std::pair<TableKind, TableBuilder>> documentTables() {
    // Each builder dereferences its own document in the request without testing it: the sale for
    // Product, Tax and GstSummary, the purchase for the two purchase kinds, the voucher and the
    // kot for theirs. A kind may therefore be requested only with that document set.
    return {{TableKind::Product, getProductTableV2},
            {TableKind::PurchaseProduct, getProductTablePurchase},
            {TableKind::Voucher, getVoucherTable},
            {TableKind::Kot, getKotTable},
            {TableKind::Tax, getTaxTable},
            {TableKind::PurchaseTax, getPurchaseTaxTable},
            {TableKind::GstSummary, getGstSummaryBlock}};
}

}  // namespace kemora::templates::first_generation
