// The one manager of every thermal-printer connection of the program: the printer dispatch and the
// printer set-up page both go through it. Connections are kept per printer (PrinterEndpoint::key), so
// two printers of one transport type never share, or steal, a connection.
#pragma once

#include "app/platform/printing/bluetooth_transport.h"
#include "app/platform/printing/thermal_transport.h"
#include "app/platform/rx.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace kemora::printing {

// Tells the callers waiting on an open that is already under way how it ended.
class OpenWaiter : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void done();
};

class ThermalPrinterManager {
public:
    static ThermalPrinterManager& instance();

    // Opens the printer's connection (or reuses the open one). Every answer comes within the connect
    // time-out; an open already under way for the same printer is joined, not repeated.
    QCoro::Task<TransportResult> connect(PrinterEndpoint endpoint);
    // Sends over the printer's own open connection; fails when it has none.
    QCoro::Task<TransportResult> send(PrinterEndpoint endpoint, QByteArray bytes);
    void disconnect(const PrinterEndpoint& endpoint);
    bool isConnected(const PrinterEndpoint& endpoint) const;
    // Devices to offer for a type: USB lists the system's printers by name, Bluetooth the devices
    // nearby by name (see discoverBluetooth); network has no discovery.
    QCoro::Task<QStringList> discover(TransportType type);
    // The Bluetooth devices nearby, by name and address; empty without an adapter.
    QCoro::Task<QList<FoundBluetoothDevice>> discoverBluetooth();
    bool isBluetoothAvailable() const;
    // How long a Bluetooth search lasts at most, in ms (scaled by timing::scaled).
    static constexpr int kBluetoothSearchMs = 10000;
    // Tests search with their own discovery and list their own system printers; reset() restores the
    // system's.
    void setBluetoothDiscovery(std::shared_ptr<BluetoothDiscovery> discovery);
    void setSystemPrinterLister(std::function<QCoro::Task<QStringList>()> lister);

    // The last status of the Bluetooth connections.
    Rx<BluetoothStatus> bluetoothStatus{BluetoothStatus::none};

    // The port a network printer is reached on: the one it was set up with (9100 unless another was
    // typed); tests point addresses at their own listeners through the resolver.
    quint16 networkPort(const QString& address, quint16 saved = kNetworkPrinterPort) const;
    void setNetworkPortResolver(std::function<quint16(const QString& address)> resolver);
    int connectTimeoutMs() const { return m_connectTimeoutMs; }
    void setConnectTimeoutMs(int ms) { m_connectTimeoutMs = ms; }
    int sendTimeoutMs() const { return m_sendTimeoutMs; }
    void setSendTimeoutMs(int ms) { m_sendTimeoutMs = ms; }
    // Tests replace the transports; an empty factory restores the real ones.
    using Factory = std::function<std::shared_ptr<ThermalTransport>(const PrinterEndpoint&)>;
    void setTransportFactory(Factory factory);
    // Closes and forgets every connection, and the test's discovery (tests; the program keeps them for
    // the whole run).
    void reset();

private:
    ThermalPrinterManager() = default;
    struct Entry {
        std::shared_ptr<ThermalTransport> transport;
        std::shared_ptr<OpenWaiter> opening;  // set while an open is under way
        TransportResult lastOpen;
    };
    std::shared_ptr<ThermalTransport> makeTransport(const PrinterEndpoint& endpoint);
    Entry& entryFor(const PrinterEndpoint& endpoint);

    QHash<QString, Entry> m_entries;
    Factory m_factory;
    std::function<quint16(const QString&)> m_portResolver;
    std::shared_ptr<BluetoothDiscovery> m_bluetoothDiscovery;
    std::function<QCoro::Task<QStringList>()> m_systemPrinters;
    int m_connectTimeoutMs = kConnectTimeoutMs;
    int m_sendTimeoutMs = 10000;
};

}  // namespace kemora::printing
