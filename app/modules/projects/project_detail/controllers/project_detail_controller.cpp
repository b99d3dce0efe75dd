/*
 * Loads a project and then its report through coroutines, keeps both in reactive values, and works
 * out the money figures from the held entries on request. Each of the two loads has its own
 * counter, so that a late answer cannot overwrite a newer one. Printing builds the PDF from the
 * same held values and hands it to a hook set from outside.
 */
#include "app/modules/projects/project_detail/controllers/project_detail_controller.h"

#include "app/data/api/services/project_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/projects/project_detail/controllers/project_report_answer.h"
#include "app/modules/projects/project_detail/print/pdf_print_project_report.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"

#include <QPointer>

namespace kemora {

using project_report_model::unitsToAmount;

// Gives the page an active, otherwise default record to read until the first answer arrives.
ProjectDetailController::ProjectDetailController() {
    ProjectModel p;
    p.isActive = true;
    project.set(p);
}

void ProjectDetailController::onInit() {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    const QString id = firstArgumentText(nav->currentArguments());
    if (id.isEmpty()) return;
    auto task = getData(id);
    Q_UNUSED(task);
}

QCoro::Task<> ProjectDetailController::getData(QString id) {
    // The controller can be destroyed while a request is pending, so this guard must be tested
    // after the wait and before any member is touched.
    QPointer<ProjectDetailController> self(this);
    // If a second load starts while the first waits, the counter goes from 1 to 2; the first
    // answer then finds 1 != 2 and writes nothing.
    const quint64 load = ++m_projectLoad;
    isLoading.set(true);
    const std::optional<ProjectModel> loaded = co_await ProjectServices::getProjectDetails(id);
    if (!self) co_return;
    // Only the newest load writes: a reload after the form closed wins over an older answer.
    if (load == m_projectLoad) {
        if (loaded) project.update([&loaded](ProjectModel& p) { p = *loaded; });
        isLoading.set(false);
    }
    // Asked for even when the project itself did not load. It sets isLoading again, which stays
    // true until the newest report answer is in.
    auto report = getReportData(id);
    Q_UNUSED(report);
}

QCoro::Task<> ProjectDetailController::getReportData(QString id) {
    QPointer<ProjectDetailController> self(this);
    const quint64 load = ++m_reportLoad;
    isLoading.set(true);
    const std::optional<QJsonValue> data = co_await ProjectServices::getProjectReport(id);
    // An outdated answer leaves isLoading alone, as the newer load will clear it.
    if (!self || load != m_reportLoad) co_return;
    if (data) {
        project_detail::ProjectReportAnswer report = project_detail::readProjectReport(*data);
        // The two parts are replaced independently; one missing from the answer keeps its earlier
        // content.
        if (report.entries) ledgerEntries.assign(std::move(*report.entries));
        if (report.summaries) accountSummaries.assign(std::move(*report.summaries));
    }
    isLoading.set(false);
}

// Nothing is cached: each figure below calls this anew, so it always fits the entries and project
// held at that moment.
project_report_model::ProjectTotals ProjectDetailController::totals() const {
    return project_report_model::projectTotals(ledgerEntries.value(), recordId());
}

double ProjectDetailController::totalSalesValue() const {
    return unitsToAmount(totals().sales);
}
double ProjectDetailController::totalSaleReturnValue() const {
    return unitsToAmount(totals().saleReturns);
}
double ProjectDetailController::totalExpensePurchaseValue() const {
    return unitsToAmount(totals().expensePurchases);
}
double ProjectDetailController::totalExpensePurchasReturnValue() const {
    return unitsToAmount(totals().expensePurchaseReturns);
}
double ProjectDetailController::totalPaymentsValue() const {
    return unitsToAmount(totals().payments);
}
double ProjectDetailController::totalReceiptsValue() const {
    return unitsToAmount(totals().receipts);
}
double ProjectDetailController::finalDue() const {
    return unitsToAmount(totals().due());
}
double ProjectDetailController::finaltOTAL() const {
    return unitsToAmount(totals().grossProfit());
}

double ProjectDetailController::getSameProjectAmount(const QList<ledger_aio_item_model::ProjectLine>& lines) const {
    return unitsToAmount(project_report_model::projectShareUnits(lines, recordId()));
}

QColor ProjectDetailController::getItemColor(const LedgerAioItemModel& entry) const {
    return project_report_model::entryColor(entry);
}

QCoro::Task<QByteArray> ProjectDetailController::reportPdf() const {
    // The report object lives in the coroutine's frame until the PDF is done, and no member is
    // read after the wait.
    const project_detail::PdfPrintProjectReport report(
        {.project = project.value(), .entries = ledgerEntries.value(), .totals = totals(), .printedAt = timing::now()});
    co_return co_await report.generatePdf();
}

QCoro::Task<> ProjectDetailController::printHandler() {
    QPointer<ProjectDetailController> self(this);
    // Taken before the wait, so the name belongs to the project shown when printing began.
    const QString name = project.value().projectId.value_or(QString());
    const QByteArray pdf = co_await reportPdf();
    if (!self) co_return;
    if (pdf.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("The project report could not be made"));
        co_return;
    }
    // A missing hook stops a debug build here; with assertions off, the call is skipped.
    Q_ASSERT(showPdf);
    if (showPdf) showPdf(pdf, name);
}

void ProjectDetailController::addNoteDialog() {
    Q_ASSERT(openNoteDialog);
    if (openNoteDialog) openNoteDialog();
}

}  // namespace kemora
