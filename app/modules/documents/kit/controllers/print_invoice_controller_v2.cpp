/*
 * Turns a sale, an order or ready-made report bytes into print jobs and hands them to the printers
 * saved in the session. A print builds ESC/POS bytes and a PDF as the two switches allow, connects
 * the printers the job needs, then dispatches; dispatch plans each printer and starts one
 * servePrinter task for it. Connect results travel between the steps as a map keyed by endpoint,
 * so a printer is not tried twice. The controller may be destroyed during a wait, so methods that
 * go on using it hold a QPointer to themselves and stop when it is null.
 */
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"

#include "app/platform/escpos/escpos_generator.h"
#include "app/platform/escpos/escpos_profile.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/printing/ui/system_print_service.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/default_templates.h"
#include "app/session/template_session.h"
#include "app/session/ui/userstate_controller.h"
#include "app/templates/default_helper.h"
#include "app/templates/invoice_pos_helper.h"

#include <QDebug>
#include <QPointer>
#include <vector>

namespace kemora {

using printing::PrinterEndpoint;
using printing::PrintJobRoles;
using printing::ServeKind;
using printing::ServePlan;
using printing::ThermalPrinterManager;
using printing::TransportResult;

namespace {

// One function object for the whole process, created empty at first use. It is returned by
// reference so that setLabelSheetPrinter can assign to it and servePrinter can test whether it is
// set.
PrintInvoiceControllerV2::LabelSheetPrinter& installedLabelSheetPrinter() {
    static PrintInvoiceControllerV2::LabelSheetPrinter printer;
    return printer;
}

QString noDocumentIdMessage() {
    return QStringLiteral("Something is wrong ERR:NINVFND");
}
QString printingFailedMessage() {
    return QStringLiteral("Error Printing, Contact Support");
}

// The ten zero bytes that stand for "no PDF": never sent, since a PDF print needs the PDF switch.
QByteArray noPdfPlaceholder() {
    return QByteArray(10, '\0');
}

// One printer's serve, started for every printer at once so that a slow one holds up no other.
QCoro::Task<PrinterOutcome> servePrinter(PrinterOutcome outcome, PrinterModel printer, QByteArray escposBytes,
                                         QByteArray pdfBytes, QString jobName,
                                         std::optional<TransportResult> connected) {
    // All parameters are taken by value: the coroutine can suspend while dispatch's loop moves on,
    // and a reference to a loop variable would then dangle.
    ThermalPrinterManager& manager = ThermalPrinterManager::instance();
    const QString name = printer.name.value_or(QString());
    switch (outcome.plan.kind) {
        case ServeKind::nothing:
            break;
        case ServeKind::escpos: {
            const std::optional<PrinterEndpoint> endpoint = printing::endpointOf(
                printer, manager.networkPort(printer.address.value_or(QString()), printing::savedNetworkPort(printer)));
            // A printer whose data gives no endpoint ends here without a toast; its outcome keeps
            // the values dispatch filled in.
            if (!endpoint) break;
            if (escposBytes.isEmpty()) {  // nothing to print for this printer (a PDF-only job)
                outcome.error = QStringLiteral("No receipt bytes");
                break;
            }
            // Three cases follow. A good earlier result goes on to the send, a failed one is final
            // and its error is reported without waiting for a second time-out, and with no earlier
            // result the connect is made here.
            TransportResult result = connected ? *connected : TransportResult::failure(QString());
            if (!result.ok && !connected) result = co_await manager.connect(*endpoint);
            // An earlier success may be stale, as the connection can drop between connectPrinters
            // and this point, so it is checked and opened once more before the send.
            if (result.ok && !manager.isConnected(*endpoint)) result = co_await manager.connect(*endpoint);
            if (result.ok) result = co_await manager.send(*endpoint, escposBytes);
            outcome.delivered = result.ok;
            outcome.sentUnconfirmed = result.sentUnconfirmed;
            outcome.error = result.error;
            // Tested before the plain failure: bytes that went out unconfirmed may already be on
            // paper, and a "not reachable" toast would invite a second print of the same receipt.
            if (result.sentUnconfirmed)
                snackbarV2(AlertType::warning, PrintInvoiceControllerV2::sentUnconfirmedMessage(outcome.label));
            else if (!result.ok)
                snackbarV2(AlertType::warning, PrintInvoiceControllerV2::notReachableMessage(outcome.label));
            break;
        }
        case ServeKind::pdfDirect: {
            // The system print service finds the printer by its name, so no endpoint is needed and
            // `connected` plays no part here.
            const TransportResult result =
                co_await printing::SystemPrintService::current()->printPdf(name, pdfBytes, jobName);
            outcome.delivered = result.ok;
            outcome.error = result.error;
            if (!result.ok)
                snackbarV2(AlertType::warning, PrintInvoiceControllerV2::notReachableMessage(outcome.label));
            break;
        }
        case ServeKind::labels: {
            // The printer function is installed from outside through setLabelSheetPrinter, and
            // calling an empty std::function would throw, so its absence becomes an error in the
            // outcome and a toast.
            if (!installedLabelSheetPrinter()) {
                outcome.error = QStringLiteral("No label sheet open");
                snackbarV2(AlertType::warning, QStringLiteral("No label sheet to print on ") + outcome.label);
                break;
            }
            const TransportResult result = co_await installedLabelSheetPrinter()(name);
            outcome.delivered = result.ok;
            outcome.error = result.error;
            if (!result.ok)
                snackbarV2(AlertType::warning, PrintInvoiceControllerV2::notReachableMessage(outcome.label));
            break;
        }
    }
    co_return outcome;
}

// The name shown in toasts and outcomes. A printer saved without a name shows its address, and one
// with neither gives an empty label.
QString dispatchPrinterLabel(const PrinterModel& p) {
    const QString name = p.name.value_or(QString());
    return name.isEmpty() ? p.address.value_or(QString()) : name;
}

}  // namespace

// Counts outcomes, not saved printers: with three printers, one of them not concerned by the job
// and one failing, the result is 1.
int DispatchReport::deliveredCount() const {
    int n = 0;
    for (const PrinterOutcome& o : outcomes) n += o.delivered ? 1 : 0;
    return n;
}

PrintInvoiceControllerV2::PrintInvoiceControllerV2(QObject* parent) : Controller(parent) {}

void PrintInvoiceControllerV2::onInit() {
    Controller::onInit();
    qInfo().noquote() << "POS Print Manager Initialised For Kemora";
}

QString PrintInvoiceControllerV2::notReachableMessage(const QString& label) {
    return QStringLiteral("Printer %1 not reachable").arg(label);
}

QString PrintInvoiceControllerV2::sentUnconfirmedMessage(const QString& label) {
    return QStringLiteral("Printer %1: sent, not confirmed. Check the printout before printing again").arg(label);
}

// Replaces the function installed before. An empty one uninstalls it, after which label jobs
// report that no label sheet is open.
void PrintInvoiceControllerV2::setLabelSheetPrinter(LabelSheetPrinter printer) {
    installedLabelSheetPrinter() = std::move(printer);
}

// Looked up on each call and not stored, so no pointer to an ended session is kept. Callers test
// the result for null.
UserstateController* PrintInvoiceControllerV2::session() const {
    return Registry::instance().find<UserstateController>();
}

// Returned by value, so a caller can hold its list across a wait while the session's own list
// changes. No session gives an empty list.
QList<PrinterModel> PrintInvoiceControllerV2::printerList() const {
    UserstateController* s = session();
    return s ? s->printers.value() : QList<PrinterModel>{};
}

// Three absences read as off: no session, settings without a printer part, and a flag that was
// never set. pdfSwitch follows the same rule for the other flag.
bool PrintInvoiceControllerV2::posSwitch() const {
    UserstateController* s = session();
    if (!s) return false;
    const SettingsModel& settings = s->settingsModel.value();
    return settings.printer && settings.printer->isPosPrinterActive.value_or(false);
}

bool PrintInvoiceControllerV2::pdfSwitch() const {
    UserstateController* s = session();
    if (!s) return false;
    const SettingsModel& settings = s->settingsModel.value();
    return settings.printer && settings.printer->isPdfPrinterActive.value_or(false);
}

// The title follows the business name after one space: "Corner Shop" and "KOT 12" give "Corner
// Shop KOT 12". A missing or empty business name is replaced by the program's name, so the job
// name never starts blank.
QString PrintInvoiceControllerV2::jobName(const QString& title) const {
    UserstateController* s = session();
    QString business = s ? s->business.value().name.value_or(QString()) : QString();
    if (business.isEmpty()) business = QStringLiteral("Kemora");
    return business + QLatin1Char(' ') + title;
}

// With `roles`, connects the printers that this job would send ESC/POS bytes to; without, every
// saved printer that has an endpoint, whatever the switches say. A key absent from the result
// means that no connect was tried, which dispatch treats differently from a failed one.
QCoro::Task<PrintInvoiceControllerV2::ConnectResults> PrintInvoiceControllerV2::connectPrinters(
    std::optional<PrintJobRoles> roles) {
    ThermalPrinterManager& manager = ThermalPrinterManager::instance();
    const bool pos = posSwitch();
    const bool pdf = pdfSwitch();
    // Every printer's connect starts at once (tasks run eagerly), so each answers within one time-out.
    std::vector<std::pair<QString, QCoro::Task<TransportResult>>> pending;
    QHash<QString, bool> started;
    for (const PrinterModel& p : printerList()) {
        // Only the bytes go over the connection: a printer the job gives no bytes is not connected.
        if (roles && printing::planFor(p, *roles, pos, pdf).kind != ServeKind::escpos) continue;
        const std::optional<PrinterEndpoint> endpoint =
            printing::endpointOf(p, manager.networkPort(p.address.value_or(QString()), printing::savedNetworkPort(p)));
        // Two saved printers can share one endpoint, for example a receipt entry and a KOT entry
        // for the same device. The second is skipped, and both later read the one result under the
        // shared key.
        if (!endpoint || started.contains(endpoint->key())) continue;
        started.insert(endpoint->key(), true);
        pending.emplace_back(endpoint->key(), manager.connect(*endpoint));
    }
    ConnectResults results;
    // The tasks are awaited in turn but already overlap: connects taking 1, 3 and 2 seconds are
    // all collected after about 3, not 6.
    for (auto& [key, task] : pending) results.insert(key, co_await std::move(task));
    co_return results;
}

QCoro::Task<> PrintInvoiceControllerV2::connectPosPrinter() {
    QPointer<PrintInvoiceControllerV2> self(this);
    // Taken before the wait. connectPrinters reads the list before it first suspends, so both work
    // on the same printers even if the settings change meanwhile.
    const QList<PrinterModel> printers = printerList();
    const ConnectResults results = co_await connectPrinters();
    if (!self) co_return;
    ThermalPrinterManager& manager = ThermalPrinterManager::instance();
    QHash<QString, bool> warned;
    for (const PrinterModel& p : printers) {
        const std::optional<PrinterEndpoint> endpoint =
            printing::endpointOf(p, manager.networkPort(p.address.value_or(QString()), printing::savedNetworkPort(p)));
        if (!endpoint || warned.contains(endpoint->key())) continue;
        const TransportResult r = results.value(endpoint->key());
        if (r.ok) continue;
        // Marked on failure, so a device saved twice gives a single toast, under the label of the
        // first entry.
        warned.insert(endpoint->key(), true);
        snackbarV2(AlertType::warning, notReachableMessage(dispatchPrinterLabel(p)));
    }
}

// Ignores the switches and roles, so a connection opened before a switch was turned off is closed
// too. It goes by the current list: a printer removed from the settings is not reached here.
void PrintInvoiceControllerV2::disconnectPosPrinter() {
    ThermalPrinterManager& manager = ThermalPrinterManager::instance();
    for (const PrinterModel& p : printerList()) {
        const std::optional<PrinterEndpoint> endpoint =
            printing::endpointOf(p, manager.networkPort(p.address.value_or(QString()), printing::savedNetworkPort(p)));
        if (endpoint) manager.disconnect(*endpoint);
    }
}

QCoro::Task<DispatchReport> PrintInvoiceControllerV2::sendBytesToPrint(QByteArray escposBytes, QByteArray pdfBytes,
                                                                       QString title, bool isBarcode, bool isInvoice,
                                                                       bool isKot, bool isReport,
                                                                       bool isForCashDrawer) {
    // Named initialisers keep the five flags from being swapped, as they are all plain bools in
    // the call.
    PrintJobRoles roles{
        .barcode = isBarcode, .invoice = isInvoice, .kot = isKot, .report = isReport, .cashDrawer = isForCashDrawer};
    // The null pointer says that nothing was connected beforehand, so each servePrinter opens its
    // own connection.
    co_return co_await dispatch(std::move(escposBytes), std::move(pdfBytes), std::move(title), roles, nullptr);
}

QCoro::Task<DispatchReport> PrintInvoiceControllerV2::dispatch(QByteArray escposBytes, QByteArray pdfBytes,
                                                               QString title, PrintJobRoles roles,
                                                               const ConnectResults* connected, bool escposOnly) {
    // Everything needed from the controller is read before the first wait, and nothing after it
    // touches a member, so this coroutine needs no QPointer to itself.
    const bool pos = posSwitch();
    const bool pdf = pdfSwitch();
    const QString name = jobName(title);
    ThermalPrinterManager& manager = ThermalPrinterManager::instance();
    const QList<PrinterModel> printers = printerList();
    std::vector<QCoro::Task<PrinterOutcome>> pending;
    for (int i = 0; i < printers.size(); ++i) {
        const PrinterModel& p = printers[i];
        PrinterOutcome outcome;
        // The position in the full printer list, not in the report. If the second of three
        // printers is not concerned, the outcomes carry 0 and 2.
        outcome.index = i;
        outcome.label = dispatchPrinterLabel(p);
        outcome.plan = printing::planFor(p, roles, pos, pdf);
        if (outcome.plan.kind == ServeKind::nothing) continue;
        // Set when there is no usable PDF. PDF and label printers are then left out, which keeps
        // the placeholder bytes from reaching a printer.
        if (escposOnly && outcome.plan.kind != ServeKind::escpos) continue;
        // Stays empty when no connect was tried for this endpoint, and servePrinter then connects
        // itself. A recorded failure is passed on as it is, so the user does not wait out the same
        // time-out twice.
        std::optional<TransportResult> connectResult;
        if (connected) {
            const std::optional<PrinterEndpoint> endpoint = printing::endpointOf(
                p, manager.networkPort(p.address.value_or(QString()), printing::savedNetworkPort(p)));
            if (endpoint && connected->contains(endpoint->key())) connectResult = connected->value(endpoint->key());
        }
        // The task starts running here, up to its first wait; the loop at the end only collects
        // results.
        pending.push_back(servePrinter(outcome, p, escposBytes, pdfBytes, name, connectResult));
    }
    // A drawer job stays quiet, since a shop without a drawer printer has not asked for anything
    // on paper.
    if (pending.empty() && !roles.cashDrawer) snackbarV2(AlertType::warning, nothingPrintedMessage(pos, pdf));
    DispatchReport report;
    // Awaiting in list order keeps the report in printer order, whichever printer finishes first.
    for (auto& task : pending) report.outcomes.append(co_await std::move(task));
    co_return report;
}

// Tells a switched-off setup from an unsuitable one: with one switch on and no printer planned for
// the job, the second message is given.
QString PrintInvoiceControllerV2::nothingPrintedMessage(bool posSwitchOn, bool pdfSwitchOn) {
    if (!posSwitchOn && !pdfSwitchOn)
        return QStringLiteral(
            "Nothing was printed: \"Printer V1\" and \"Printer V2\" are both off in the printer settings");
    return QStringLiteral("Nothing was printed: no printer is set up for this print");
}

// Shows no toast itself: errors come back in the DocumentBytes and each caller words them.
// `design` and `printType` matter to the PDF alone, as the receipt always uses the "InvoicePOS"
// default.
QCoro::Task<DocumentBytes> PrintInvoiceControllerV2::getInvoiceTemplate(QString design, bool isPdf, SaleModel sale,
                                                                        QString printType) {
    UserstateController* s = session();
    if (!s) co_return DocumentBytes{{}, QStringLiteral("No session")};
    if (isPdf) {
        // An empty `design` means the session's default template. An id that is not in the list is
        // an error, with no falling back to the default.
        const QString id = design.isEmpty() ? s->defaultInvoiceTemplateId.value() : design;
        std::optional<TemplateModel> chosen;
        for (const TemplateModel& t : s->invoiceTemplateList.value())
            if (t.id && *t.id == id) {
                chosen = t;
                break;
            }
        if (!chosen) co_return DocumentBytes{{}, QStringLiteral("Invoice template not found")};
        const templates::first_generation::TemplateData data(sale);
        const templates::first_generation::TemplateResources resources = templateResourcesOf(*s);
        // `chosen`, `data` and `resources` live in this coroutine's frame, so they outlast the
        // wait, and the session pointer is not used after it.
        const templates::first_generation::DocumentResult result =
            co_await templates::first_generation::getTemplate(*chosen, data, resources, printType);
        co_return DocumentBytes{result.bytes, result.error};
    }
    const std::optional<TemplateModel> receipt = getDefaultTemplateHelper(*s, QStringLiteral("InvoicePOS"));
    templates::pos_receipt::ReceiptContext context{
        templateSessionOf(*s), s->settingsModel.value().logoPath.value_or(QString()), {}};
    // The template is passed as a pointer into the local `receipt`, or as null when the session
    // has none.
    const escpos::EscPosResult result = templates::invoice_pos_helper::getDefaultPosTemplateBytes(
        receipt ? &*receipt : nullptr, templates::pos_receipt::kInvoicePos,
        templates::template_values::TemplateDocument(&sale), context);
    co_return DocumentBytes{result.bytes, result.error};
}

// `callback` runs when every document that was switched on could be built. It does not say that a
// printer took them: delivery is read from the report, which may hold failures even though the
// callback ran.
QCoro::Task<DispatchReport> PrintInvoiceControllerV2::printInvoice(SaleModel sale, Callback callback, QString design,
                                                                   QString printType) {
    if (!sale.id || sale.id->isEmpty()) {
        snackbarV2(AlertType::error, noDocumentIdMessage());
        co_return DispatchReport{};
    }
    QPointer<PrintInvoiceControllerV2> self(this);
    const bool pos = posSwitch();
    const bool pdf = pdfSwitch();
    // The two outputs are built apart: a receipt that cannot be built does not stop the PDF, nor the reverse.
    bool failed = false;
    QByteArray escposBytes;
    if (pos) {
        const DocumentBytes receipt = co_await getInvoiceTemplate({}, false, sale, printType);
        if (!self) co_return DispatchReport{};
        if (!receipt.ok()) {
            failed = true;
            snackbarV2(AlertType::warning, receipt.error);
        }
        escposBytes = receipt.bytes;
    }
    QByteArray pdfBytes = noPdfPlaceholder();
    bool pdfFailed = false;
    if (pdf) {
        const DocumentBytes document = co_await getInvoiceTemplate(design, true, sale, printType);
        if (!self) co_return DispatchReport{};
        if (!document.ok()) {
            // Suppose the receipt was built and the PDF was not: `pdfFailed` limits dispatch to
            // ESC/POS printers, which still print, while `failed` holds back the callback.
            failed = pdfFailed = true;
            snackbarV2(AlertType::error, printingFailedMessage());
        } else {
            pdfBytes = document.bytes;
        }
    }
    // The roles must equal those given to dispatch below, since both calls plan from them; with
    // other roles the results would not match the printers being served.
    const ConnectResults connected = co_await connectPrinters(PrintJobRoles{.invoice = true});
    if (!self) co_return DispatchReport{};
    const QString title = sale.invoiceNo.value_or(QString());
    DispatchReport report =
        co_await dispatch(escposBytes, pdfBytes, title, PrintJobRoles{.invoice = true}, &connected, pdfFailed);
    if (!failed && callback) callback();
    co_return report;
}

QCoro::Task<> PrintInvoiceControllerV2::previewInvoice(SaleModel sale, Callback callback) {
    if (!sale.id || sale.id->isEmpty()) {
        snackbarV2(AlertType::error, noDocumentIdMessage());
        co_return;
    }
    QPointer<PrintInvoiceControllerV2> self(this);
    // The empty design picks the session's default template. The printer switches are not
    // consulted, so a preview works with both off.
    const DocumentBytes document = co_await getInvoiceTemplate({}, true, sale);
    if (!self) co_return;
    if (!document.ok()) {
        snackbarV2(AlertType::error, document.error);
        co_return;
    }
    const QString name = sale.invoiceNo.value_or(QString());
    const QByteArray bytes = document.bytes;
    // The hook must be filled in before the first preview. Debug builds stop here without it;
    // release builds skip the preview and still run the callback.
    Q_ASSERT(openPreview);
    if (openPreview) openPreview(bytes, name);
    if (callback) callback();
}

// The id is tested here because printKotHandler takes a KOT as it comes and makes no such test.
QCoro::Task<DispatchReport> PrintInvoiceControllerV2::printKotFromOrder(OrderModel order) {
    if (!order.id || order.id->isEmpty()) {
        snackbarV2(AlertType::error, noDocumentIdMessage());
        co_return DispatchReport{};
    }
    co_return co_await printKotHandler(order_model::kotFromOrder(order));
}

QCoro::Task<DocumentBytes> PrintInvoiceControllerV2::getKotTemplate(bool isPdf, KotModel kot) {
    UserstateController* s = session();
    if (!s) co_return DocumentBytes{{}, QStringLiteral("No session")};
    if (isPdf) {
        const QString kind = QStringLiteral("KOT");
        const DefaultTemplateSources sources = defaultTemplateSourcesOf(*s);
        const templates::first_generation::TemplateData data(kot);
        const templates::first_generation::TemplateResources resources = templateResourcesOf(*s);
        // Unlike an invoice, a KOT has no chosen design: its PDF template is found by kind among
        // the session's default sources.
        const templates::first_generation::DocumentResult result =
            co_await templates::first_generation::getDefaultTemplateDocument(kind, sources, data, resources);
        co_return DocumentBytes{result.bytes, result.error};
    }
    const std::optional<TemplateModel> receipt = getDefaultTemplateHelper(*s, QStringLiteral("KotPOS"));
    if (receipt)
        snackbarV2(AlertType::success, QStringLiteral("INITED POS KOT TEMPLATE, ") + receipt->id.value_or(QString()));
    templates::pos_receipt::ReceiptContext context{
        templateSessionOf(*s), s->settingsModel.value().logoPath.value_or(QString()), {}};
    const escpos::EscPosResult result = templates::invoice_pos_helper::getDefaultPosTemplateBytes(
        receipt ? &*receipt : nullptr, templates::pos_receipt::kKotPos,
        templates::template_values::TemplateDocument(&kot), context);
    co_return DocumentBytes{result.bytes, result.error};
}

// Runs in the same order as printInvoice: build, connect, dispatch. There is no callback to hold
// back, so a failed receipt needs only its toast, while a failed PDF still narrows dispatch to
// ESC/POS printers.
QCoro::Task<DispatchReport> PrintInvoiceControllerV2::printKotHandler(KotModel kot) {
    QPointer<PrintInvoiceControllerV2> self(this);
    const bool pos = posSwitch();
    const bool pdf = pdfSwitch();
    QByteArray escposBytes;
    if (pos) {
        const DocumentBytes receipt = co_await getKotTemplate(false, kot);
        if (!self) co_return DispatchReport{};
        if (!receipt.ok()) snackbarV2(AlertType::warning, receipt.error);
        escposBytes = receipt.bytes;
    }
    QByteArray pdfBytes = noPdfPlaceholder();
    bool pdfFailed = false;
    if (pdf) {
        const DocumentBytes document = co_await getKotTemplate(true, kot);
        if (!self) co_return DispatchReport{};
        if (!document.ok()) {
            pdfFailed = true;
            snackbarV2(AlertType::warning, document.error);
        } else {
            pdfBytes = document.bytes;
        }
    }
    const ConnectResults connected = co_await connectPrinters(PrintJobRoles{.kot = true});
    if (!self) co_return DispatchReport{};
    // KOT number 15 gives "KOT 15", and jobName then puts the business name in front.
    const QString title = QStringLiteral("KOT ") + kot.kotNo.value_or(QString());
    co_return co_await dispatch(escposBytes, pdfBytes, title, PrintJobRoles{.kot = true}, &connected, pdfFailed);
}

// The drawer is opened by a pulse sent through a receipt printer, so the job carries the invoice
// role beside the drawer role, in the connect and in the dispatch alike.
QCoro::Task<bool> PrintInvoiceControllerV2::openCashDrawer() {
    QPointer<PrintInvoiceControllerV2> self(this);
    const ConnectResults connected = co_await connectPrinters(PrintJobRoles{.invoice = true, .cashDrawer = true});
    if (!self) co_return false;
    // Without the profile no pulse can be generated. The answer is then false with no toast, so
    // the caller decides what to show.
    std::optional<escpos::CapabilityProfile> profile = escpos::CapabilityProfile::load(QStringLiteral("default"));
    if (!profile) co_return false;
    escpos::EscPosGenerator generator(escpos::PaperSize::mm80, *profile, escpos::EscPosDialect::firstGeneration);
    const QByteArray pulse = generator.drawer();
    const DispatchReport report =
        co_await dispatch(pulse, {}, {}, PrintJobRoles{.invoice = true, .cashDrawer = true}, &connected, true);
    // One printer taking the pulse is enough: with two printers and one unreachable the count is 1
    // and the answer true.
    co_return report.deliveredCount() > 0;
}

// The caller has built both outputs, so there is no build failure to track. Empty `escposBytes`
// leaves ESC/POS printers with a "No receipt bytes" outcome, and the callback runs whatever the
// printers answered.
QCoro::Task<DispatchReport> PrintInvoiceControllerV2::printReports(QByteArray escposBytes, QByteArray pdfBytes,
                                                                   Callback callback) {
    QPointer<PrintInvoiceControllerV2> self(this);
    const ConnectResults connected = co_await connectPrinters(PrintJobRoles{.report = true});
    if (!self) co_return DispatchReport{};
    const QString title = QStringLiteral("Reports");
    DispatchReport report = co_await dispatch(escposBytes, pdfBytes, title, PrintJobRoles{.report = true}, &connected);
    if (callback) callback();
    co_return report;
}

// A sample must exist before a design can be printed. Only a PDF is passed on, so an ESC/POS
// printer planned for invoices gets an outcome with an error and no toast.
QCoro::Task<DispatchReport> PrintInvoiceControllerV2::printForInvoiceDesignStudio(bool hasSample, QByteArray pdfBytes) {
    if (!hasSample) {
        snackbarV2(AlertType::error, noDocumentIdMessage());
        co_return DispatchReport{};
    }
    QPointer<PrintInvoiceControllerV2> self(this);
    const ConnectResults connected = co_await connectPrinters(PrintJobRoles{.invoice = true});
    if (!self) co_return DispatchReport{};
    const QString title = QStringLiteral("0");
    co_return co_await dispatch({}, pdfBytes, title, PrintJobRoles{.invoice = true}, &connected);
}

QCoro::Task<DispatchReport> PrintInvoiceControllerV2::printForPosDesignStudio(QByteArray escposBytes) {
    QPointer<PrintInvoiceControllerV2> self(this);
    const ConnectResults connected = co_await connectPrinters(PrintJobRoles{.invoice = true});
    if (!self) co_return DispatchReport{};
    // There is no PDF for this print, so the last argument limits it to ESC/POS printers; without
    // it a PDF printer set up for invoices would be handed empty bytes.
    co_return co_await dispatch(escposBytes, {}, {}, PrintJobRoles{.invoice = true}, &connected, true);
}

}  // namespace kemora
