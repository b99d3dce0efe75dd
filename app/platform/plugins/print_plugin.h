// The system's printers (Qt PrintSupport, which brings the print system's libraries): a plugin beside
// the program (kemora_print), loaded the first time the printers are listed, a print dialog opens or a
// document goes to a system printer. Without it, nothing is printed on the system's printers.
#pragma once

#include "app/platform/plugins/pdf_pages_plugin.h"

#include <QList>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <QtPlugin>
#include <memory>

class QWidget;

namespace kemora::plugins {

struct SystemPrinterInfo {
    QString name;         // what a printer is opened by
    QString description;  // the system's text for people; may be empty
};

// The printer the print dialog was left on, set as the user chose; no printer when it was cancelled.
struct ChosenPrinter {
    std::unique_ptr<QPagedPaintDevice> printer;
    QString name;
};

class PrintPlugin {
public:
    virtual ~PrintPlugin() = default;
    // The system's printers, in the system's order.
    virtual QList<SystemPrinterInfo> printers() = 0;
    // Empty when the system has none.
    virtual QString defaultPrinter() = 0;
    // The system printer `name` at high resolution; nullptr when the system has none of that name.
    // Any thread.
    virtual std::unique_ptr<QPagedPaintDevice> openPrinter(const QString& name) = 0;
    // Draws each page of `document` into the page area of `printer` (one made here, or a QPrinter),
    // kept in proportion and rendered at most at `maxDpi`; the job is named `jobName`. An empty text
    // once the pages went out, else the reason. Any thread (the document's).
    virtual QString printPages(QPagedPaintDevice& printer, PdfPages& document, const QString& jobName,
                               double maxDpi) = 0;
    // The system print dialog, modal on `parent`, for a high-resolution printer named `documentName`
    // in `layout`. Returns when the dialog closed.
    virtual ChosenPrinter runDialog(QWidget* parent, const QString& documentName, const QPageLayout& layout) = 0;
};

// The plugin, loaded on the first call; nullptr where the installation has none.
PrintPlugin* print();

}  // namespace kemora::plugins

#define KEMORA_PRINT_PLUGIN_IID "com.kemora.PrintPlugin/1"
Q_DECLARE_INTERFACE(kemora::plugins::PrintPlugin, KEMORA_PRINT_PLUGIN_IID)
