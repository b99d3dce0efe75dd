#include "app/platform/printing/bluetooth_transport.h"

#ifdef KEMORA_HAVE_BLUETOOTH
#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#endif

namespace kemora::printing {

struct BluetoothTransport::Impl {
    QString name;
    QString address;
    StatusListener onStatus;
#ifdef KEMORA_HAVE_BLUETOOTH
    std::unique_ptr<QBluetoothSocket> socket;
#endif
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
#ifdef KEMORA_HAVE_BLUETOOTH
    if (d->socket) d->socket->abort();
#endif
}

bool BluetoothTransport::isAvailable() {
#ifdef KEMORA_HAVE_BLUETOOTH
    return true;
#else
    return false;
#endif
}

#ifdef KEMORA_HAVE_BLUETOOTH

bool BluetoothTransport::isOpen() const {
    return d->socket && d->socket->state() == QBluetoothSocket::SocketState::ConnectedState;
}

QCoro::Task<TransportResult> BluetoothTransport::open(int timeoutMs) {
    if (isOpen()) co_return TransportResult::success();
    const QBluetoothAddress address(d->address);
    if (d->address.trimmed().isEmpty() || address.isNull())
        co_return TransportResult::failure(QStringLiteral("No Bluetooth address"));
    if (d->socket) d->socket->abort();
    d->socket = std::make_unique<QBluetoothSocket>(QBluetoothServiceInfo::RfcommProtocol);
    QBluetoothSocket* socket = d->socket.get();
    d->tell(BluetoothStatus::connecting);
    socket->connectToService(address, QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    QElapsedTimer clock;
    clock.start();
    // Each state change is looked at until the socket is connected, gave up, or the time ran out.
    while (socket->state() != QBluetoothSocket::SocketState::ConnectedState &&
           socket->state() != QBluetoothSocket::SocketState::UnconnectedState) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) break;
        co_await qCoro(socket, &QBluetoothSocket::stateChanged, std::chrono::milliseconds(left));
        if (socket != d->socket.get()) co_return TransportResult::failure(QStringLiteral("Connection replaced"));
    }
    if (socket->state() != QBluetoothSocket::SocketState::ConnectedState) {
        const QString reason = socket->error() == QBluetoothSocket::SocketError::NoSocketError
                                   ? QStringLiteral("Connection timed out")
                                   : socket->errorString();
        socket->abort();
        d->tell(BluetoothStatus::none);
        co_return TransportResult::failure(reason);
    }
    d->tell(BluetoothStatus::connected);
    co_return TransportResult::success();
}

QCoro::Task<TransportResult> BluetoothTransport::send(QByteArray bytes, int timeoutMs) {
    if (!isOpen()) co_return TransportResult::failure(QStringLiteral("Not connected"));
    QBluetoothSocket* socket = d->socket.get();
    if (socket->write(bytes) != bytes.size()) co_return TransportResult::failure(socket->errorString());
    while (socket->bytesToWrite() > 0) {
        const auto written = co_await qCoro(socket, &QBluetoothSocket::bytesWritten, std::chrono::milliseconds(timeoutMs));
        if (socket != d->socket.get()) co_return TransportResult::failure(QStringLiteral("Connection closed"));
        if (!written) {
            socket->abort();
            d->tell(BluetoothStatus::none);
            co_return TransportResult::failure(QStringLiteral("Printer stopped taking data"));
        }
    }
    co_return TransportResult::success();
}

void BluetoothTransport::close() {
    if (!d->socket) return;
    d->socket->disconnectFromService();
    d->tell(BluetoothStatus::none);
}

#else

bool BluetoothTransport::isOpen() const { return false; }

QCoro::Task<TransportResult> BluetoothTransport::open(int) {
    co_return TransportResult::failure(QStringLiteral("Bluetooth is not available on this machine"));
}

QCoro::Task<TransportResult> BluetoothTransport::send(QByteArray, int) {
    co_return TransportResult::failure(QStringLiteral("Bluetooth is not available on this machine"));
}

void BluetoothTransport::close() {}

#endif

namespace {

#ifdef KEMORA_HAVE_BLUETOOTH

class SystemBluetoothDiscovery : public BluetoothDiscovery {
public:
    bool isAvailable() const override { return !QBluetoothLocalDevice::allDevices().isEmpty(); }

    QCoro::Task<QList<FoundBluetoothDevice>> discover(int timeoutMs) override {
        QList<FoundBluetoothDevice> found;
        if (!isAvailable()) co_return found;
        // Ends at the deadline, or earlier when the search ends or fails by itself.
        QTimer end;
        end.setSingleShot(true);
        auto agent = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
        QObject::connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, agent.get(),
                         [&found](const QBluetoothDeviceInfo& info) {
                             const QString address = info.address().toString();
                             if (address.isEmpty() || info.address().isNull()) return;
                             for (const FoundBluetoothDevice& d : found)
                                 if (d.address == address) return;
                             found.append({info.name().isEmpty() ? address : info.name(), address});
                         });
        const auto finish = [&end] { end.start(0); };
        QObject::connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::finished, &end, finish);
        QObject::connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::canceled, &end, finish);
        QObject::connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, &end, finish);
        end.start(std::max(0, timeoutMs));
        agent->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
        co_await qCoro(&end, &QTimer::timeout);
        agent->disconnect();
        agent->stop();
        co_return found;
    }
};

#else

class SystemBluetoothDiscovery : public BluetoothDiscovery {
public:
    bool isAvailable() const override { return false; }
    QCoro::Task<QList<FoundBluetoothDevice>> discover(int) override { co_return QList<FoundBluetoothDevice>{}; }
};

#endif

}  // namespace

std::shared_ptr<BluetoothDiscovery> systemBluetoothDiscovery() { return std::make_shared<SystemBluetoothDiscovery>(); }

}  // namespace kemora::printing
