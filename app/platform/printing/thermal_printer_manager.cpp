/*
 * Keeps one transport for each endpoint key and routes connecting, sending and disconnecting to
 * it. connect() makes the entry and opens it; send() never opens, so a connect must have succeeded
 * first. Calls that meet an open under way for their key wait on its OpenWaiter and then read the
 * stored result. Entries can vanish or be replaced during any wait, so coroutines hold the
 * transport by shared_ptr and look the key up again afterwards. The map has no lock, so all use
 * belongs on one thread.
 */
#include "app/platform/printing/thermal_printer_manager.h"

#include "app/platform/printing/cups_transport.h"
#include "app/platform/printing/tcp_transport.h"
#include "app/platform/timing.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>

namespace kemora::printing {

ThermalPrinterManager& ThermalPrinterManager::instance() {
    static ThermalPrinterManager manager;
    // Sockets are closed while the application still exists, not during static destruction.
    static const bool hooked = [] {
        // Tried once, on the first call of instance(), so the application object should exist by
        // then for the hook to be installed.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { instance().reset(); });
        return true;
    }();
    Q_UNUSED(hooked);
    return manager;
}

// makeTransport takes endpoint.port as it is, so the resolver has an effect only when the caller
// puts this result into the endpoint.
quint16 ThermalPrinterManager::networkPort(const QString& address, quint16 saved) const {
    return m_portResolver ? m_portResolver(address) : saved;
}

void ThermalPrinterManager::setNetworkPortResolver(std::function<quint16(const QString&)> resolver) {
    m_portResolver = std::move(resolver);
}

void ThermalPrinterManager::setTransportFactory(Factory factory) {
    m_factory = std::move(factory);
}

// Transports are closed before the entries go, because a coroutine may still hold one. The status
// is set after that, so nothing reported during closing remains. The factory, the port resolver
// and the time-outs are kept.
void ThermalPrinterManager::reset() {
    for (Entry& e : m_entries)
        if (e.transport) e.transport->close();
    m_entries.clear();
    bluetoothStatus.set(BluetoothStatus::none);
    m_bluetoothDiscovery.reset();
    m_systemPrinters = nullptr;
}

std::shared_ptr<ThermalTransport> ThermalPrinterManager::makeTransport(const PrinterEndpoint& endpoint) {
    if (m_factory) return m_factory(endpoint);
    switch (endpoint.type) {
        case TransportType::usb:
            return std::make_shared<CupsRawTransport>(endpoint.name);
        case TransportType::network:
            return std::make_shared<TcpTransport>(endpoint.address, endpoint.port);
        case TransportType::bluetooth:
            // All Bluetooth printers report into the same value, so the latest report wins.
            // Capturing this is sound because the manager is a static object.
            return std::make_shared<BluetoothTransport>(endpoint.name, endpoint.address,
                                                        [this](BluetoothStatus s) { bluetoothStatus.set(s); });
    }
    return {};
}

// The reference is good only until the map changes, so it must not be used after a co_await. A
// null transport is not final: the next call tries to make it again.
ThermalPrinterManager::Entry& ThermalPrinterManager::entryFor(const PrinterEndpoint& endpoint) {
    Entry& e = m_entries[endpoint.key()];
    if (!e.transport) e.transport = makeTransport(endpoint);
    return e;
}

QCoro::Task<TransportResult> ThermalPrinterManager::connect(PrinterEndpoint endpoint) {
    const QString key = endpoint.key();
    if (m_entries.contains(key) && m_entries[key].opening) {
        // Copied, since the entry may be erased during the wait. With "usb|Bar" already opening, a
        // second call for that key makes no transport and returns the first call's result, or
        // "Connection closed" if the entry is gone by then.
        std::shared_ptr<OpenWaiter> waiter = m_entries[key].opening;
        co_await qCoro(waiter.get(), &OpenWaiter::done);
        co_return m_entries.contains(key) ? m_entries[key].lastOpen
                                          : TransportResult::failure(QStringLiteral("Connection closed"));
    }
    Entry& entry = entryFor(endpoint);
    std::shared_ptr<ThermalTransport> transport = entry.transport;  // kept alive across the wait
    if (!transport) co_return TransportResult::failure(QStringLiteral("Unknown printer type"));
    auto waiter = std::make_shared<OpenWaiter>();
    // Set before the wait below; otherwise a call arriving meanwhile would start a second open on
    // the same transport.
    entry.opening = waiter;
    const TransportResult result = co_await transport->open(m_connectTimeoutMs);
    auto it = m_entries.find(key);
    // After a reset() and a new connect, the key may hold another transport with its own open
    // under way; this older result must not overwrite it.
    if (it != m_entries.end() && it->transport == transport) {
        it->lastOpen = result;
        it->opening.reset();
    }
    // Comes after lastOpen is stored, because the waiting calls read it when they wake. It is
    // emitted even when the entry is gone, or they would wait forever.
    Q_EMIT waiter->done();
    co_return result;
}

QCoro::Task<TransportResult> ThermalPrinterManager::send(PrinterEndpoint endpoint, QByteArray bytes) {
    auto it = m_entries.find(endpoint.key());
    if (it == m_entries.end() || !it->transport || !it->transport->isOpen())
        co_return TransportResult::failure(QStringLiteral("Not connected"));
    // This reference keeps the transport alive if disconnect() or reset() drops the entry during
    // the send.
    std::shared_ptr<ThermalTransport> transport = it->transport;
    co_return co_await transport->send(std::move(bytes), m_sendTimeoutMs);
}

void ThermalPrinterManager::disconnect(const PrinterEndpoint& endpoint) {
    auto it = m_entries.find(endpoint.key());
    if (it == m_entries.end()) return;
    if (it->transport) it->transport->close();
    // An open under way keeps its own reference to the transport and ends on its own.
    if (!it->opening) m_entries.erase(it);
}

bool ThermalPrinterManager::isConnected(const PrinterEndpoint& endpoint) const {
    // constFind leaves the map alone, where operator[] would add an empty entry for an unknown
    // printer.
    auto it = m_entries.constFind(endpoint.key());
    return it != m_entries.constEnd() && it->transport && it->transport->isOpen();
}

// Bluetooth devices are reduced to their names here, so two of the same name look alike;
// discoverBluetooth also gives the addresses. For a network type the list is empty.
QCoro::Task<QStringList> ThermalPrinterManager::discover(TransportType type) {
    if (type == TransportType::usb) co_return co_await (m_systemPrinters ? m_systemPrinters() : systemPrinterNames());
    QStringList names;
    if (type == TransportType::bluetooth)
        for (const FoundBluetoothDevice& d : co_await discoverBluetooth()) names << d.name;
    co_return names;
}

void ThermalPrinterManager::setBluetoothDiscovery(std::shared_ptr<BluetoothDiscovery> discovery) {
    m_bluetoothDiscovery = std::move(discovery);
}

void ThermalPrinterManager::setSystemPrinterLister(std::function<QCoro::Task<QStringList>()> lister) {
    m_systemPrinters = std::move(lister);
}

bool ThermalPrinterManager::isBluetoothAvailable() const {
    return m_bluetoothDiscovery ? m_bluetoothDiscovery->isAvailable() : systemBluetoothDiscovery()->isAvailable();
}

QCoro::Task<QList<FoundBluetoothDevice>> ThermalPrinterManager::discoverBluetooth() {
    // The discovery is kept alive by this call, whatever a test installs meanwhile.
    std::shared_ptr<BluetoothDiscovery> discovery =
        m_bluetoothDiscovery ? m_bluetoothDiscovery : systemBluetoothDiscovery();
    if (!discovery->isAvailable()) co_return QList<FoundBluetoothDevice>{};
    co_return co_await discovery->discover(timing::scaled(kBluetoothSearchMs));
}

}  // namespace kemora::printing
