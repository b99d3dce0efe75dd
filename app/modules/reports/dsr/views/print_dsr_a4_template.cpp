/*
 * Turns a self-contained report input into PDF bytes and shows them on a preview page pushed on
 * the navigator. The options panel starts the path: its Print runs printDsrA4, which awaits
 * generateDsrA4. Failure travels as an empty byte array, and the toast is shown at the point where
 * the failure is found.
 */
#include "app/modules/reports/dsr/views/print_dsr_a4_template.h"

#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/daily_report_print_options.h"
#include "app/widgets/pdf_preview_common.h"

#include <QPointer>

namespace kemora::dsr {

QCoro::Task<QByteArray> generateDsrA4(DailyReportA4Input input) {
    A4Report report = dailyReportA4(input);
    if (!report.document) {
        snackbarV2(AlertType::error, report.error);
        co_return QByteArray();
    }
    const pdf::PdfResult saved = co_await pdf::saveAsync(std::move(*report.document));
    if (!saved.ok()) {
        snackbarV2(AlertType::error,
                   saved.message.isEmpty() ? QStringLiteral("The report could not be printed") : saved.message);
        co_return QByteArray();
    }
    co_return saved.bytes;
}

QCoro::Task<> printDsrA4(DsrController* report) {
    if (!report) co_return;
    // The input is taken from the controller before the first suspension and report is not touched
    // afterwards, so the controller may be gone by the time the PDF is ready.
    const QByteArray bytes = co_await generateDsrA4(report->a4Input());
    Navigator* nav = Navigator::instance();
    // Empty bytes mean the error toast has already been shown, so nothing more is said here.
    if (bytes.isEmpty() || !nav) co_return;
    const QString name = QStringLiteral("Sales Report");
    fire(nav->push([bytes, name] {
        // Titled as every preview is: "#" and the name, in its bar, its print job and its file.
        auto* preview = new PdfPreviewCommon(bytes, name, true);
        preview->setObjectName(QStringLiteral("dsrA4Preview"));
        return preview;
    }));
}

void openDsrPrintOptions(DsrController* report) {
    QPointer<DsrController> self(report);
    const DailyReportKind kind = DailyReportKind::sales();
    openDailyReportPrintOptions({.columnOptions = dailyReportColumnOptions(kind),
                                 .tableOptions = dailyReportTableOptions(kind),
                                 .columns = &report->selectedTableHeaders,
                                 .tables = &report->selectedTables,
                                 .fontSize = &report->fontSizeController,
                                 .onPrint = [self] {
                                     // The guarded pointer turns a Print after the controller's
                                     // destruction into a no-op.
                                     if (self) fire(printDsrA4(self));
                                 }});
}

}  // namespace kemora::dsr
