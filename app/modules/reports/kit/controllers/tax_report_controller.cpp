/*
 * Runs the filter, load, reset and export logic that the concrete tax reports inherit. onInit
 * fills in today's period and starts getReports, which reads the filter fields, asks the reports
 * service for the matching sales and passes the answer to salesList and then to the setData hook.
 * The counter m_load ties each answer to its request, so overlapping loads don't overwrite each
 * other. Both exports read the grid's current state, not salesList.
 */
#include "app/modules/reports/kit/controllers/tax_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/platform/timing.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

const QString kDay = QStringLiteral("dd-MM-yyyy");

}  // namespace

QStringList TaxReportController::totalKeys() {
    return {QStringLiteral("finalAmount"), QStringLiteral("totalTaxAmount"), QStringLiteral("igst"),
            QStringLiteral("sgst"),        QStringLiteral("cgst"),           QStringLiteral("taxableAmount"),
            QStringLiteral("qty")};
}

void TaxReportController::onInit() {
    Controller::onInit();
    currentDate = timing::now();
    fromDateController.setText(currentDate.toString(kDay));
    toDateController.setText(currentDate.toString(kDay));
    getTableHead(false);
    // Started, not awaited: the screen shows at once and fills in when the answer comes.
    auto load = getReports();
    Q_UNUSED(load);
}

void TaxReportController::getTableHead(bool mobile) {
    grid.tableColumns = mobile ? tableHeadMobile() : tableHead();
}

QCoro::Task<> TaxReportController::getReports() {
    // The coroutine can outlive the controller, so after each co_await self is tested first;
    // reading m_load of a deleted object would be undefined behaviour.
    QPointer<TaxReportController> self(this);
    // Numbers this request. If load 1 is still waiting when Filter starts load 2, m_load is 2, so
    // answer 1 fails the comparison and returns without touching the list or isLoading, which load
    // 2 still needs.
    const quint64 load = ++m_load;
    isLoading.set(true);
    clearDerived();
    SalesReportQuery query;
    query.from = fromDateController.text();
    query.to = toDateController.text();
    query.customerId = selectedCustomer.value().id.value_or(QString());
    query.type = salesType();
    query.reportKeys = extraQuery();
    std::optional<QList<SaleModel>> list = co_await ReportsServices::getSalesReports(std::move(query));
    // A late answer to an older request is dropped: the latest request alone is shown.
    if (!self || load != m_load) co_return;
    if (list) {
        salesList.assign(std::move(*list));
        co_await setData();
        // setData can suspend too, so a newer load may have started meanwhile and must keep its
        // loading mark.
        if (!self || load != m_load) co_return;
    }
    isLoading.set(false);
}

void TaxReportController::setPeriod(const QString& from, const QString& to) {
    fromDateController.setText(from);
    toDateController.setText(to);
    // The period labels listen to dateLabel, not to the text fields, so without the bump the old
    // range would stay on screen.
    dateLabel.set(dateLabel.value() + 1);
}

QString TaxReportController::dateRangeText() const {
    const QString from = fromDateController.text(), to = toDateController.text();
    if (from.isEmpty() || to.isEmpty()) return {};
    return QLatin1Char('(') + from + QStringLiteral(" to ") + to + QLatin1Char(')');
}

void TaxReportController::resetHandler() {
    fromDateController.setText(currentDate.toString(kDay));
    toDateController.setText(currentDate.toString(kDay));
    selectedCustomer.set(AccountModel());
    customerController.clear();
    dateLabel.set(dateLabel.value() + 1);
}

QCoro::Task<> TaxReportController::reset() {
    if (resetKind() == ResetKind::restoreToday) {
        resetHandler();
        co_return;
    }
    selectedCustomer.set(AccountModel());
    customerController.clear();
    fromDateController.clear();
    toDateController.clear();
    dateLabel.set(dateLabel.value() + 1);
    co_await getReports();
}

QCoro::Task<> TaxReportController::exportToCsv() {
    const SessionState* s = SessionState::current();
    // The report's amount keys, and whatever else its footer totals (GSTR-1's "Invoice Amount").
    QStringList totals = totalKeys();
    // Keys already listed are skipped, so a summed "qty" column is totalled once.
    for (const QString& key : footerTotalFields(grid.tableColumns))
        if (!totals.contains(key)) totals << key;
    co_await ExportHelper().plutoToExcel(title(), grid.gridState(), totals,
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

QCoro::Task<> TaxReportController::exportToPdf() {
    // A debug build stops here when no exporter was bound; a release build skips the export.
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(title(), grid.gridState());
}

GridColumn taxColumn(const TaxColumn& c) {
    GridColumn col;
    col.key = QString::fromLatin1(c.key);
    col.title = QString::fromLatin1(c.title);
    col.kind = c.kind;
    col.format = c.format;
    col.width = c.width;
    col.minWidth = c.minWidth;
    col.frozen = c.frozen;
    if (c.kind == GridColumnKind::number) col.alignment = Qt::AlignRight | Qt::AlignVCenter;
    if (c.sum) {
        col.footer = GridFooter::sum;
        col.footerColor = qRgb(0x3B, 0xCF, 0x88);
    }
    // Runs after the sum case, so a column with both flags shows the text "Total" and keeps the
    // sum's colour.
    if (c.totalLabel) {
        col.footer = GridFooter::text;
        col.footerText = QStringLiteral("Total");
    }
    return col;
}

}  // namespace kemora
