// The printer set-up page's state and actions: the devices of a transport type, the selected printer,
// connect and disconnect through the one thermal-printer manager, the test ticket and the hand-over of
// the printer record. The page is marked connected only when a connect succeeded.
#pragma once

#include "app/data/models/printer_model.h"
#include "app/platform/controller.h"
#include "app/platform/printing/thermal_transport.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace kemora {

// A found or typed printer, whatever its transport.
struct BluetoothPrinter {
    QString name;
    QString address;
    QString port;
    printing::TransportType type = printing::TransportType::usb;
    bool operator==(const BluetoothPrinter&) const = default;
};

class AddPrinterController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<printing::TransportType> printerType{printing::TransportType::usb};
    Rx<bool> connected{false};
    RxList<BluetoothPrinter> devices;
    // False when the Bluetooth list was asked for on a machine without an adapter: the page says so.
    Rx<bool> bluetoothAvailable{true};
    static QString bluetoothUnavailableText() { return QStringLiteral("Bluetooth is not available"); }
    Rx<std::optional<BluetoothPrinter>> selectedPrinter;
    Rx<QString> addressText;
    Rx<QString> portText{QStringLiteral("9100")};

    void onInit() override;

    QCoro::Task<> startDiscovery();
    QCoro::Task<> setPrinterType(printing::TransportType type);
    QCoro::Task<> selectPrinter(BluetoothPrinter printer);
    QCoro::Task<> onAddressTyped(QString text);
    QCoro::Task<> onPortTyped(QString text);
    // A network printer needs an address: "Connect" and "Print test ticket" with none say so.
    static QString emptyAddressText() { return QStringLiteral("Enter the printer's Ip Address"); }
    QCoro::Task<> connectPrinter();
    void disconnectPrinter();
    // "Test" on a line: only the selected printer's line prints.
    QCoro::Task<bool> testLine(BluetoothPrinter entry);
    // "Print test ticket" of the network mode.
    QCoro::Task<bool> printTestTicketFromFields();
    QCoro::Task<bool> printTestTicket();
    // "Add": the record goes to the printers of the settings screen's "Printer" page.
    void addPrinter();
    // "Add" of the network mode: the printer at the typed address and port, named by its address;
    // nothing (and the empty-address warning) without an address.
    bool addNetworkPrinter();

    // Whether a line shows the check mark of the selected printer.
    bool isSelected(const BluetoothPrinter& entry) const;
    // The test ticket for a transport: "Test Print" centred, "Product 1", "Product 2", then the feed and
    // cut of that transport.
    static QByteArray testTicketBytes(printing::TransportType type);
    static PrinterModel printerModelOf(const BluetoothPrinter& printer);

private:
    bool refuseEmptyAddress() const;
    bool refuseEmptyFields() const;
    printing::PrinterEndpoint endpointOf(const BluetoothPrinter& printer) const;
    int m_discovery = 0;  // a newer discovery makes an older answer stale
};

}  // namespace kemora
