#include "app/platform/printing/ui/system_print_service.h"

#include "app/platform/plugins/pdf_pages_plugin.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora::printing {

namespace {
SystemPrintService* g_installedPrintService = nullptr;
}

QPageLayout directPrintLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

SystemPrintService* SystemPrintService::current() {
    static QtSystemPrintService qtService;
    return g_installedPrintService ? g_installedPrintService : &qtService;
}

QCoro::Task<QList<SystemPrinter>> SystemPrintService::listPrinters() {
    QList<SystemPrinter> out;
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        out.append({.url = info.printerName(), .name = info.description().isEmpty() ? info.printerName() : info.description(),
                    .isDefault = info.printerName() == defaultName, .isAvailable = true});
    co_return out;
}

void SystemPrintService::install(SystemPrintService* service) { g_installedPrintService = service; }

void SystemPrintService::uninstall(SystemPrintService* service) {
    if (g_installedPrintService == service) g_installedPrintService = nullptr;
}

TransportResult renderPdfToPrinter(QPrinter& printer, const QByteArray& pdf) {
    plugins::PdfPagesPlugin* pdfPages = plugins::pdfPages();
    if (!pdfPages) return TransportResult::failure(QStringLiteral("Printing PDF documents is not available on this machine"));
    const std::unique_ptr<plugins::PdfPages> document = pdfPages->open(pdf);
    if (!document || document->pageCount() <= 0)
        return TransportResult::failure(QStringLiteral("The document could not be read"));
    QPainter painter;
    if (!painter.begin(&printer)) return TransportResult::failure(QStringLiteral("The printer did not start the job"));
    const QRectF area = printer.pageRect(QPrinter::DevicePixel).translated(
        -printer.pageRect(QPrinter::DevicePixel).topLeft());  // the painter's origin is the page area
    const double deviceDpi = printer.resolution();
    const double renderDpi = std::min(300.0, deviceDpi);
    for (int i = 0; i < document->pageCount(); ++i) {
        if (i > 0) printer.newPage();
        const QSizeF points = document->pagePointSize(i);
        if (points.isEmpty()) continue;
        const double fit = std::min(area.width() / points.width(), area.height() / points.height());
        const QSizeF target(points.width() * fit, points.height() * fit);
        const QSize pixels = (target * (renderDpi / deviceDpi)).toSize().expandedTo(QSize(1, 1));
        const QImage page = document->render(i, pixels);
        painter.drawImage(QRectF(area.topLeft(), target), page);
    }
    painter.end();
    return TransportResult::success();
}

QCoro::Task<TransportResult> QtSystemPrintService::printPdf(QString printerName, QByteArray pdf, QString jobName) {
    std::function<std::unique_ptr<QPrinter>(const QString&)> factory = printerFactory;
    if (!factory && QPrinterInfo::printerInfo(printerName).isNull())
        co_return TransportResult::failure(QStringLiteral("No system printer named ") + printerName);
    // The PDF plugin is loaded here on the first print, so that its object lives on the window's thread.
    plugins::pdfPages();
    // Drawing on a printer is allowed off the window's thread; the pages are rendered there too.
    auto work = [factory, printerName, pdf, jobName]() -> TransportResult {
        std::unique_ptr<QPrinter> printer =
            factory ? factory(printerName)
                    : std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
        if (!printer) return TransportResult::failure(QStringLiteral("No printer"));
        printer->setDocName(jobName);
        printer->setPageLayout(directPrintLayout());
        return renderPdfToPrinter(*printer, pdf);
    };
    QFuture<TransportResult> future = QtConcurrent::run(work);
    co_return co_await future;
}

void printPdfWithDialog(QWidget* parent, const QByteArray& pdf, const QString& documentName,
                        const QPageLayout& layout, std::function<void(bool accepted)> finished) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setPageLayout(layout);
    auto* dialog = new QPrintDialog(printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, [printer, pdf, finished](int result) {
        if (result == QDialog::Accepted) renderPdfToPrinter(*printer, pdf);
        delete printer;
        if (finished) finished(result == QDialog::Accepted);
    });
    dialog->open();
}

}  // namespace kemora::printing
