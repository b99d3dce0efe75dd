// A Bluetooth receipt printer: an RFCOMM (serial port profile) socket to the device's address, through
// the Bluetooth plugin (app/platform/plugins/bluetooth_plugin.h), loaded at the first open. Without the
// plugin (a build without QtBluetooth) the transport still exists and every open fails with a clear reason.
#pragma once

#include "app/platform/printing/thermal_transport.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace kemora::printing {

enum class BluetoothStatus { none, connecting, connected };

class BluetoothTransport : public ThermalTransport {
public:
    using StatusListener = std::function<void(BluetoothStatus)>;
    BluetoothTransport(QString name, QString address, StatusListener onStatus = {});
    ~BluetoothTransport() override;

    QCoro::Task<TransportResult> open(int timeoutMs) override;
    QCoro::Task<TransportResult> send(QByteArray bytes, int timeoutMs) override;
    void close() override;
    bool isOpen() const override;

    static bool isAvailable();  // the Bluetooth plugin is there (loads it)

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A device found nearby: what the user picks and what the transport connects to.
struct FoundBluetoothDevice {
    QString name;
    QString address;
    bool operator==(const FoundBluetoothDevice&) const = default;
};

// The search for nearby devices. The program uses the system's (the plugin's); tests install their own
// in ThermalPrinterManager.
class BluetoothDiscovery {
public:
    virtual ~BluetoothDiscovery() = default;
    // False without an adapter, or without the Bluetooth plugin.
    virtual bool isAvailable() const = 0;
    // The devices found within `timeoutMs` (a device is listed once, by address); empty when unavailable.
    virtual QCoro::Task<QList<FoundBluetoothDevice>> discover(int timeoutMs) = 0;
};

std::shared_ptr<BluetoothDiscovery> systemBluetoothDiscovery();

}  // namespace kemora::printing
