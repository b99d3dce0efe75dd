/*
 * Supplies what sets GSTR-1 apart from the other tax reports: an extra query parameter, the column
 * set and the mapping from a sale to a grid row. The base class takes the first two through its
 * virtual methods, while the view's grid model calls rowOf for the rows. Columns and row values
 * meet by key, so a column added or renamed in columns() needs the same key in rowOf.
 */
#include "app/modules/reports/gstr1_report/controllers/gstr1_report_controller.h"

namespace kemora {

QueryParams Gstr1ReportController::extraQuery() const {
    // Always sent, empty for all customers.
    return QueryParams().add(QStringLiteral("customerTaxTreatment"), taxTypeController.text());
}

// The four columns up to the invoice number are frozen at the start, so a row can still be
// identified when the amounts are scrolled. The six amount columns are marked for summing, and the
// party name column carries the label of the totals.
QList<GridColumn> Gstr1ReportController::columns() {
    // The decimals are optional digits: 1234.5 reads 1,234.5, without trailing zeros.
    const QString amount = QStringLiteral("#,###.###");
    const GridWidth w20{20, true}, w15{15, true};
    using K = GridColumnKind;
    QList<GridColumn> out{
        taxColumn({.key = "sn",
                   .title = "S.No",
                   .kind = K::number,
                   .format = QStringLiteral("#,###"),
                   .width = {20, false},
                   .minWidth = {20, false},
                   .frozen = GridFrozen::start}),
        taxColumn({.key = "partyName",
                   .title = "Party Name",
                   .width = w20,
                   .minWidth = w20,
                   .frozen = GridFrozen::start,
                   .totalLabel = true}),
        taxColumn(
            {.key = "partyGstin", .title = "Party GSTIN", .width = w20, .minWidth = w20, .frozen = GridFrozen::start}),
        taxColumn(
            {.key = "invoiceNo", .title = "Invoice No", .width = w20, .minWidth = w20, .frozen = GridFrozen::start}),
        taxColumn({.key = "date",
                   .title = "Date",
                   .kind = K::date,
                   .format = QStringLiteral("dd-MM-yyyy"),
                   .width = w15,
                   .minWidth = w15}),
        taxColumn({.key = "stateOfSupply", .title = "State Of Supply", .width = w15, .minWidth = w15}),
        taxColumn({.key = "taxTreatment", .title = "Tax Treatment", .width = w15, .minWidth = w15}),
        taxColumn({.key = "customerTaxTreatment", .title = "Customer Tax Treatment", .width = w15, .minWidth = w15}),
        taxColumn({.key = "taxableAmount",
                   .title = "Taxable Amount",
                   .kind = K::number,
                   .format = amount,
                   .width = w20,
                   .minWidth = w20,
                   .sum = true}),
        taxColumn({.key = "cgst",
                   .title = "CGST",
                   .kind = K::number,
                   .format = amount,
                   .width = w20,
                   .minWidth = w20,
                   .sum = true}),
        taxColumn({.key = "sgst",
                   .title = "SGST",
                   .kind = K::number,
                   .format = amount,
                   .width = w20,
                   .minWidth = w20,
                   .sum = true}),
        taxColumn({.key = "igst",
                   .title = "IGST",
                   .kind = K::number,
                   .format = amount,
                   .width = w20,
                   .minWidth = w20,
                   .sum = true}),
        taxColumn({.key = "totalTaxAmount",
                   .title = "Total Tax Amount",
                   .kind = K::number,
                   .format = amount,
                   .width = w20,
                   .minWidth = w20,
                   .sum = true}),
        taxColumn({.key = "invoiceAmount",
                   .title = "Invoice Amount",
                   .kind = K::number,
                   .format = amount,
                   .width = w20,
                   .minWidth = w20,
                   .sum = true}),
    };
    return out;
}

// With CGST lines of 25 and 60, for two rates, the result is 85. The title must match in full and
// in case, so a line titled "cgst" is left out. A matching line without an amount adds 0.
double Gstr1ReportController::taxLineAmount(const SaleModel& sale, const QString& title) {
    // A head is every line of its title: an invoice of two rates holds one CGST line per rate.
    if (!sale.taxData) return 0;
    double sum = 0;
    for (const sale_model::TaxLine& line : sale.taxData->taxLines)
        if (line.title == title) sum += line.amount.value_or(0);
    return sum;
}

GridRow Gstr1ReportController::rowOf(const SaleModel& sale, qsizetype index) {
    // Built on the first call and reused for each later row, so the column set must not depend on
    // anything that changes while the program runs.
    static const QList<GridColumn> cols = columns();
    // Points into the sale and is used within this call; null means the sale has no tax data.
    const sale_model::TaxData* tax = sale.taxData ? &*sale.taxData : nullptr;
    const auto text = [](const std::optional<QString>& v) { return v.value_or(QString()); };
    // Stays an invalid variant when the sale has no date, so that no made-up date gets into the
    // row.
    QVariant date;
    if (sale.saleDate) date = sale.saleDate->toLocalTime();
    // "N/A" stands for an absent GSTIN or invoice number; one that is present but empty stays
    // blank. The supply cell joins place and code, as in "Kerala (32)", and is " ()" without tax
    // data. The total tax is the sale's own stored figure, not the sum of the three heads beside
    // it, so the two can differ. Missing amounts count as 0, which keeps the summed columns
    // numeric.
    return makeRow(cols, sale.id.value_or(QString()),
                   {{QStringLiteral("sn"), double(index + 1)},
                    {QStringLiteral("partyName"), sale.customer ? text(sale.customer->name) : QString()},
                    {QStringLiteral("partyGstin"),
                     sale.customer && sale.customer->gstin ? *sale.customer->gstin : QStringLiteral("N/A")},
                    {QStringLiteral("invoiceNo"), sale.invoiceNo.value_or(QStringLiteral("N/A"))},
                    {QStringLiteral("date"), date},
                    {QStringLiteral("stateOfSupply"),
                     tax ? text(tax->placeOfSupply) + QStringLiteral(" (") + text(tax->stateCode) + QLatin1Char(')')
                         : QStringLiteral(" ()")},
                    {QStringLiteral("taxTreatment"), tax ? text(tax->taxTreatment) : QString()},
                    {QStringLiteral("customerTaxTreatment"), tax ? text(tax->customerTreatment) : QString()},
                    {QStringLiteral("taxableAmount"), tax ? tax->totalTaxableAmount.value_or(0) : 0.0},
                    {QStringLiteral("cgst"), taxLineAmount(sale, QStringLiteral("CGST"))},
                    {QStringLiteral("sgst"), taxLineAmount(sale, QStringLiteral("SGST"))},
                    {QStringLiteral("igst"), taxLineAmount(sale, QStringLiteral("IGST"))},
                    {QStringLiteral("totalTaxAmount"), tax ? tax->totalTaxAmount.value_or(0) : 0.0},
                    {QStringLiteral("invoiceAmount"), sale.finalTotal.value_or(0)}});
}

}  // namespace kemora
