/*
 * Fetches the vouchers of a date range and turns them into grid columns, rows and exports. onInit
 * sets the columns and the dates, getReports later reads those dates and replaces the voucher
 * list, and the exports work from the grid's current state. A load counter decides which reply may
 * touch the shared list and the loading mark.
 */
#include "app/modules/purchases/expense_report/controllers/expense_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/platform/timing.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

GridColumn reportColumn(const char* key, const char* title, GridColumnKind kind) {
    GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromLatin1(title)};
    c.kind = kind;
    if (kind == GridColumnKind::number) c.format = QStringLiteral("#,###");
    return c;
}

QList<GridColumn> reportColumns(bool small) {
    using K = GridColumnKind;
    GridColumn sn = reportColumn("sn", "S.No", K::number);
    sn.frozen = GridFrozen::start;
    GridColumn date = reportColumn("date", "Date", K::text);
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    // A voucher number is text ("EXP-12"): a number column would not show it.
    GridColumn voucher = reportColumn("voucherNo", "Voucher No", K::text);
    GridColumn narration = reportColumn("narration", "Narration", K::text);
    GridColumn amount = reportColumn("amount", "Amount", K::number);
    amount.alignment = Qt::AlignCenter;
    amount.footer = GridFooter::sum;
    // The amount as it came, not grouped.
    amount.formatter = [](const QVariant& value, const GridRow&) {
        // A missing amount gives empty text, not "0". Fifteen significant digits keep 1234567.5 as
        // it is, where the default six would print 1.23457e+06.
        return value.isValid() && !value.isNull() ? QString::number(cellNumber(value), 'g', 15) : QString();
    };
    // The flag in a width pair picks the unit: false means pixels, true a percentage. The large
    // layout sets widths for S.No and Date alone.
    if (small) {
        sn.minWidth = {100, false};
        date.minWidth = {150, false};
        for (GridColumn* c : {&voucher, &narration, &amount}) c->minWidth = {120, false};
    } else {
        sn.width = sn.minWidth = {20, true};
        date.width = date.minWidth = {40, true};
    }
    return {sn, date, voucher, narration, amount};
}

}  // namespace

QList<GridColumn> expenseReportColumns() {
    return reportColumns(false);
}
QList<GridColumn> expenseReportMobileColumns() {
    return reportColumns(true);
}

// Cells are matched to columns by key, so a key here must equal the one in reportColumns. A
// voucher without an id takes its index as row id: at index 0 the row id is "0" while S.No shows
// 1.
GridRow expenseReportRow(const QList<GridColumn>& columns, const VoucherModel& v, qsizetype index) {
    const QString id = v.id.value_or(QString());
    return makeRow(
        columns, id.isEmpty() ? QString::number(index) : id,
        {{QStringLiteral("sn"), double(index + 1)},
         {QStringLiteral("date"), v.date ? v.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()},
         {QStringLiteral("voucherNo"), v.voucherNo.value_or(QString())},
         {QStringLiteral("narration"),
          v.description && !v.description->isEmpty() ? *v.description : QStringLiteral("N/A")},
         {QStringLiteral("amount"), v.finalTotal ? QVariant(*v.finalTotal) : QVariant()}});
}

void ExpenseReportController::onInit() {
    grid.heldRowCount = [this] { return expenses.size(); };
    today = timing::now();
    getTableHead();
    const QString day = today.date().toString(QStringLiteral("dd-MM-yyyy"));
    fromDateController.setText(day);
    toDateController.setText(day);
}

void ExpenseReportController::getTableHead() {
    // Replaces the whole column list, so a painter set on the old columns is lost and the view has
    // to set it again.
    grid.tableColumns = expenseReportColumns();
}

QList<GridColumn> ExpenseReportController::getTableHeadMobile() {
    mobileColumns = expenseReportMobileColumns();
    return mobileColumns;
}

QCoro::Task<> ExpenseReportController::getReports() {
    QPointer<ExpenseReportController> self(this);
    // Each call takes a new number. If a second call starts while the first waits, the counter is
    // 2 and the first reply, holding 1, is dropped with the loading mark left to the second.
    const quint64 load = ++m_load;
    grid.tableLoading.set(true);
    std::optional<QList<VoucherModel>> list =
        co_await ReportsServices::getExpenses({.from = fromDateController.text(), .to = toDateController.text()});
    // The pointer is tested first, since the controller may have been destroyed during the wait
    // and m_load would go with it.
    if (!self || load != m_load) co_return;
    // No value means the request failed and the old rows stay; an empty list is a valid answer and
    // clears them.
    if (list) expenses.assign(std::move(*list));
    grid.tableLoading.set(false);
}

void ExpenseReportController::resetHandler() {
    fromDateController.clear();
    toDateController.clear();
    dateLabel.refresh();
    group.set(AccountGroupModel{});
}

void ExpenseReportController::openFilterMenuHandler() {
    // An unset hook stops a debug build here; with asserts compiled out the call does nothing.
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

QCoro::Task<> ExpenseReportController::exportToCsv() {
    // There may be no session, in which case the business name is passed as empty text.
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToExcel(QStringLiteral("Expense Report"), grid.gridState(), {QStringLiteral("amount")},
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

QCoro::Task<> ExpenseReportController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(QStringLiteral("Expense Report"), grid.gridState());
}

}  // namespace kemora
