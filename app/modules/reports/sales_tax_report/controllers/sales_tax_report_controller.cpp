/*
 * Turns sales into the rows of the tax ledger's grid and exports that grid as a PDF. columns()
 * sets the keys and widths, and rowOf() fills the same keys for one sale with help from hsnCodes()
 * and stateOfSupply(). The export works from the grid's state, not from the sales, and passes the
 * finished bytes to sharePdf.
 */
#include "app/modules/reports/sales_tax_report/controllers/sales_tax_report_controller.h"

#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

// The keys tie a column to its value in rowOf(), so a column added or renamed here needs the same
// key there.
QList<GridColumn> SalesTaxReportController::columns(bool mobile) {
    using K = GridColumnKind;
    const QString amount = QStringLiteral("#,###.###");
    // Large windows: shares of the window; small ones: least widths in pixels.
    const auto w = [mobile](double percent, double pixels) {
        // The flag tells a percentage from pixels: w(20, 120) is 20 percent in a large window and
        // 120 pixels in a small one.
        return mobile ? GridWidth{pixels, false} : GridWidth{percent, true};
    };
    // The large shares come to 215 percent, so the columns together are wider than the window. The
    // two frozen ones are held at the start.
    QList<GridColumn> out{
        taxColumn({.key = "hsn",
                   .title = "HSN",
                   .width = w(20, 120),
                   .minWidth = w(20, 120),
                   .frozen = GridFrozen::start,
                   .totalLabel = true}),
        taxColumn({.key = "voucherNo",
                   .title = "Voucher No",
                   .width = w(15, 120),
                   .minWidth = w(15, 120),
                   .frozen = GridFrozen::start}),
        taxColumn({.key = "date",
                   .title = "Date",
                   .kind = K::date,
                   .format = QStringLiteral("dd-MM-yyyy"),
                   .width = w(20, 120),
                   .minWidth = w(20, 120)}),
        taxColumn({.key = "type", .title = "Type", .width = w(20, 120), .minWidth = w(20, 120)}),
        taxColumn({.key = "partyName", .title = "Party", .width = w(15, 140), .minWidth = w(15, 140)}),
        taxColumn({.key = "stateOfSupply", .title = "State Of Supply", .width = w(15, 150), .minWidth = w(15, 150)}),
        taxColumn({.key = "partyGstin", .title = "Party TIN", .width = w(15, 130), .minWidth = w(15, 130)}),
        taxColumn({.key = "taxableAmount",
                   .title = "Taxable Amount",
                   .kind = K::number,
                   .format = amount,
                   .width = w(20, 140),
                   .minWidth = w(20, 140),
                   .sum = true}),
        taxColumn({.key = "discount",
                   .title = "Discount",
                   .kind = K::number,
                   .format = QStringLiteral("#,###.##"),
                   .width = w(20, 120),
                   .minWidth = w(20, 120)}),
        taxColumn({.key = "totalTaxAmount",
                   .title = "Tax Amount",
                   .kind = K::number,
                   .format = amount,
                   .width = w(20, 130),
                   .minWidth = w(20, 130),
                   .sum = true}),
        taxColumn({.key = "finalAmount",
                   .title = "Final Amount",
                   .kind = K::number,
                   .format = amount,
                   .width = w(20, 140),
                   .minWidth = w(20, 140),
                   .sum = true}),
        taxColumn({.key = "payments", .title = "Payments", .width = w(15, 120), .minWidth = w(15, 120)}),
    };
    GridColumn sn;  // the place of the row, kept but never shown
    sn.key = QStringLiteral("sn");
    sn.title = QStringLiteral("S.No");
    sn.kind = K::number;
    sn.hidden = true;
    out.append(sn);
    return out;
}

// Codes are neither sorted nor merged: lines with 1006, no code and 1006 give "1006, Missing,
// 1006". A sale without a list of lines gives an empty text.
QString SalesTaxReportController::hsnCodes(const SaleModel& sale) {
    if (!sale.itemLines) return {};
    QStringList codes;
    for (const auto& line : *sale.itemLines)
        codes << (line.product && line.product->taxId ? *line.product->taxId : QStringLiteral("Missing"));
    return codes.join(QStringLiteral(", "));
}

QString SalesTaxReportController::stateOfSupply(const SaleModel& sale) {
    // A plain pointer into the sale's own customer, null when either the customer or the address
    // is absent; it is valid only as long as the sale is.
    const account_model::Address* address =
        sale.customer && sale.customer->address ? sale.customer->address.get() : nullptr;
    // State and code are handled apart, so "Kerala" with 32 gives "Kerala (32)", and a code
    // without a state gives "N/A (32)".
    QString out = (address && address->state ? *address->state : QStringLiteral("N/A")) + QLatin1Char(' ');
    if (address && address->stateCode) out += QLatin1Char('(') + *address->stateCode + QLatin1Char(')');
    return out;
}

GridRow SalesTaxReportController::rowOf(const SaleModel& sale, qsizetype index) {
    // Both window sizes hold the same keys in the same order.
    static const QList<GridColumn> large = columns(false);
    QStringList payments;
    // An account without a name still takes its place: Cash, a nameless one and Bank give "Cash, ,
    // Bank".
    if (sale.paymentLines)
        for (const TransactionModel& p : *sale.paymentLines) payments << p.name.value_or(QString());
    // Stays an invalid QVariant when the sale has no date, so the cell holds no value instead of a
    // made-up day.
    QVariant date;
    if (sale.saleDate) date = sale.saleDate->toLocalTime();
    return makeRow(
        large, sale.id.value_or(QString()),
        {{QStringLiteral("sn"), double(index + 1)},
         {QStringLiteral("hsn"), hsnCodes(sale)},
         {QStringLiteral("voucherNo"), sale.invoiceNo.value_or(QString())},
         {QStringLiteral("date"), date},
         {QStringLiteral("type"), QStringLiteral("Goods")},
         {QStringLiteral("partyName"), sale.customer ? sale.customer->name.value_or(QString()) : QString()},
         {QStringLiteral("stateOfSupply"), stateOfSupply(sale)},
         {QStringLiteral("partyGstin"), sale.customer ? sale.customer->gstin.value_or(QString()) : QString()},
         {QStringLiteral("taxableAmount"), sale.taxableValue.value_or(0)},
         {QStringLiteral("discount"), sale.discount.value_or(0)},
         {QStringLiteral("totalTaxAmount"), sale.taxValue.value_or(0)},
         {QStringLiteral("finalAmount"), sale.finalTotal.value_or(0)},
         {QStringLiteral("payments"), payments.join(QStringLiteral(", "))}});
}

QCoro::Task<> SalesTaxReportController::exportToPdf() {
    // The controller may be destroyed while the PDF is being made, so this must be checked after
    // the wait before title() or sharePdf is touched.
    QPointer<SalesTaxReportController> self(this);
    PlainTablePdfModel model;
    model.title = title();
    model.creator = QStringLiteral("Qarno");
    model.pageSize = QSizeF(841.89, 595.28);  // A4 turned to landscape
    // The grid is read before the wait, so later changes to it do not reach this PDF.
    fillPlainTablePdf(model, grid.gridState());
    const ExportPdfResult pdf = co_await generatePlainTablePdf(std::move(model));
    if (!self) co_return;
    if (!pdf.ok()) {
        snackbarV2(AlertType::error, pdf.error);
        co_return;
    }
    // A debug build stops here if the binding set no function; a release build drops the PDF
    // quietly.
    Q_ASSERT(sharePdf);
    if (sharePdf) sharePdf(pdf.bytes, plainTablePdfFileName(title(), timing::now()));
}

}  // namespace kemora
