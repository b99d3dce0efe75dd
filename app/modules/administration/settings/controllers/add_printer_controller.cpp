/*
 * Finds printers of one transport type, keeps one selected, and connects to it, sends it a test
 * ticket or hands it on as a printer record. Found and typed printers share one small value type,
 * which endpointOf turns into what the thermal-printer manager takes and printerModelOf into what
 * the settings controller takes. The connected flag is shared by most actions and also follows the
 * Bluetooth status. After waiting on the manager, the coroutines check that the controller still
 * exists before they touch its fields.
 */
#include "app/modules/administration/settings/controllers/add_printer_controller.h"

#include "app/helpers/print_dispatch.h"
#include "app/modules/administration/settings/controllers/printer_settings_controller.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/platform/escpos/escpos_generator.h"
#include "app/platform/escpos/escpos_profile.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

using printing::ThermalPrinterManager;
using printing::TransportType;

void AddPrinterController::onInit() {
    // The page follows the Bluetooth link: connected sets the flag, a dropped link clears it.
    ThermalPrinterManager::instance().bluetoothStatus.subscribe(this, [this] {
        // Other states of the link leave the flag as it was.
        const printing::BluetoothStatus s = ThermalPrinterManager::instance().bluetoothStatus.value();
        if (s == printing::BluetoothStatus::connected) connected.set(true);
        if (s == printing::BluetoothStatus::none) connected.set(false);
    });
    // Not awaited: the search starts at once and onInit returns while it goes on.
    startDiscovery();
}

printing::PrinterEndpoint AddPrinterController::endpointOf(const BluetoothPrinter& printer) const {
    printing::PrinterEndpoint e;
    e.type = printer.type;
    e.name = printer.name;
    e.address = printer.address;
    // A network printer is reached on the port typed for it (9100 when none).
    e.port = ThermalPrinterManager::instance().networkPort(printer.address, printing::networkPortOf(printer.port));
    return e;
}

QCoro::Task<> AddPrinterController::startDiscovery() {
    devices.clear();
    // Each search takes the next number and compares it after its wait. If a USB search holds 1
    // and the user switches to network, the counter is 2 when the USB answer arrives, so 1 != 2
    // and its names are dropped instead of landing in the network list.
    const int run = ++m_discovery;
    const TransportType type = printerType.value();
    QPointer<AddPrinterController> self(this);
    if (type == TransportType::bluetooth) {
        ThermalPrinterManager& manager = ThermalPrinterManager::instance();
        // Set before the wait, so the page can tell of a missing adapter without sitting through
        // the search.
        bluetoothAvailable.set(manager.isBluetoothAvailable());
        const QList<printing::FoundBluetoothDevice> found = co_await manager.discoverBluetooth();
        if (!self || run != m_discovery) co_return;
        // Each device with its address: that is what the transport connects to.
        for (const printing::FoundBluetoothDevice& d : found)
            devices.append(BluetoothPrinter{d.name, d.address, {}, type});
        co_return;
    }
    // These transports answer with names alone, so their entries carry an empty address and port.
    const QStringList names = co_await ThermalPrinterManager::instance().discover(type);
    if (!self || run != m_discovery) co_return;
    for (const QString& name : names) devices.append(BluetoothPrinter{name, {}, {}, type});
}

// The type must be stored first, because startDiscovery reads it from printerType. The selection
// and the flag belonged to the former transport and go before the list is refilled.
QCoro::Task<> AddPrinterController::setPrinterType(TransportType type) {
    printerType.set(type);
    selectedPrinter.set(std::nullopt);
    connected.set(false);
    co_await startDiscovery();
}

// Entries count as the same printer when their addresses match, whatever their names or ports.
// Moving to another address closes the old link and clears the flag, so that it does not carry
// over to the new choice.
QCoro::Task<> AddPrinterController::selectPrinter(BluetoothPrinter printer) {
    const std::optional<BluetoothPrinter> current = selectedPrinter.value();
    if (current && current->address != printer.address) {
        ThermalPrinterManager::instance().disconnect(endpointOf(*current));
        connected.set(false);
    }
    selectedPrinter.set(printer);
    co_return;
}

// Runs on the text as typed, spaces included; the name and the address are both that text.
QCoro::Task<> AddPrinterController::onAddressTyped(QString text) {
    addressText.set(text);
    const BluetoothPrinter entry{text, text, portText.value(), TransportType::network};
    co_await selectPrinter(entry);
}

QCoro::Task<> AddPrinterController::onPortTyped(QString text) {
    const QString port = text.isEmpty() ? QStringLiteral("9100") : text;
    portText.set(port);
    const BluetoothPrinter entry{port, addressText.value(), port, TransportType::network};
    co_await selectPrinter(entry);
}

// Concerns network printers only, and judges the selected printer's address, where blanks count as
// empty. True means that the warning was shown and the caller must stop.
bool AddPrinterController::refuseEmptyAddress() const {
    const std::optional<BluetoothPrinter> printer = selectedPrinter.value();
    if (printerType.value() != TransportType::network || (printer && !printer->address.trimmed().isEmpty()))
        return false;
    snackbarV2(AlertType::warning, emptyAddressText());
    return true;
}

QCoro::Task<> AddPrinterController::connectPrinter() {
    // With a connection already marked, the address check is skipped and the next test ends the
    // call without a warning.
    if (!connected.value() && refuseEmptyAddress()) co_return;
    const std::optional<BluetoothPrinter> printer = selectedPrinter.value();
    if (!printer || connected.value()) co_return;
    connected.set(false);
    QPointer<AddPrinterController> self(this);
    const printing::TransportResult r = co_await ThermalPrinterManager::instance().connect(endpointOf(*printer));
    if (!self) co_return;
    // Marked connected only when the printer answered.
    connected.set(r.ok);
    if (!r.ok)
        snackbarV2(AlertType::warning, PrintInvoiceControllerV2::notReachableMessage(endpointOf(*printer).label()));
}

void AddPrinterController::disconnectPrinter() {
    const std::optional<BluetoothPrinter> printer = selectedPrinter.value();
    if (!printer || !connected.value()) return;
    ThermalPrinterManager::instance().disconnect(endpointOf(*printer));
    connected.set(false);
}

// USB entries have no address, so the name decides. For the rest an empty address matches nothing;
// without that test, two entries lacking one would both show as selected.
bool AddPrinterController::isSelected(const BluetoothPrinter& entry) const {
    const std::optional<BluetoothPrinter> s = selectedPrinter.value();
    if (!s) return false;
    if (entry.type == TransportType::usb) return entry.name == s->name;
    return !entry.address.isEmpty() && entry.address == s->address;
}

QByteArray AddPrinterController::testTicketBytes(TransportType type) {
    const std::optional<escpos::CapabilityProfile> profile =
        escpos::CapabilityProfile::load(QStringLiteral("XP-N160I"));
    if (!profile) return {};
    escpos::EscPosGenerator g(escpos::PaperSize::mm80, *profile, escpos::EscPosDialect::firstGeneration);
    // The reset has to come first: it restores the printer's defaults and would undo a code table
    // chosen before it.
    QByteArray bytes = g.reset();
    bytes += g.setGlobalCodeTable(QStringLiteral("CP1252")).bytes;
    escpos::PosStyles centred;
    centred.align = escpos::PosAlign::center;
    bytes += g.text(QStringLiteral("Test Print"), centred);
    bytes += g.text(QStringLiteral("Product 1"));
    bytes += g.text(QStringLiteral("Product 2"));
    if (type != TransportType::bluetooth) bytes += g.feed(2);
    bytes += g.cut();
    return bytes;
}

// True means that the ticket was confirmed. With ok false and sentUnconfirmed true, the flag is
// set but the answer is false; with both false, the flag is cleared and the printer is reported as
// not reachable.
QCoro::Task<bool> AddPrinterController::printTestTicket() {
    const std::optional<BluetoothPrinter> printer = selectedPrinter.value();
    if (!printer) co_return false;
    const QByteArray bytes = testTicketBytes(printer->type);
    ThermalPrinterManager& manager = ThermalPrinterManager::instance();
    const printing::PrinterEndpoint endpoint = endpointOf(*printer);
    QPointer<AddPrinterController> self(this);
    printing::TransportResult r = co_await manager.connect(endpoint);
    // Sending follows only a connect that worked, and its result replaces the connect's. The page
    // may be gone by now, but the bytes and the endpoint belong to this coroutine, so the ticket
    // still goes out.
    if (r.ok) r = co_await manager.send(endpoint, bytes);
    if (!self) co_return r.ok;
    // A printer that took the whole ticket and held the connection answered and may have printed it:
    // told as the dispatch tells it, never as "not reachable" (which invites a second ticket).
    connected.set(r.ok || r.sentUnconfirmed);
    const QString label = endpointOf(*printer).label();
    if (r.sentUnconfirmed)
        snackbarV2(AlertType::warning, PrintInvoiceControllerV2::sentUnconfirmedMessage(label));
    else if (!r.ok)
        snackbarV2(AlertType::warning, PrintInvoiceControllerV2::notReachableMessage(label));
    co_return r.ok;
}

QCoro::Task<bool> AddPrinterController::testLine(BluetoothPrinter entry) {
    const std::optional<BluetoothPrinter> s = selectedPrinter.value();
    if (!s || s->name != entry.name) co_return false;
    co_return co_await printTestTicket();
}

QCoro::Task<bool> AddPrinterController::printTestTicketFromFields() {
    // Selects the typed address again because onPortTyped names its entry after the port: after
    // typing port 9200 the printer is named 9200, and this step names it by its address once more.
    if (!addressText.value().isEmpty()) co_await onAddressTyped(addressText.value());
    if (refuseEmptyAddress()) co_return false;
    co_return co_await printTestTicket();
}

// The address doubles as productId. The port is copied as it stands, empty for found devices,
// since only endpointOf works out a port number.
PrinterModel AddPrinterController::printerModelOf(const BluetoothPrinter& printer) {
    PrinterModel p;
    p.name = printer.name;
    p.type = printing::transportWord(printer.type);
    p.isForInvoice = p.isForKot = p.isForBarcode = p.isForReports = false;
    p.method = 0;
    p.address = printer.address;
    p.port = printer.port;
    p.vendorId = QString();
    p.productId = printer.address;
    p.billType = 0;
    return p;
}

bool AddPrinterController::addNetworkPrinter() {
    if (refuseEmptyFields()) return false;
    const QString address = addressText.value().trimmed();
    // Set directly, not through selectPrinter, so no link is closed here, and addPrinter is sure
    // to find a selection.
    selectedPrinter.set(BluetoothPrinter{address, address, portText.value(), TransportType::network});
    addPrinter();
    return true;
}

// Looks at the text field, where refuseEmptyAddress looks at the selected printer.
bool AddPrinterController::refuseEmptyFields() const {
    if (!addressText.value().trimmed().isEmpty()) return false;
    snackbarV2(AlertType::warning, emptyAddressText());
    return true;
}

void AddPrinterController::addPrinter() {
    const std::optional<BluetoothPrinter> printer = selectedPrinter.value();
    if (!printer) {
        snackbarV2(AlertType::error, QStringLiteral("Printer not selected"));
        return;
    }
    Registry& registry = Registry::instance();
    // A controller that is already registered is preferred, so the record reaches the one the
    // settings screen works with; another is made only when there is none.
    auto* settings = registry.find<PrinterSettingsController>();
    if (!settings) settings = registry.put<PrinterSettingsController>();
    settings->addPrinterHandler(printerModelOf(*printer));
}

}  // namespace kemora
