// The system's printers through Qt PrintSupport. A plugin of its own so that PrintSupport (and the print
// system's libraries it binds at load) is mapped only when printing first needs it, never at start-up.
#include "app/platform/plugins/print_plugin.h"

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace kemora::plugins {

class QtPrintPlugin final : public QObject, public PrintPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KEMORA_PRINT_PLUGIN_IID)
    Q_INTERFACES(kemora::plugins::PrintPlugin)
public:
    QList<SystemPrinterInfo> printers() override {
        QList<SystemPrinterInfo> out;
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
            out.append({.name = info.printerName(), .description = info.description()});
        return out;
    }

    QString defaultPrinter() override { return QPrinterInfo::defaultPrinterName(); }

    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString& name) override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) return nullptr;
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }

    QString printPages(QPagedPaintDevice& device, PdfPages& document, const QString& jobName, double maxDpi) override {
        if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setDocName(jobName);
        QPainter painter;
        if (!painter.begin(&device)) return QStringLiteral("The printer did not start the job");
        const double deviceDpi = device.logicalDpiX();
        // The painter's origin is the page area's corner.
        const QRectF area = QRectF(device.pageLayout().paintRectPixels(qRound(deviceDpi)))
                                .translated(-device.pageLayout().paintRectPixels(qRound(deviceDpi)).topLeft());
        const double renderDpi = std::min(maxDpi, deviceDpi);
        for (int i = 0; i < document.pageCount(); ++i) {
            if (i > 0) device.newPage();
            const QSizeF points = document.pagePointSize(i);
            if (points.isEmpty()) continue;
            const double fit = std::min(area.width() / points.width(), area.height() / points.height());
            const QSizeF target(points.width() * fit, points.height() * fit);
            const QSize pixels = (target * (renderDpi / deviceDpi)).toSize().expandedTo(QSize(1, 1));
            painter.drawImage(QRectF(area.topLeft(), target), document.render(i, pixels));
        }
        painter.end();
        return QString();
    }

    ChosenPrinter runDialog(QWidget* parent, const QString& documentName, const QPageLayout& layout) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(documentName);
        if (layout.isValid()) printer->setPageLayout(layout);
        // On the heap: a parent closed while the dialog runs takes the dialog with it.
        QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), parent);
        const int result = dialog->exec();
        delete dialog.data();
        if (result != QDialog::Accepted) return {};
        const QString name = printer->printerName();
        return {.printer = std::move(printer), .name = name};
    }
};

}  // namespace kemora::plugins

#include "print_plugin.moc"
