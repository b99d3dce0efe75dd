/*
 * Builds the tax tables of a document: a table by HSN/SAC code for pages, a compact one for roll
 * paper, and a block of lines with the tax summed by rate. The look comes from the document's last
 * line table, so rememberLook has to run before taxLookOf for these tables to match it. The public
 * functions pick a layout, entriesOf cuts out the entries a page shows, and the layouts format
 * them. A local supply shows its tax as two parts from money::halves, any other as one integrated
 * amount. Grand totals are read from the tax data, not added up from the rows.
 */
#include "app/templates/first_generation/tables/tax_tables.h"

#include "app/data/models/money.h"
#include "app/templates/first_generation/template_nodes.h"

namespace kemora::templates::first_generation {

using namespace pdf;
using templates::template_values::fixed2;
using templates::template_values::groupedAmount;
using templates::template_values::shortestNumber;

// Pages from `itemPageCount` on carry tax entries. With 2 item pages and 8 entries per page,
// position 2 starts at entry 0 and position 3 at entry 8. A `perPage` of 0 or less counts as 10. A
// position before the first tax page gives a negative start, which entriesOf answers with no
// entries.
HsnSlice HsnSlice::at(int position, int itemPageCount, qint64 perPage, bool everyEntry) {
    if (everyEntry) return {};
    const qint64 h = perPage > 0 ? perPage : 10;
    return {h * (position - itemPageCount), h};
}

namespace {

// Missing tax data, a negative start or a start past the last entry gives an empty list. A count
// that runs over the end is cut short: of 12 entries, a slice from 10 with count 10 holds the last
// 2.
QList<sale_model::TaxIdSummary> entriesOf(const sale_model::TaxData* tax, const HsnSlice& slice) {
    if (!tax || slice.from < 0 || slice.from >= tax->taxIdSummary.size()) return {};
    return tax->taxIdSummary.mid(slice.from, slice.count);
}

QString rate(double value) {
    return shortestNumber(value) + QLatin1Char('%');
}

// What differs between the invoice's and the purchase voucher's page layouts.
struct PageLayout {
    // Chooses between two tax columns, central and state, and a single integrated one; weights,
    // headings and cells all have to follow it.
    bool isLocal = false;
    double labelWeight = 2;  // the HSN/SAC column
    QString totalLabel;
};

// Wraps a text in a box so that padding can be set per cell. An empty text still makes a cell,
// which the totals rows use to hold a column's place.
ElementPtr cellText(const QString& text, const TextStyle& style, TextAlign align = TextAlign::Center,
                    EdgeInsets padding = {}) {
    auto box = make<pdf::Box>(make<Text>(text, style, align));
    box->padding = padding;
    return box;
}

// The number of weights is the number of cells each row added to the table should have.
std::unique_ptr<Table> gridTable(std::vector<double> weights, double width) {
    auto table = make<Table>();
    table->columnWeights = std::move(weights);
    table->border = TableBorder::all(Qt::black, width);
    return table;
}

// "Central Tax" over its own small "Rate" | "Amount" table.
ElementPtr splitHeading(const QString& title, const TextStyle& style, double lineWidth, EdgeInsets padding) {
    auto column = make<Column>();
    column->mainAxisMax = false;
    // Stretching gives the title and the small table under it the full width of the heading cell.
    column->crossAxis = CrossAxisAlignment::Stretch;
    column->add(cellText(title, style, TextAlign::Center, padding));
    // Two equal halves, because the rate and amount columns below weigh the same; other weights
    // here would move the dividing line away from theirs.
    auto inner = gridTable({1, 1}, lineWidth);
    inner->addRow().add(cellText(QStringLiteral("Rate"), style)).add(cellText(QStringLiteral("Amount"), style));
    column->add(std::move(inner));
    return column;
}

// Draws the heading and the body as two separate tables, since the split headings need a structure
// the body rows do not have. Their columns line up only because the weights of both add up to the
// same sum.
ElementPtr pageLayout(const sale_model::TaxData* tax, const HsnSlice& slice, const PageLayout& layout,
                      const TaxLook& s) {
    const double w = layout.labelWeight;
    auto head = layout.isLocal ? gridTable({w, 1, 2, 2, 1}, s.headRule) : gridTable({w, 1, 2, 1}, s.headRule);
    TableRow& h = head->addRow();
    h.decoration.fill = s.headFill;
    h.add(cellText(QStringLiteral("HSN/SAC"), s.head, TextAlign::Center, s.headPadding));
    h.add(cellText(QStringLiteral("Taxable value"), s.head, TextAlign::Center, s.headPadding));
    if (layout.isLocal) {
        h.add(splitHeading(QStringLiteral("Central Tax"), s.head, s.splitRule, s.headPadding));
        h.add(splitHeading(QStringLiteral("State Tax"), s.head, s.splitRule, {}));
    } else {
        h.add(splitHeading(QStringLiteral("Integrated Tax"), s.head, s.integratedRule, {}));
    }
    h.add(cellText(QStringLiteral("Total\nTax Amount"), s.head));

    // Under each heading of weight 2 lie two columns of weight 1. With a label weight of 2, the
    // local head is 2+1+2+2+1 = 8 and its body 2+1+1+1+1+1+1 = 8; the integrated pair is 6 and 6.
    // Change one list and the other has to follow.
    auto body = layout.isLocal ? gridTable({w, 1, 1, 1, 1, 1, 1}, s.bodyRule) : gridTable({w, 1, 1, 1, 1}, s.bodyRule);
    // A slice without entries leaves the body with just its totals row.
    for (const sale_model::TaxIdSummary& entry : entriesOf(tax, slice)) {
        // An entry without a rate or amount is treated as 0 here and still gets its row.
        const double percent = entry.taxPercentage.value_or(0);
        const double amount = entry.taxAmount.value_or(0);
        TableRow& row = body->addRow();
        row.decoration.sides = s.rowSides;
        row.decoration.fill = s.rowFill;
        row.add(cellText(entry.taxId.value_or(QString()), s.body, s.codeAlign, s.codePadding));
        row.add(cellText(s.amount(entry.taxableAmount.value_or(0)), s.body));
        if (layout.isLocal) {
            // The first half is the central tax, the second the state tax. An odd amount cannot
            // split evenly: at two places, 10.01 is 5.00 and 5.01. Taking both parts from one call
            // keeps their sum equal to the amount.
            const money::Halves half = money::halves(amount, money::kDocumentPlaces);
            row.add(cellText(rate(percent / 2), s.body)).add(cellText(s.amount(half.first), s.body));
            row.add(cellText(fixed2(percent / 2) + QLatin1Char('%'), s.body));
            row.add(cellText(s.amount(half.second), s.body));
        } else {
            row.add(cellText(rate(percent), s.body)).add(cellText(s.amount(amount), s.body));
        }
        row.add(cellText(s.amount(amount), s.body));
    }
    // These are the totals of the whole document, so a page that shows only a slice of the entries
    // still prints the full sums. Without tax data they are 0.
    const double taxable = tax ? tax->totalTaxableAmount.value_or(0) : 0;
    const double total = tax ? tax->totalTaxAmount.value_or(0) : 0;
    TableRow& totals = body->addRow();
    totals.add(cellText(layout.totalLabel, s.body, TextAlign::Right, s.totalPadding));
    totals.add(cellText(s.amount(taxable), s.body));
    if (layout.isLocal) {
        // The total is halved by itself; the halves of the rows are not added up.
        const money::Halves half = money::halves(total, money::kDocumentPlaces);
        // A total has no single rate, so the rate cell stays empty. It must still be added, or the
        // amounts after it would move one column to the left.
        totals.add(cellText({}, s.body)).add(cellText(s.amount(half.first), s.body));
        totals.add(cellText({}, s.body)).add(cellText(s.amount(half.second), s.body));
    } else {
        totals.add(cellText({}, s.body)).add(cellText(s.amount(total), s.body));
    }
    totals.add(cellText(s.amount(total), s.body));

    auto column = make<Column>();
    column->mainAxisMax = false;
    // Stretching gives both tables the same width, without which equal weights would not make
    // equal columns.
    column->crossAxis = CrossAxisAlignment::Stretch;
    column->add(std::move(head));
    column->add(std::move(body));
    return column;
}

// Roll paper: one compact table of every entry. An integrated supply shows its tax under "IGST".
ElementPtr rollLayout(const sale_model::TaxData* tax, bool isLocal, const TaxLook& s) {
    // Both forms weigh 9 in all: the integrated column's 4 takes the room of the two halves' 2+2,
    // so the code and total columns keep their widths. The line width is fixed at 0.5 here and
    // does not come from the look.
    auto table = isLocal ? gridTable({3, 2, 2, 2}, 0.5) : gridTable({3, 4, 2}, 0.5);
    TableRow& head = table->addRow();
    head.decoration.fill = s.headFill;
    // The headings use the body text style here; the look's head style lends only its fill and
    // padding.
    head.add(cellText(QStringLiteral("HSN/SAC"), s.body, TextAlign::Center, s.headPadding));
    if (isLocal)
        head.add(cellText(QStringLiteral("SGST"), s.body)).add(cellText(QStringLiteral("CGST"), s.body));
    else
        head.add(cellText(QStringLiteral("IGST"), s.body));
    head.add(cellText(QStringLiteral("Total\nTax Amount"), s.body));
    // No slice is applied, so every entry is printed. Without tax data the table has just its
    // heading and totals rows.
    const QList<sale_model::TaxIdSummary> entries = tax ? tax->taxIdSummary : QList<sale_model::TaxIdSummary>{};
    for (const sale_model::TaxIdSummary& entry : entries) {
        const double amount = entry.taxAmount.value_or(0);
        // An entry without a rate has none to print after its code.
        QString label = entry.taxId.value_or(QString());
        if (entry.taxPercentage) label += QStringLiteral(" @") + rate(*entry.taxPercentage);
        TableRow& row = table->addRow();
        row.add(cellText(label, s.body, TextAlign::Left, s.codePadding));
        // Headed "SGST" then "CGST": the state half is the rest, the central the rounded half.
        const money::Halves half = money::halves(amount, money::kDocumentPlaces);
        // The halves are added second first, to match the order of the headings above.
        if (isLocal)
            row.add(cellText(s.amount(half.second), s.body)).add(cellText(s.amount(half.first), s.body));
        else
            row.add(cellText(s.amount(amount), s.body));
        row.add(cellText(s.amount(amount), s.body));
    }
    const double total = tax ? tax->totalTaxAmount.value_or(0) : 0;
    TableRow& totals = table->addRow();
    totals.add(cellText(QStringLiteral("Total"), s.body, TextAlign::Right, s.totalPadding));
    const money::Halves totalHalf = money::halves(total, money::kDocumentPlaces);
    if (isLocal)
        totals.add(cellText(s.amount(totalHalf.second), s.body)).add(cellText(s.amount(totalHalf.first), s.body));
    else
        totals.add(cellText({}, s.body));
    totals.add(cellText(s.amount(total), s.body));
    return table;
}

// Wraps the table in a column with one child that stretches it to the available width; no centring
// is done here.
ElementPtr centred(ElementPtr table) {
    auto column = make<Column>();
    column->mainAxisMax = false;
    column->crossAxis = CrossAxisAlignment::Stretch;
    column->add(std::move(table));
    return column;
}

}  // namespace

// Invoice and purchase looks differ in line width (0.5 against 1), in the rows' bottom side, in
// the alignment of the code and in how amounts are written. Fields not assigned here keep the
// defaults of TaxLook.
TaxLook taxLookOf(const TaxTableLook& look, const ColourReader& colours, bool purchase) {
    TaxLook s;
    s.head = styleText(look.head, colours);
    s.body = styleText(look.item, colours);
    // Has to come after styleText, which sets bold from the node alone. The remembered setting may
    // stem from an earlier table whose successor left bold unset.
    s.head.bold = look.headBold;
    s.body.bold = look.itemBold;
    s.headFill = colours(look.head.fillColor, Qt::white);
    s.codePadding = s.totalPadding = EdgeInsets::all(look.item.topMargin.value_or(2));
    const double lines = purchase ? 1 : 0.5;
    s.headRule = s.splitRule = s.integratedRule = s.bodyRule = lines;
    const TemplateWidgetModel& item = look.item;
    // A style without a border width falls back to this table's own line width, not to the 1 that
    // rowBox uses. A negative width becomes 0.
    const BorderSide line{true, std::max(0.0, item.boarderWidth.value_or(lines)),
                          colours(item.boarderColor, Qt::black)};
    // The item style's bottom flag counts for purchases only; an invoice row gets no bottom side
    // even when the flag is on.
    s.rowSides = {sideIf(item.leftBorder, line), sideIf(item.topBorder, line), sideIf(item.rightBorder, line),
                  purchase ? sideIf(item.bottomBorder, line) : BorderSide{}};
    s.codeAlign = purchase ? TextAlign::Left : TextAlign::Center;
    // The lambda is wrapped in a std::function so that both branches of the conditional have a
    // common type.
    s.amount = purchase ? std::function<QString(double)>([](double v) { return fixed2(v); }) : groupedAmount;
    return s;
}

// Only the exact names "Roll80" and "Roll57" select the roll layout, where `slice` is ignored. Any
// other format, an empty one included, gets the page layout.
ElementPtr taxTable(const sale_model::TaxData* tax, bool isLocal, const HsnSlice& slice, const QString& pageFormat,
                    const TaxLook& look) {
    if (pageFormat == QLatin1String("Roll80") || pageFormat == QLatin1String("Roll57"))
        return centred(rollLayout(tax, isLocal, look));
    PageLayout layout;
    layout.isLocal = isLocal;
    layout.totalLabel = QStringLiteral("Total ");
    return centred(pageLayout(tax, slice, layout, look));
}

ElementPtr taxTablePurchase(const sale_model::TaxData* tax, bool isLocal, const HsnSlice& slice, const TaxLook& look) {
    PageLayout layout;
    layout.isLocal = isLocal;
    // pageLayout uses this weight in both of its tables, so the code column widens in heading and
    // body alike.
    layout.labelWeight = 3;
    layout.totalLabel = QStringLiteral("Total");
    return centred(pageLayout(tax, slice, layout, look));
}

ElementPtr taxTable(const sale_model::TaxData* tax, bool isLocal, const HsnSlice& slice, const QString& pageFormat,
                    const TaxTableLook& look, const ColourReader& colours) {
    return taxTable(tax, isLocal, slice, pageFormat, taxLookOf(look, colours, false));
}

// The `true` picks the purchase line widths, bottom side and amount format; it has to go with the
// purchase layout called here.
ElementPtr taxTablePurchase(const sale_model::TaxData* tax, bool isLocal, const HsnSlice& slice,
                            const TaxTableLook& look, const ColourReader& colours) {
    return taxTablePurchase(tax, isLocal, slice, taxLookOf(look, colours, true));
}

// ---- the GST percentage breakup ------------------------------------------------------------------------

ElementPtr summaryText(const QString& text, const TemplateWidgetModel& style, const ColourReader& colours,
                       const FontFinder& fontFor) {
    // The node's fields serve other purposes here: `topMargin` is the letter spacing, `fillColor`
    // the font name and `boarderColor` the text direction.
    TextStyle t;
    t.size = style.size.value_or(10);
    t.color = colours(style.color, Qt::black);
    t.bold = style.fullWidth.value_or(false);
    t.italic = style.style.value_or(QString()) == QLatin1String("Italic");
    t.letterSpacing = style.topMargin.value_or(0);
    const QString font = style.fillColor.value_or(QString());
    // For an empty name or "Default" the finder is not called and the style keeps its default
    // font.
    if (!font.isEmpty() && font != QLatin1String("Default")) t.font = fontFor(font);
    // An absent direction means left to right, but any text other than exactly "LTR" turns the
    // line right to left.
    const bool rtl = style.boarderColor && *style.boarderColor != QLatin1String("LTR");
    return make<Text>(text, t, getTextAlignment(style.xAlignment.value_or(QString())), rtl);
}

// Sums the tax by rate and writes one "IGST" line or an "SGST" and "CGST" pair for each rate. The
// tax treatment decides which; with any other treatment, or with no entries, the block comes back
// empty but never null.
ElementPtr getGstSummary(const TemplateWidgetModel& node, const sale_model::TaxData& tax, const ColourReader& colours,
                         const FontFinder& fontFor) {
    TemplateWidgetModel title{QString()}, value{QString()};
    bool haveTitle = false, haveValue = false;
    for (const TemplateWidgetModel& s : node.tableStyles) {
        const QString kind = s.type.value_or(QString());
        // The flags keep the first node of each kind and ignore later ones. A kind that is missing
        // leaves a blank node, so summaryText falls back to its defaults.
        if (!haveTitle && kind == QLatin1String("titleStyle")) title = s, haveTitle = true;
        if (!haveValue && kind == QLatin1String("valueStyle")) value = s, haveValue = true;
    }
    // Rates in the order they first occur, with the sum of their tax.
    QList<std::pair<double, double>> groups;
    // Entries of 18% with tax 9, 5% with 2.5 and 18% with 1 give the groups (18, 10) and (5, 2.5).
    // Rates are compared exactly, and entries without a rate gather under 0.
    for (const sale_model::TaxIdSummary& entry : tax.taxIdSummary) {
        const double r = entry.taxPercentage.value_or(0);
        auto it = std::find_if(groups.begin(), groups.end(), [r](const auto& g) { return g.first == r; });
        // insert returns the position of the new group, so the sum below can be added through `it`
        // whether the rate was found or is new.
        if (it == groups.end()) it = groups.insert(groups.end(), {r, 0.0});
        it->second += entry.taxAmount.value_or(0);
    }
    const QString treatment = tax.taxTreatment.value_or(QString());
    // The style nodes' own `value` texts are used as endings: the title's follows the halved rate,
    // the value's follows each amount.
    const QString titleSuffix = title.value.value_or(QString());
    const QString valueSuffix = value.value.value_or(QString());
    auto block = make<Column>();
    block->mainAxis = getMainAlignment(node.yAlignment.value_or(QString()));
    block->crossAxis = getCrossAlignment(node.xAlignment.value_or(QString()));
    const auto addLine = [&](const QString& label, const QString& amount) {
        auto line = make<Row>();
        line->mainAxis = getMainAlignment(value.xAlignment.value_or(QString()));
        line->crossAxis = getCrossAlignment(value.yAlignment.value_or(QString()));
        line->add(summaryText(label, title, colours, fontFor));
        line->add(summaryText(amount + valueSuffix, value, colours, fontFor));
        block->add(std::move(line));
    };
    for (const auto& [r, sum] : groups) {
        if (treatment == QLatin1String("LGST")) {
            const QString half = shortestNumber(r / 2) + QLatin1Char('%') + titleSuffix;
            // The summed tax of the group is halved, not each entry, so rounding happens once per
            // rate. As in the tables, the second half is the state tax and the first the central.
            const money::Halves h = money::halves(sum, money::kDocumentPlaces);
            addLine(QStringLiteral("SGST @") + half, fixed2(h.second));
            addLine(QStringLiteral("CGST @") + half, fixed2(h.first));
        } else if (treatment == QLatin1String("IGST")) {
            addLine(QStringLiteral("IGST @") + shortestNumber(r) + QLatin1Char('%'), fixed2(sum));
        }
    }
    return block;
}

}  // namespace kemora::templates::first_generation
