// Bluetooth receipt printers: a plugin beside the program (kemora_bluetooth, QtBluetooth), loaded the
// first time a Bluetooth printer is searched for or connected to. Everything here runs on the window's
// thread.
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QtPlugin>
#include <memory>

namespace kemora::plugins {

// An RFCOMM connection to a device's serial port service.
class BluetoothLink {
public:
    virtual ~BluetoothLink() = default;
    // Connects to the device at `address`; an empty text once connected, else the reason (also when
    // the time ran out or `abort` ended the attempt).
    virtual QCoro::Task<QString> connectTo(QString address, int timeoutMs) = 0;
    // Writes the bytes and waits until all of them left; an empty text then, else the reason. A
    // device that stops taking data for `timeoutMs` is dropped.
    virtual QCoro::Task<QString> write(QByteArray bytes, int timeoutMs) = 0;
    virtual bool isConnected() const = 0;
    virtual void disconnect() = 0;  // once what was written has left
    virtual void abort() = 0;       // at once
};

struct BluetoothDevice {
    QString name;  // the address where the device has no name
    QString address;
};

class BluetoothPlugin {
public:
    virtual ~BluetoothPlugin() = default;
    // True when `text` is a device address ("86:67:7A:12:34:56").
    virtual bool isDeviceAddress(const QString& text) const = 0;
    // False where the machine has no adapter.
    virtual bool hasAdapter() const = 0;
    // The devices found within `timeoutMs`, each address once.
    virtual QCoro::Task<QList<BluetoothDevice>> discover(int timeoutMs) = 0;
    virtual std::unique_ptr<BluetoothLink> createLink() = 0;
};

// The plugin, loaded on the first call; nullptr where the installation has none.
BluetoothPlugin* bluetooth();

}  // namespace kemora::plugins

#define KEMORA_BLUETOOTH_PLUGIN_IID "com.kemora.BluetoothPlugin/1"
Q_DECLARE_INTERFACE(kemora::plugins::BluetoothPlugin, KEMORA_BLUETOOTH_PLUGIN_IID)
