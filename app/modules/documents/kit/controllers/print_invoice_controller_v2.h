// The one printer dispatch of the program: every invoice, kitchen ticket, drawer pulse, label sheet,
// report and designer test print leaves through here, to each configured printer by the first of its
// roles that the job carries. ESC/POS bytes go over the printer's own thermal connection, PDFs to the
// system printer of its name. Every printer answers on its own: an unreachable one gives one warning
// and the others are still served.
#pragma once

#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/print_dispatch.h"
#include "app/platform/controller.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <functional>
#include <optional>

namespace kemora {

class UserstateController;

// What one printer got from one job.
struct PrinterOutcome {
    int index = -1;  // in the session's printer list
    QString label;   // the printer's name, else its address
    printing::ServePlan plan;
    bool delivered = false;
    bool sentUnconfirmed = false;  // every byte taken, no end-of-job answer: it may have printed
    QString error;
};

struct DispatchReport {
    QList<PrinterOutcome> outcomes;  // the printers that had something to do, in list order
    int deliveredCount() const;
};

// The bytes of one document: a PDF or an ESC/POS stream; a failure has an error and no bytes.
struct DocumentBytes {
    QByteArray bytes;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

class PrintInvoiceControllerV2 : public Controller {
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    explicit PrintInvoiceControllerV2(QObject* parent = nullptr);

    void onInit() override;

    // Connects every printer of the list at once; each unreachable one gives one warning.
    QCoro::Task<> connectPosPrinter();
    // Closes every printer's own connection.
    void disconnectPosPrinter();

    // One job to every printer by its role (see printing::planFor). Waits until each printer answered
    // (every wait has a time-out); the report says who got what.
    QCoro::Task<DispatchReport> sendBytesToPrint(QByteArray escposBytes, QByteArray pdfBytes, QString title,
                                                 bool isBarcode, bool isInvoice, bool isKot, bool isReport,
                                                 bool isForCashDrawer = false);

    // A sale on every invoice printer: the PDF from `design` (empty: the default invoice template) and
    // the receipt from the default receipt template, each built and sent without waiting for the other
    // to succeed. The callback runs when both were built and dispatched.
    QCoro::Task<DispatchReport> printInvoice(SaleModel sale, Callback callback = {}, QString design = {},
                                             QString printType = {});
    // The sale's PDF (default invoice template) in the preview page.
    QCoro::Task<> previewInvoice(SaleModel sale, Callback callback = {});
    // The PDF (`isPdf`) of `design` (empty: the default) or the receipt bytes of the default receipt template.
    QCoro::Task<DocumentBytes> getInvoiceTemplate(QString design, bool isPdf, SaleModel sale, QString printType = {});

    QCoro::Task<DispatchReport> printKotFromOrder(OrderModel order);
    QCoro::Task<DispatchReport> printKotHandler(KotModel kot);
    QCoro::Task<DocumentBytes> getKotTemplate(bool isPdf, KotModel kot);
    // The drawer pulse to the invoice printers; true when at least one printer took it.
    QCoro::Task<bool> openCashDrawer();
    QCoro::Task<DispatchReport> printReports(QByteArray escposBytes, QByteArray pdfBytes, Callback callback = {});
    // `hasSample` false: the designer has no sample document to print.
    QCoro::Task<DispatchReport> printForInvoiceDesignStudio(bool hasSample, QByteArray pdfBytes);
    QCoro::Task<DispatchReport> printForPosDesignStudio(QByteArray escposBytes);

    // The open label sheet printed on a system printer (set by the label-printing screen while it is
    // open); without one a barcode printer of PDF kind is told there is nothing to print.
    using LabelSheetPrinter = std::function<QCoro::Task<printing::TransportResult>(QString printerName)>;
    static void setLabelSheetPrinter(LabelSheetPrinter printer);
    // Opens a PDF in the preview page (bytes, title); set by newPrintInvoiceController, so that the
    // controller includes no view.
    std::function<void(const QByteArray& bytes, const QString& title)> openPreview;

    // "Printer ‹name› not reachable".
    static QString notReachableMessage(const QString& label);
    // Why a print reached no printer: both switches off, or no printer set up for its kind.
    static QString nothingPrintedMessage(bool posSwitchOn, bool pdfSwitchOn);
    // "Printer ‹name›: sent, not confirmed. …": the printer took every byte and never confirmed.
    static QString sentUnconfirmedMessage(const QString& label);

private:
    UserstateController* session() const;
    QList<PrinterModel> printerList() const;
    bool posSwitch() const;
    bool pdfSwitch() const;
    QString jobName(const QString& title) const;
    using ConnectResults = QHash<QString, printing::TransportResult>;
    // Connects the printers a job of `roles` sends bytes to (every printer when null): a print that
    // sends nothing to a printer holds no connection to it.
    QCoro::Task<ConnectResults> connectPrinters(std::optional<printing::PrintJobRoles> roles = std::nullopt);
    QCoro::Task<DispatchReport> dispatch(QByteArray escposBytes, QByteArray pdfBytes, QString title,
                                         printing::PrintJobRoles roles, const ConnectResults* connected,
                                         bool escposOnly = false);
};

namespace documents_kit {

// Every dispatch is made here, so that each one's preview opens the PDF preview page. Defined beside
// the kit's print dialogs: the preview is a page, which a controller may not include.
PrintInvoiceControllerV2* newPrintInvoiceController(QObject* parent = nullptr);
// The same, as the registry's builder.
inline Controller* buildPrintInvoiceController() {
    return newPrintInvoiceController();
}

}  // namespace documents_kit

}  // namespace kemora
