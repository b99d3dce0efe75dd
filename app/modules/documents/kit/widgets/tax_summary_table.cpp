/*
 * Turns a document's tax block into seven-column text rows and lays them out as a bordered grid.
 * The work has two stages: taxSummary does the arithmetic and formatting without any widgets, and
 * getTaxSummaryTable calls it and only places the finished strings. Both stages rely on the same
 * column order: code, taxable value, first rate and amount, second rate and amount, total tax. A
 * change to that order has to be made in the rows, the total row and the header cells together.
 */
#include "app/modules/documents/kit/widgets/tax_summary_table.h"

#include "app/data/models/money.h"
#include "app/helpers/theme_helper.h"
#include "app/widgets/form_fields.h"

#include <QGridLayout>
#include <QLocale>
#include <algorithm>

namespace kemora::documents_kit {

namespace {

// A negative count of decimals is taken as 0, so 12.3 with -1 gives "12".
QString fixedTo(double v, int decimals) {
    return QString::number(v, 'f', std::max(0, decimals));
}

}  // namespace

QString plainDecimal(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Text in exponent form, such as "1e+20", is left alone, since ".0" after the exponent would
    // not be a number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

TaxSummary taxSummary(const sale_model::TaxData* taxData, bool isLocal, int decimals) {
    TaxSummary out;
    // Returning before the total is filled is what makes isEmpty() true. A block with tax lines
    // but no summary lines still gets a total row.
    if (!taxData || taxData->taxLines.isEmpty()) return out;
    out.centralTitle = isLocal ? QStringLiteral("Central Tax") : QStringLiteral("Integrated Tax");
    // A local tax's halves add up to the row's tax (the central its rounded half, the state the rest),
    // and the "Total" row adds up the rows above it: the document's tax lines come one per rate (and
    // may name the tax otherwise), so no single line stands for the whole.
    const int places = std::clamp(decimals, 0, 9);
    double rowsTax = 0, centralSum = 0, stateSum = 0;
    for (const sale_model::TaxIdSummary& s : taxData->taxIdSummary) {
        const double rate = s.taxPercentage.value_or(0);
        const double tax = s.taxAmount.value_or(0);
        rowsTax += tax;
        const QString hsn = s.taxId.value_or(QString());
        const QString taxable = fixedTo(s.taxableAmount.value_or(0), decimals);
        if (isLocal) {
            const money::Halves h = money::halves(tax, places);
            centralSum += h.first;
            stateSum += h.second;
            // With rate 18, tax 36 and 2 decimals the cells after the taxable value are "9.0%",
            // "18.00", "9.00%", "18.00" and "36.00".
            out.rows.append({hsn, taxable, plainDecimal(rate / 2) + QLatin1Char('%'), fixedTo(h.first, decimals),
                             fixedTo(rate / 2, decimals) + QLatin1Char('%'), fixedTo(h.second, decimals),
                             fixedTo(tax, decimals)});
        } else {
            // The whole tax stands under the first rate and again in the last column; the two
            // blanks keep the row at seven cells so that the last one stays in column 6.
            out.rows.append({hsn, taxable, plainDecimal(rate) + QLatin1Char('%'), fixedTo(tax, decimals), QString(),
                             QString(), fixedTo(tax, decimals)});
        }
    }
    // The taxable value and the last cell come from the document's own totals, not from the sums
    // of the loop; a missing total shows as zero.
    const QString taxable = fixedTo(taxData->totalTaxableAmount.value_or(0), decimals);
    const QString total = fixedTo(taxData->totalTaxAmount.value_or(0), decimals);
    if (isLocal)
        out.total = {QStringLiteral("Total"),     taxable, QString(), fixedTo(centralSum, decimals), QString(),
                     fixedTo(stateSum, decimals), total};
    else
        out.total = {
            QStringLiteral("Total"), taxable, QString(), fixedTo(rowsTax, decimals), QString(), QString(), total};
    return out;
}

QWidget* getTaxSummaryTable(const sale_model::TaxData* taxData, bool isLocal, int decimals, QWidget* parent) {
    auto* table = new QWidget(parent);
    table->setObjectName(QStringLiteral("taxSummaryTable"));
    const TaxSummary summary = taxSummary(taxData, isLocal, decimals);
    if (summary.isEmpty()) {
        // The caller still gets a widget, never null, and it takes up no height.
        table->setFixedHeight(0);
        return table;
    }
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    const int stretch[] = {3, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 7; ++i) grid->setColumnStretch(i, stretch[i]);
    const QColor header = ThemeHelper::getTableHeaderColor();
    const QColor line = withOpacity(inkColor(), 0.15);
    // Adds a bordered label to the grid and returns it, so that the total row can rename its cells
    // afterwards.
    auto cell = [&](const QString& text, int row, int col, int rowSpan, int colSpan, bool head,
                    Qt::Alignment align = Qt::AlignCenter) {
        auto* label = new CustomText(text, {.size = 11, .weight = head ? 600 : 400, .align = align}, table);
        label->setObjectName(head ? QStringLiteral("taxHead") : QStringLiteral("taxCell"));
        label->setStyleSheet(
            QStringLiteral("background:%1;border:1px solid %2;padding:4px;")
                .arg(head ? header.name(QColor::HexArgb) : QStringLiteral("transparent"), line.name(QColor::HexArgb)));
        grid->addWidget(label, row, col, rowSpan, colSpan);
        return label;
    };
    // The header takes two grid rows: columns 0, 1 and 6 span both, while the two tax titles each
    // span a pair of columns over their own "Rate" and "Amount".
    cell(QStringLiteral("HSN/SAC"), 0, 0, 2, 1, true);
    cell(QStringLiteral("Taxable value"), 0, 1, 2, 1, true);
    cell(summary.centralTitle, 0, 2, 1, 2, true);
    cell(QStringLiteral("State Tax"), 0, 4, 1, 2, true);
    cell(QStringLiteral("Total Tax Amount"), 0, 6, 2, 1, true);
    for (int i = 0; i < 2; ++i) {
        // The pairs fall in columns 2 and 3 for i = 0, and 4 and 5 for i = 1.
        cell(QStringLiteral("Rate"), 1, 2 + 2 * i, 1, 1, true);
        cell(QStringLiteral("Amount"), 1, 3 + 2 * i, 1, 1, true);
    }
    int row = 2;
    for (const QStringList& r : summary.rows) {
        // value() gives an empty string past the end of a list, so a short row would leave blank
        // cells. After the loop, row is the one for the total.
        for (int col = 0; col < 7; ++col) cell(r.value(col), row, col, 1, 1, false);
        ++row;
    }
    for (int col = 0; col < 7; ++col) {
        CustomText* t = cell(summary.total.value(col), row, col, 1, 1, col == 0,
                             col == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        // Replaces the name set in cell(), so a search for "taxCell" finds only the summary rows.
        t->setObjectName(QStringLiteral("taxTotal"));
    }
    return table;
}

}  // namespace kemora::documents_kit
