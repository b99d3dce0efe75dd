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

class QPrinter;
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

    static SystemPrintService* current();             // the Qt service when none is installed
    static void install(SystemPrintService* service);  // the caller keeps ownership
    static void uninstall(SystemPrintService* service);
};

class QtSystemPrintService : public SystemPrintService {
public:
    QCoro::Task<TransportResult> printPdf(QString printerName, QByteArray pdf, QString jobName) override;
    // Makes the printer for a name (tests: a PDF-file printer); by default the system printer.
    std::function<std::unique_ptr<QPrinter>(const QString& name)> printerFactory;
};

// Draws each page of `pdf` into the printer's page area (kept in proportion), the pages rendered at
// most 300 dpi. Runs on any thread.
TransportResult renderPdfToPrinter(QPrinter& printer, const QByteArray& pdf);

// The preview's print action: the system print dialog, then the pages in the chosen layout.
// `finished` (when given) hears whether the dialog was accepted, after the pages went out.
void printPdfWithDialog(QWidget* parent, const QByteArray& pdf, const QString& documentName,
                        const QPageLayout& layout, std::function<void(bool accepted)> finished = {});

}  // namespace kemora::printing
