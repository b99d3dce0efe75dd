// PDF documents on the system's printers: the dispatch's direct prints (A4 with 2 cm margins, job name
// given by the caller) and the preview's print action. The service is replaceable so tests record jobs.
#pragma once

#include "app/platform/printing/thermal_transport.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace kemora::printing {

// A4, portrait, 2 cm on every side.
QPageLayout directPrintLayout();

class SystemPrintService {
public:
    virtual ~SystemPrintService() = default;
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
void printPdfWithDialog(QWidget* parent, const QByteArray& pdf, const QString& documentName,
                        const QPageLayout& layout);

}  // namespace kemora::printing
