/*
 * Carries bytes to a Bluetooth device over a link made by the plugin, and wraps the plugin's
 * device search. `open` must succeed before `send`, which does not connect by itself. Both are
 * coroutines that hold their own reference to the link while waiting, then compare it with
 * `d->link`, since another `open` may have replaced it meanwhile.
 */
#include "app/platform/printing/bluetooth_transport.h"

#include "app/platform/plugins/bluetooth_plugin.h"

namespace kemora::printing {

struct BluetoothTransport::Impl {
    QString name;
    QString address;
    StatusListener onStatus;
    // Shared with an open or send under way, which keeps the link it started on.
    std::shared_ptr<plugins::BluetoothLink> link;
    void tell(BluetoothStatus status) const {
        if (onStatus) onStatus(status);
    }
};

BluetoothTransport::BluetoothTransport(QString name, QString address, StatusListener onStatus)
    : d(std::make_unique<Impl>()) {
    d->name = std::move(name);
    d->address = std::move(address);
    d->onStatus = std::move(onStatus);
}

BluetoothTransport::~BluetoothTransport() {
    // Ends the link at once, where `close` lets written bytes leave first.
    if (d->link) d->link->abort();
}

bool BluetoothTransport::isAvailable() {
    // Tells only that the plugin loads; whether there is an adapter is not asked here.
    return plugins::bluetooth() != nullptr;
}

bool BluetoothTransport::isOpen() const {
    return d->link && d->link->isConnected();
}

QCoro::Task<TransportResult> BluetoothTransport::open(int timeoutMs) {
    // A live connection is kept as it is, and no status is told.
    if (isOpen()) co_return TransportResult::success();
    plugins::BluetoothPlugin* bluetooth = plugins::bluetooth();
    if (!bluetooth) co_return TransportResult::failure(QStringLiteral("Bluetooth is not available on this machine"));
    if (!bluetooth->isDeviceAddress(d->address))
        co_return TransportResult::failure(QStringLiteral("No Bluetooth address"));
    // An earlier attempt may still be waiting on this link; its own reference keeps the object
    // alive until it resumes.
    if (d->link) d->link->abort();
    d->link = bluetooth->createLink();
    const std::shared_ptr<plugins::BluetoothLink> link = d->link;
    d->tell(BluetoothStatus::connecting);
    const QString error = co_await link->connectTo(d->address, timeoutMs);
    // The replaced attempt tells no status, as a late `none` would hide the newer attempt's
    // `connecting`.
    if (link != d->link) co_return TransportResult::failure(QStringLiteral("Connection replaced"));
    if (!error.isEmpty()) {
        d->tell(BluetoothStatus::none);
        co_return TransportResult::failure(error);
    }
    d->tell(BluetoothStatus::connected);
    co_return TransportResult::success();
}

QCoro::Task<TransportResult> BluetoothTransport::send(QByteArray bytes, int timeoutMs) {
    if (!isOpen()) co_return TransportResult::failure(QStringLiteral("Not connected"));
    const std::shared_ptr<plugins::BluetoothLink> link = d->link;
    const QString error = co_await link->write(std::move(bytes), timeoutMs);
    if (link != d->link) co_return TransportResult::failure(QStringLiteral("Connection closed"));
    if (!error.isEmpty()) {
        // A failed write on a link that is still up changes no status.
        if (!link->isConnected()) d->tell(BluetoothStatus::none);  // the printer was dropped
        co_return TransportResult::failure(error);
    }
    co_return TransportResult::success();
}

void BluetoothTransport::close() {
    if (!d->link) return;
    // The link stays in `d->link`, so `isOpen` goes on asking it; `none` is told without waiting
    // for the last bytes to leave.
    d->link->disconnect();
    d->tell(BluetoothStatus::none);
}

namespace {

// The system's search, through the plugin; without it there is no adapter to search with.
class SystemBluetoothDiscovery : public BluetoothDiscovery {
public:
    bool isAvailable() const override {
        plugins::BluetoothPlugin* bluetooth = plugins::bluetooth();
        return bluetooth && bluetooth->hasAdapter();
    }

    QCoro::Task<QList<FoundBluetoothDevice>> discover(int timeoutMs) override {
        QList<FoundBluetoothDevice> found;
        plugins::BluetoothPlugin* bluetooth = plugins::bluetooth();
        // Without the plugin the list is empty, just as when nothing was found; `isAvailable`
        // tells the two apart.
        if (!bluetooth) co_return found;
        for (const plugins::BluetoothDevice& device : co_await bluetooth->discover(timeoutMs))
            found.append({device.name, device.address});
        co_return found;
    }
};

}  // namespace

std::shared_ptr<BluetoothDiscovery> systemBluetoothDiscovery() {
    return std::make_shared<SystemBluetoothDiscovery>();
}

}  // namespace kemora::printing
