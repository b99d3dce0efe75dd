// PDF documents on the system's printers: the dispatch's direct prints (A4 with 2 cm margins, job name
// given by the caller) and the preview's print action. The service is replaceable so tests record jobs.
#pragma once

#include "app/platform/printing/thermal_transport.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace kemora::printing {

// A4, portrait, 2 cm on every side.
QPageLayout directPrintLayout();

// A printer of the system as the print service lists it: `url` is what a job is sent to.
struct SystemPrinter {
    QString url;
    QString name;
    bool isDefault = false;
    bool isAvailable = true;
};

class SystemPrintService {
public:
    virtual ~SystemPrintService() = default;
    // The system's printers, in the system's order (the default one marked).
    virtual QCoro::Task<QList<SystemPrinter>> listPrinters();
    // Prints the PDF's pages on the system printer of `printerName`; the answer says whether the job
    // was handed to it.
    virtual QCoro::Task<TransportResult> printPdf(QString printerName, QByteArray pdf, QString jobName) = 0;

    static SystemPrintService* current();              // the Qt service when none is installed
    static void install(SystemPrintService* service);  // the caller keeps ownership
    static void uninstall(SystemPrintService* service);
};

class QtSystemPrintService : public SystemPrintService {
public:
    QCoro::Task<TransportResult> printPdf(QString printerName, QByteArray pdf, QString jobName) override;
    // Makes the printer for a name (tests: a PDF-file QPrinter); by default the system printer. Called
    // off the window's thread.
    std::function<std::unique_ptr<QPagedPaintDevice>(const QString& name)> printerFactory;
};

// What a print says where the installation has no print plugin.
QString printingUnavailableMessage();

// The preview's print action: the system print dialog, modal on `parent`, then the pages in the chosen
// layout; returns once they went out. `finished` (when given) hears whether the dialog was accepted
// (false, with a message, when printing is not available here); `parent` may be gone by then.
void printPdfWithDialog(QWidget* parent, const QByteArray& pdf, const QString& documentName, const QPageLayout& layout,
                        std::function<void(bool accepted)> finished = {});

// The system print dialog to choose a printer, modal on `parent`: the chosen printer's name; nothing
// when it was cancelled, or (told in a message) when printing is not available here.
std::optional<QString> choosePrinterWithDialog(QWidget* parent);

}  // namespace kemora::printing
