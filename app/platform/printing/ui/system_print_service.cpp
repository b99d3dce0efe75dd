/*
 * Prints PDF documents on system printers through two plugins, one for the print system and one
 * that reads the pages. Direct printing checks the printer on the calling thread, then opens it
 * and draws on a worker; printing through the dialog stays on the calling thread throughout. Both
 * paths end in renderPdf. When a plugin is absent, the caller gets a failure, an empty list or a
 * message on screen. Another service can be installed over the built-in one.
 */
#include "app/platform/printing/ui/system_print_service.h"

#include "app/platform/plugins/pdf_pages_plugin.h"
#include "app/platform/plugins/print_plugin.h"
#include "app/platform/toasts.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace kemora::printing {

namespace {
// Not owned: whoever installs a service must uninstall it before destroying it.
SystemPrintService* g_installedPrintService = nullptr;
}

// On A4, 210 by 297 mm, the 20 mm margins leave 170 by 257 mm for the content.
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
    plugins::PrintPlugin* print = plugins::print();
    if (!print) co_return out;  // no print system here: no printers
    const QString defaultName = print->defaultPrinter();
    // url carries the plugin's own name for the printer, the value printPdf compares its
    // printerName with; name is for display and falls back to the same text when there is no
    // description.
    for (const plugins::SystemPrinterInfo& info : print->printers())
        out.append({.url = info.name,
                    .name = info.description.isEmpty() ? info.name : info.description,
                    .isDefault = info.name == defaultName,
                    .isAvailable = true});
    co_return out;
}

void SystemPrintService::install(SystemPrintService* service) {
    g_installedPrintService = service;
}

void SystemPrintService::uninstall(SystemPrintService* service) {
    // Only the service still in place is removed: if A was installed and then B, uninstalling A
    // leaves B working.
    if (g_installedPrintService == service) g_installedPrintService = nullptr;
}

QString printingUnavailableMessage() {
    return QStringLiteral("Printing is not available on this machine");
}

namespace {

// Passed to printPages. At 300 dpi a full A4 sheet is about 2480 by 3508 dots.
constexpr double kMaxRenderDpi = 300;

// Draws each page of `pdf` on the printer with the plugins; runs on any thread.
TransportResult renderPdf(plugins::PrintPlugin* print, QPagedPaintDevice& printer, const QByteArray& pdf,
                          const QString& jobName) {
    plugins::PdfPagesPlugin* pdfPages = plugins::pdfPages();
    if (!pdfPages)
        return TransportResult::failure(QStringLiteral("Printing PDF documents is not available on this machine"));
    const std::unique_ptr<plugins::PdfPages> document = pdfPages->open(pdf);
    if (!document || document->pageCount() <= 0)
        return TransportResult::failure(QStringLiteral("The document could not be read"));
    // Can be null here only when printerFactory supplied the device; the other paths have checked
    // the plugin already.
    if (!print) return TransportResult::failure(printingUnavailableMessage());
    // An empty text from the plugin means success.
    const QString error = print->printPages(printer, *document, jobName, kMaxRenderDpi);
    return error.isEmpty() ? TransportResult::success() : TransportResult::failure(error);
}

}  // namespace

QCoro::Task<TransportResult> QtSystemPrintService::printPdf(QString printerName, QByteArray pdf, QString jobName) {
    // Copied so that the worker does not reach into this service, which might change or go away
    // meanwhile.
    std::function<std::unique_ptr<QPagedPaintDevice>(const QString&)> factory = printerFactory;
    // The plugins are loaded here on the first print, so that their objects live on the window's thread.
    plugins::PrintPlugin* print = plugins::print();
    // The result is not needed here: renderPdf asks again on the worker and handles a missing
    // plugin itself.
    plugins::pdfPages();
    if (!factory) {
        if (!print) co_return TransportResult::failure(printingUnavailableMessage());
        const QList<plugins::SystemPrinterInfo> printers = print->printers();
        // The name must match exactly. With a factory this check is skipped, since its devices
        // need not be system printers.
        if (std::none_of(printers.cbegin(), printers.cend(), [&](const auto& p) { return p.name == printerName; }))
            co_return TransportResult::failure(QStringLiteral("No system printer named ") + printerName);
    }
    // Drawing on a printer is allowed off the window's thread; the pages are rendered there too.
    auto work = [factory, print, printerName, pdf, jobName]() -> TransportResult {
        // Without a factory, print was checked above and is not null. The device is created, used
        // and destroyed within this one worker call.
        std::unique_ptr<QPagedPaintDevice> printer = factory ? factory(printerName) : print->openPrinter(printerName);
        if (!printer) return TransportResult::failure(QStringLiteral("No printer"));
        printer->setPageLayout(directPrintLayout());
        return renderPdf(print, *printer, pdf, jobName);
    };
    QFuture<TransportResult> future = QtConcurrent::run(work);
    co_return co_await future;
}

// Blocks until the dialog is closed and any drawing is done. finished, when given, is called
// before this returns, with true if a printer was chosen and false if the dialog was cancelled or
// there is no print plugin.
void printPdfWithDialog(QWidget* parent, const QByteArray& pdf, const QString& documentName, const QPageLayout& layout,
                        std::function<void(bool accepted)> finished) {
    plugins::PrintPlugin* print = plugins::print();
    if (!print) {
        snackbarV2(AlertType::error, printingUnavailableMessage());
        if (finished) finished(false);
        return;
    }
    // Copies: the dialog runs the event loop, and the caller holding the bytes may close meanwhile.
    const QByteArray bytes = pdf;
    const QString name = documentName;
    plugins::ChosenPrinter chosen = print->runDialog(parent, name, layout);
    if (chosen.printer) renderPdf(print, *chosen.printer, bytes, name);
    if (finished) finished(chosen.printer != nullptr);
}

// Uses the same dialog only to learn a name: the device it opened is dropped on return and nothing
// is printed. Cancelling and a missing plugin both give nullopt, but only the latter shows a
// message.
std::optional<QString> choosePrinterWithDialog(QWidget* parent) {
    plugins::PrintPlugin* print = plugins::print();
    if (!print) {
        snackbarV2(AlertType::error, printingUnavailableMessage());
        return std::nullopt;
    }
    const plugins::ChosenPrinter chosen = print->runDialog(parent, QString(), QPageLayout());
    if (!chosen.printer) return std::nullopt;
    return chosen.name;
}

}  // namespace kemora::printing
