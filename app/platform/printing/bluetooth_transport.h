// A Bluetooth receipt printer: an RFCOMM (serial port profile) socket to the device's address. Without
// QtBluetooth at build time the transport still exists and every open fails with a clear reason.
#pragma once

#include "app/platform/printing/thermal_transport.h"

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

    static bool isAvailable();  // built with QtBluetooth

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace kemora::printing
