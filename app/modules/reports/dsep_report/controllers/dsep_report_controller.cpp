/*
 * Loads the DSEP report for a period and location, and describes the main table that shows it.
 * onInit fills in today's dates and the current location, sets the columns and starts the first
 * load; getReports checks the dates, and getReport sends the query from getPayLoad and stores the
 * answer. The view rebuilds its tables when isLoading changes, so the data has to be in place
 * before that flag drops. m_load numbers the requests, which tells a late answer from the current
 * one.
 */
#include "app/modules/reports/dsep_report/controllers/dsep_report_controller.h"

#include "app/data/api/api_path.h"
#include "app/data/api/services/reports_services.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

void DsepReportController::onInit() {
    // The rows live in primaryLines and not in the grid state, so their number is supplied through
    // this callback.
    grid.heldRowCount = [this] { return primaryLines.size(); };
    const QString today = timing::now().date().toString(QStringLiteral("dd-MM-yyyy"));
    fromDateController.setText(today);
    toDateController.setText(today);
    if (const SessionState* s = SessionState::current()) {
        // A current location without an id is left out, and the query then carries an empty
        // location.
        const LocationModel here = s->selectedLocation.value();
        if (here.id) selectedLocations.append(MultiSelectItem{.key = here.name.value_or(QString()), .value = *here.id});
    }
    getPrimaryTableHead();
    fire(getReports());
}

QCoro::Task<> DsepReportController::getReports() {
    if (fromDateController.text.value().isEmpty() || toDateController.text.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a date"));
        co_return;
    }
    co_await getReport();
}

QCoro::Task<> DsepReportController::getReport() {
    // The controller may be destroyed while the request is pending, so self is tested before
    // m_load, a member, is read. If load 2 starts while load 1 waits, answer 1 finds m_load at 2
    // and leaves with the loading marks still up for load 2.
    QPointer<DsepReportController> self(this);
    const quint64 load = ++m_load;
    isLoading.set(true);
    grid.tableLoading.set(true);
    std::optional<DsepReportDataModel> answer = co_await ReportsServices::getDSEPReport(getPayLoad());
    // A late answer to an older request is dropped; the latest one alone ends the loading.
    if (!self || load != m_load) co_return;
    // Without an answer the previous report stays in place and is what the view draws again.
    if (answer) {
        reportData.set(std::move(*answer));
        primaryLines.assign(reportData.value().primaryTable);
    }
    grid.tableLoading.set(false);
    // Lowered last, because the view reads primaryLines and reportData in response to this change.
    isLoading.set(false);
}

QueryParams DsepReportController::getPayLoad() const {
    QStringList ids;
    // Ids a1 and b2 are sent as "a1,b2"; an empty selection gives an empty string.
    for (const MultiSelectItem& l : selectedLocations.value()) ids << l.value.toString();
    QueryParams q;
    q.addIfSet(QStringLiteral("from"), fromDateController.text.value());
    q.addIfSet(QStringLiteral("to"), toDateController.text.value());
    q.add(QStringLiteral("location"), ids.join(QLatin1Char(',')));
    return q;
}

void DsepReportController::getPrimaryTableHead() {
    const auto col = [](const char* key, const char* title, double minWidth) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        c.title = QString::fromLatin1(title);
        c.width = c.minWidth = {minWidth, false};
        return c;
    };
    GridColumn adjustment = col("adjustment", "Adjustment", 130);
    adjustment.hidden = true;
    // The caption and its side stay at the start while the figures scroll (every column frozen would
    // hold the window at the width of all of them).
    GridColumn item = col("item", "", 300), type = col("type", "Type", 50);
    item.frozen = type.frozen = GridFrozen::start;
    grid.tableColumns = {item,
                         type,
                         col("voucherValue", "Voucher Value", 130),
                         col("actualValue", "Actual Value", 130),
                         col("due", "Due", 130),
                         col("bankDr", "Bank (Dr)", 130),
                         col("bankCr", "Bank (Cr)", 130),
                         col("cashDr", "Cash (Dr)", 130),
                         col("cashCr", "Cash (Cr)", 130),
                         col("advance", "Advance", 130),
                         adjustment};
}

// The keys must match the column keys set in getPrimaryTableHead. A line with no credit flag is
// shown as "Dr".
GridRow dsepPrimaryRow(const QList<GridColumn>& columns, const dsep_report_data_model::PrimaryTable& line) {
    using dsep_report_data_model::dsepAmountText;
    return makeRow(
        columns, line.id.value_or(QString()),
        {{QStringLiteral("item"), line.name.value_or(QString())},
         {QStringLiteral("type"), line.isCredit.value_or(false) ? QStringLiteral("Cr") : QStringLiteral("Dr")},
         {QStringLiteral("voucherValue"), dsepAmountText(line.totalAmount)},
         {QStringLiteral("actualValue"), dsepAmountText(line.actualAmount)},
         {QStringLiteral("due"), dsepAmountText(line.dueAmount)},
         {QStringLiteral("bankDr"), dsepAmountText(line.bankDebit)},
         {QStringLiteral("bankCr"), dsepAmountText(line.bankCredit)},
         {QStringLiteral("cashDr"), dsepAmountText(line.cashDebit)},
         {QStringLiteral("cashCr"), dsepAmountText(line.cashCredit)},
         {QStringLiteral("advance"), dsepAmountText(line.advanceBalance)},
         {QStringLiteral("adjustment"), dsepAmountText(line.adjustment)}});
}

QString DsepReportController::differenceText(const dsep_report_data_model::PaymentAccount& account) {
    // A missing side counts as zero: debit 100 and credit 250.5 give "-150.50".
    const double difference = account.totalDebit.value_or(0) - account.totalCredit.value_or(0);
    const QString text = QString::number(difference, 'f', 2);
    // A tiny negative such as -0.001 is formatted as "-0.00", so the sign is dropped on the text
    // after rounding.
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

}  // namespace kemora
