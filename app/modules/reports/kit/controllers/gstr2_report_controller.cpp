/*
 * Turns the loaded sales into HSN rows and describes the grid that shows them. setData() copies
 * what it needs from the controller, lets a worker thread build the rows and stores them in
 * hsnSummaryList once control is back in the coroutine. columns() supplies the wide or the narrow
 * layout, and rowOf() converts one stored line into cells for whichever layout it is given. Layout
 * and cells meet through the text keys alone, so a key renamed in one has to be renamed in the
 * other.
 */
#include "app/modules/reports/kit/controllers/gstr2_report_controller.h"

#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora {

QCoro::Task<> Gstr2ReportController::setData() {
    // The controller can be destroyed while the worker runs. QPointer turns null when that
    // happens, which the coroutine checks before it touches a member again.
    QPointer<Gstr2ReportController> self(this);
    // Copying a QList shares its storage, so this is cheap even for a long period. If salesList is
    // changed meanwhile it detaches, and the worker goes on reading the list as it was here.
    const QList<SaleModel> sales = salesList.value();  // shared, read only on the worker
    // The virtual call is made here, while the controller surely exists, so that the worker needs
    // just the resulting flag.
    const bool summed = summedRows();
    // The lambda captures the list and the flag by value and not `this`: it runs on a thread pool
    // thread and may outlive the controller.
    QList<HsnSummaryModel> rows = co_await QtConcurrent::run([sales, summed] {
        return summed ? hsn_summary_model::hsnSummaryRows(sales) : hsn_summary_model::hsnLineRows(sales);
    });
    // Has to stay the first statement after the co_await, since hsnSummaryList belongs to an
    // object that may be gone.
    if (!self) co_return;
    hsnSummaryList.assign(std::move(rows));
}

// Builds the column set from scratch on every call. The order of the entries is the order of the
// columns in the list, and the frozen ones stand first in both sets.
QList<GridColumn> Gstr2ReportController::columns(bool mobile) {
    using K = GridColumnKind;
    // The `true` marks the number as a share of the window instead of a fixed length. Width and
    // minimum width get the same share throughout, so a column that is resized here needs both
    // values changed.
    const auto pc = [](double v) { return GridWidth{v, true}; };
    if (mobile) {
        // One pattern serves the figures of the narrow set apart from the row number, which is a
        // whole number and has its own. By the usual pattern rules 1234.5 reads "1,234.5" and
        // 1234.567 reads "1,234.57".
        const QString n = QStringLiteral("#,###.##");
        // The HSN column carries the total label, so it must remain a column without a sum of its
        // own. The tax rate is not summed, as adding 5 and 18 percent gives no meaningful rate.
        // IGST has no column here, while the total tax is still the line's own figure and is not
        // added up from the columns visible.
        return {taxColumn({.key = "sn",
                           .title = "S/n",
                           .kind = K::number,
                           .format = QStringLiteral("#,###"),
                           .width = pc(20),
                           .minWidth = pc(20),
                           .frozen = GridFrozen::start}),
                taxColumn({.key = "hsn", .title = "HSN", .width = pc(30), .minWidth = pc(30), .totalLabel = true}),
                taxColumn({.key = "type", .title = "Type", .width = pc(40), .minWidth = pc(40)}),
                taxColumn({.key = "qty",
                           .title = "Total Quantity",
                           .kind = K::number,
                           .format = n,
                           .width = pc(30),
                           .minWidth = pc(30)}),
                taxColumn({.key = "taxableAmount",
                           .title = "Total Taxable Amount",
                           .kind = K::number,
                           .format = n,
                           .width = pc(30),
                           .minWidth = pc(30)}),
                taxColumn({.key = "taxRate",
                           .title = "Tax Rate",
                           .kind = K::number,
                           .format = n,
                           .width = pc(30),
                           .minWidth = pc(30)}),
                taxColumn({.key = "cgst",
                           .title = "Total CGST",
                           .kind = K::number,
                           .format = n,
                           .width = pc(30),
                           .minWidth = pc(30),
                           .sum = true}),
                taxColumn({.key = "sgst",
                           .title = "Total SGST",
                           .kind = K::number,
                           .format = n,
                           .width = pc(30),
                           .minWidth = pc(30),
                           .sum = true}),
                taxColumn({.key = "totalTaxAmount",
                           .title = "Total Tax Amount",
                           .kind = K::number,
                           .format = n,
                           .width = pc(30),
                           .minWidth = pc(30),
                           .sum = true}),
                taxColumn({.key = "finalAmount",
                           .title = "Final Amount",
                           .kind = K::number,
                           .format = n,
                           .width = pc(30),
                           .minWidth = pc(30),
                           .sum = true})};
    }
    // Amounts keep up to three decimals in the wide set, quantity and rate up to two: 1234.567
    // reads "1,234.567" with the first pattern and "1,234.57" with the second.
    const QString a = QStringLiteral("#,###.###"), q = QStringLiteral("#,###.##");
    // HSN and voucher number are frozen at the start, so a row can still be identified when the
    // rest is scrolled sideways. There is no "sn" column, although rowOf() offers a value for that
    // key.
    QList<GridColumn> out{
        taxColumn({.key = "hsn",
                   .title = "HSN",
                   .width = pc(20),
                   .minWidth = pc(20),
                   .frozen = GridFrozen::start,
                   .totalLabel = true}),
        taxColumn({.key = "voucherNo",
                   .title = "Voucher No",
                   .width = pc(15),
                   .minWidth = pc(15),
                   .frozen = GridFrozen::start}),
        taxColumn({.key = "date",
                   .title = "Date",
                   .kind = K::date,
                   .format = QStringLiteral("dd-MM-yyyy"),
                   .width = pc(20),
                   .minWidth = pc(20)}),
        taxColumn({.key = "type", .title = "Type", .width = pc(20), .minWidth = pc(20)}),
        taxColumn({.key = "partyName", .title = "Party", .width = pc(15), .minWidth = pc(15)}),
        taxColumn({.key = "stateOfSupply", .title = "State Of Supply", .width = pc(15), .minWidth = pc(15)}),
        taxColumn({.key = "partyGstin", .title = "Party GSTIN", .width = pc(15), .minWidth = pc(15)}),
        taxColumn({.key = "qty",
                   .title = "Total Quantity",
                   .kind = K::number,
                   .format = q,
                   .width = pc(20),
                   .minWidth = pc(20)}),
        taxColumn({.key = "taxableAmount",
                   .title = "Total Taxable Amount",
                   .kind = K::number,
                   .format = a,
                   .width = pc(20),
                   .minWidth = pc(20),
                   .sum = true}),
        taxColumn({.key = "taxRate",
                   .title = "Tax Rate",
                   .kind = K::number,
                   .format = q,
                   .width = pc(20),
                   .minWidth = pc(20)}),
        taxColumn({.key = "cgst",
                   .title = "Total CGST",
                   .kind = K::number,
                   .format = a,
                   .width = pc(20),
                   .minWidth = pc(20),
                   .sum = true}),
        taxColumn({.key = "sgst",
                   .title = "Total SGST",
                   .kind = K::number,
                   .format = a,
                   .width = pc(20),
                   .minWidth = pc(20),
                   .sum = true}),
        taxColumn({.key = "igst",
                   .title = "Total IGST",
                   .kind = K::number,
                   .format = a,
                   .width = pc(20),
                   .minWidth = pc(20),
                   .sum = true}),
        taxColumn({.key = "totalTaxAmount",
                   .title = "Total Tax Amount",
                   .kind = K::number,
                   .format = a,
                   .width = pc(20),
                   .minWidth = pc(20),
                   .sum = true}),
        taxColumn({.key = "finalAmount",
                   .title = "Final Amount",
                   .kind = K::number,
                   .format = a,
                   .width = pc(20),
                   .minWidth = pc(20),
                   .sum = true}),
        taxColumn({.key = "payments", .title = "Payments", .width = pc(15), .minWidth = pc(15)}),
    };
    return out;
}

// One mapping serves both layouts: it offers a value for every key either set uses, and the
// columns passed in decide which become cells. `index` counts from 0 and becomes the row's id as
// text, while the visible number is one higher: index 0 gives id "0" and S/n 1.
GridRow Gstr2ReportController::rowOf(const HsnSummaryModel& line, qsizetype index, const QList<GridColumn>& columns) {
    // Stays an invalid QVariant when the line has no date, so the cell gets no value rather than a
    // made-up day.
    QVariant date;
    // The day shown is that of the local clock. A document stamped 20:00 UTC on 31 March is dated
    // 1 April where local time is five and a half hours ahead.
    if (line.date) date = line.date->toLocalTime();
    // Figures go in as doubles and not as formatted text, which leaves the pattern and the sums to
    // the columns. A missing code or type becomes an empty text.
    return makeRow(columns, QString::number(index),
                   {{QStringLiteral("sn"), double(index + 1)},
                    {QStringLiteral("voucherNo"), line.voucherNo},
                    {QStringLiteral("hsn"), line.hsn.value_or(QString())},
                    {QStringLiteral("date"), date},
                    {QStringLiteral("type"), line.type.value_or(QString())},
                    {QStringLiteral("qty"), line.totalQuantity},
                    {QStringLiteral("taxableAmount"), line.totalTaxableAmount},
                    {QStringLiteral("taxRate"), line.taxRate},
                    {QStringLiteral("cgst"), line.totalCGST},
                    {QStringLiteral("sgst"), line.totalSGST},
                    {QStringLiteral("igst"), line.totalIGST},
                    {QStringLiteral("totalTaxAmount"), line.totalTaxAmount},
                    {QStringLiteral("finalAmount"), line.finalAmount},
                    {QStringLiteral("stateOfSupply"), line.stateOfSupply},
                    {QStringLiteral("partyName"), line.partyName},
                    {QStringLiteral("partyGstin"), line.partyGstin},
                    {QStringLiteral("payments"), line.payments}});
}

}  // namespace kemora
