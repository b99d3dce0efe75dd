/*
 * Manages the two printer switches of the settings document and the session's list of printers.
 * List edits (add, remove, role, method, bill type) change only the session's copy, and
 * savePrinterHandler writes the whole list to the preferences and then reloads the user state.
 * setPrinter feeds the same list with a USB printer the user picks from those discovered.
 * Connecting and disconnecting are passed on to the print dispatch, if one is registered.
 */
#include "app/modules/administration/settings/controllers/printer_settings_controller.h"

#include "app/helpers/shared_pref.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"

#include <QPointer>
#include <algorithm>

namespace kemora {

bool PrinterSettingsController::isPosPrinterActive() const {
    const SettingsModel d = documentOfSession();
    return d.printer && d.printer->isPosPrinterActive.value_or(false);
}
bool PrinterSettingsController::isPdfPrinterActive() const {
    const SettingsModel d = documentOfSession();
    return d.printer && d.printer->isPdfPrinterActive.value_or(false);
}

void PrinterSettingsController::printerHandler(const QString& kind, bool value) {
    // Any kind other than "v1" acts on the PDF switch and is reported as V2. With "v1" and true
    // the toast reads "Printer V1 is now Active".
    const bool v1 = kind == QLatin1String("v1");
    const bool ok = changeDocument(
        [&](SettingsModel& d) {
            // Both flags have the same type, so the conditional below yields the chosen member
            // itself and the assignment lands in the document.
            settings_model::Printer& p = d.printer.emplace();
            (v1 ? p.isPosPrinterActive : p.isPdfPrinterActive) = value;
        },
        false);
    tell(ok, QStringLiteral("Printer %1 is now %2")
                 .arg(v1 ? QStringLiteral("V1") : QStringLiteral("V2"),
                      value ? QStringLiteral("Active") : QStringLiteral("Desabled")));
}

void PrinterSettingsController::openPrinters() {
    if (openPrintersHook) openPrintersHook();
}

void PrinterSettingsController::addPrinterHandler(const PrinterModel& printer) {
    if (SessionState* s = session()) s->printers.append(printer);
    if (Navigator* nav = Navigator::instance()) nav->back();
    snackbarV2(AlertType::success,
               QStringLiteral("Printer ") + printer.name.value_or(QString()) + QStringLiteral(" Added"));
}

void PrinterSettingsController::removePrinterHandler(int index) {
    SessionState* s = session();
    // An index from a row that no longer exists is ignored; the role, method and bill type
    // handlers keep the same guard.
    if (!s || index < 0 || index >= s->printers.size()) return;
    s->printers.removeAt(index);
}

void PrinterSettingsController::togglePrinterRole(int index, const QString& role) {
    SessionState* s = session();
    if (!s || index < 0 || index >= s->printers.size()) return;
    // The edit is made on a copy, so the list changes only through the replace below.
    PrinterModel p = s->printers.at(index);
    std::optional<bool>* flag = role == QLatin1String("Invoice")   ? &p.isForInvoice
                                : role == QLatin1String("Barcode") ? &p.isForBarcode
                                : role == QLatin1String("Reports") ? &p.isForReports
                                : role == QLatin1String("KOT")     ? &p.isForKot
                                                                   : nullptr;
    // An unknown role ends here with the list untouched. For a known one an unset flag counts as
    // off, so its first toggle turns it on.
    if (!flag) return;
    *flag = !flag->value_or(false);
    const bool now = flag->value();
    s->printers.replace(index, p);
    snackbarV2(AlertType::success, now ? QStringLiteral("true") : QStringLiteral("false"));
}

void PrinterSettingsController::stepPrinterMethod(int index, int delta) {
    SessionState* s = session();
    if (!s || index < 0 || index >= s->printers.size()) return;
    PrinterModel p = s->printers.at(index);
    // An unset method counts as 0. From 1, a delta of 1 gives 2, clamped back to 1, so nothing is
    // replaced; from a stored 5, a delta of -1 gives 4, clamped to 1, which is written.
    const qint64 now = p.method.value_or(0);
    // Only 0 and 1 are served by the dispatch; a stored other value still loads and steps back in.
    p.method = std::clamp<qint64>(now + delta, 0, 1);
    if (p.method == now) return;
    s->printers.replace(index, p);
}

void PrinterSettingsController::stepPrinterBillType(int index, int delta) {
    SessionState* s = session();
    if (!s || index < 0 || index >= s->printers.size()) return;
    PrinterModel p = s->printers.at(index);
    // An unset bill type counts as 0, so a first step of 1 stores 1.
    p.billType = p.billType.value_or(0) + delta;
    s->printers.replace(index, p);
}

QCoro::Task<> PrinterSettingsController::savePrinterHandler() {
    QPointer<PrinterSettingsController> self(this);
    SessionState* s = session();
    // The lambda is the writer that savePrinterModels calls with key and text; it turns the UTF-8
    // bytes into the string the preferences take. No session counts as a failed save.
    const bool ok = s && savePrinterModels(
                             [](const QString& key, const QByteArray& text) {
                                 return SharedPref::writeString(key, QString::fromUtf8(text));
                             },
                             s->printers.value());
    // On failure the printers list stays open and the session keeps its edits, so the save can be
    // tried again.
    if (!ok) {
        snackbarV2(AlertType::error, QStringLiteral("Printers Failed"));
        co_return;
    }
    if (UserstateController* u = userstate()) {
        auto reload = u->loadSettings();
        co_await std::move(reload);
    }
    // The hook is a member, so it may be called only while the controller still exists.
    if (!self) co_return;
    if (closePrintersHook) closePrintersHook();
    snackbarV2(AlertType::success, QStringLiteral("Printers Saved"));
}

// Discovery gives one id per printer, so that id fills the name and every address field. Roles are
// set to off, and method and bill type to 0, so none of them is left unset.
PrinterModel PrinterSettingsController::systemPrinter(const QString& id) {
    PrinterModel p;
    p.name = id;
    p.address = id;
    p.port = id;
    p.vendorId = id;
    p.productId = id;
    p.type = QStringLiteral("PrinterType.usb");
    p.isForInvoice = false;
    p.isForBarcode = false;
    p.isForReports = false;
    p.isForKot = false;
    p.method = 0;
    p.billType = 0;
    return p;
}

QCoro::Task<> PrinterSettingsController::setPrinter() {
    QPointer<PrinterSettingsController> self(this);
    auto discover = printing::ThermalPrinterManager::instance().discover(printing::TransportType::usb);
    const QStringList ids = co_await std::move(discover);
    // Without a sheet there is no way to choose, so the discovered ids are dropped.
    if (!self || !systemPrinterSheetHook) co_return;
    auto sheet = systemPrinterSheetHook(ids);
    const std::optional<QString> chosen = co_await std::move(sheet);
    // No choice adds nothing and leaves the printers list open.
    if (!self || !chosen) co_return;
    addPrinterHandler(systemPrinter(*chosen));
    if (closePrintersHook) closePrintersHook();
    snackbarV2(AlertType::success, QStringLiteral("Printer ") + *chosen + QStringLiteral(" has been cofigured!"));
}

QCoro::Task<> PrinterSettingsController::connectAll() {
    // Without a registered dispatch the task ends at once and nothing is connected.
    if (auto* dispatch = Registry::instance().find<PrintInvoiceControllerV2>()) {
        auto c = dispatch->connectPosPrinter();
        co_await std::move(c);
    }
}

void PrinterSettingsController::disconnectAll() {
    if (auto* dispatch = Registry::instance().find<PrintInvoiceControllerV2>()) dispatch->disconnectPosPrinter();
}

}  // namespace kemora
