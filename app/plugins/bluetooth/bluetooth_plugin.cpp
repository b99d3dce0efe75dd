// Bluetooth receipt printers through QtBluetooth: an RFCOMM socket to the serial port service, and
// the search for devices nearby. A plugin of its own so that QtBluetooth is mapped only when a
// Bluetooth printer is first used, never at start-up.
#include "app/platform/plugins/bluetooth_plugin.h"
#include "app/platform/signal_wait.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

namespace kemora::plugins {

namespace {

class RfcommLink final : public BluetoothLink {
public:
    ~RfcommLink() override {
        if (m_socket) m_socket->abort();
    }

    QCoro::Task<QString> connectTo(QString text, int timeoutMs) override {
        const QBluetoothAddress address(text);
        if (m_socket) m_socket->abort();
        m_socket = std::make_unique<QBluetoothSocket>(QBluetoothServiceInfo::RfcommProtocol);
        QBluetoothSocket* socket = m_socket.get();
        socket->connectToService(address, QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
        QElapsedTimer clock;
        clock.start();
        // Each state change is looked at until the socket is connected, gave up, or the time ran out.
        while (socket->state() != QBluetoothSocket::SocketState::ConnectedState &&
               socket->state() != QBluetoothSocket::SocketState::UnconnectedState) {
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0) break;
            co_await qCoro(socket, &QBluetoothSocket::stateChanged, std::chrono::milliseconds(left));
            if (socket != m_socket.get()) co_return QStringLiteral("Connection replaced");
        }
        if (socket->state() == QBluetoothSocket::SocketState::ConnectedState) co_return QString();
        const QString reason = socket->error() == QBluetoothSocket::SocketError::NoSocketError
                                   ? QStringLiteral("Connection timed out")
                                   : socket->errorString();
        socket->abort();
        co_return reason;
    }

    QCoro::Task<QString> write(QByteArray bytes, int timeoutMs) override {
        if (!isConnected()) co_return QStringLiteral("Not connected");
        QBluetoothSocket* socket = m_socket.get();
        if (socket->write(bytes) != bytes.size()) co_return socket->errorString();
        while (socket->bytesToWrite() > 0) {
            const auto written =
                co_await qCoro(socket, &QBluetoothSocket::bytesWritten, std::chrono::milliseconds(timeoutMs));
            if (socket != m_socket.get()) co_return QStringLiteral("Connection closed");
            if (!written) {
                socket->abort();
                co_return QStringLiteral("Printer stopped taking data");
            }
        }
        co_return QString();
    }

    bool isConnected() const override {
        return m_socket && m_socket->state() == QBluetoothSocket::SocketState::ConnectedState;
    }
    void disconnect() override {
        if (m_socket) m_socket->disconnectFromService();
    }
    void abort() override {
        if (m_socket) m_socket->abort();
    }

private:
    std::unique_ptr<QBluetoothSocket> m_socket;
};

}  // namespace

class QtBluetoothPlugin final : public QObject, public BluetoothPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KEMORA_BLUETOOTH_PLUGIN_IID)
    Q_INTERFACES(kemora::plugins::BluetoothPlugin)
public:
    bool isDeviceAddress(const QString& text) const override {
        return !text.trimmed().isEmpty() && !QBluetoothAddress(text).isNull();
    }

    bool hasAdapter() const override { return !QBluetoothLocalDevice::allDevices().isEmpty(); }

    QCoro::Task<QList<BluetoothDevice>> discover(int timeoutMs) override {
        QList<BluetoothDevice> found;
        if (!hasAdapter()) co_return found;
        // Ends at the deadline, or earlier when the search ends or fails by itself.
        QTimer end;
        end.setSingleShot(true);
        auto agent = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
        QObject::connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, agent.get(),
                         [&found](const QBluetoothDeviceInfo& info) {
                             const QString address = info.address().toString();
                             if (address.isEmpty() || info.address().isNull()) return;
                             for (const BluetoothDevice& d : found)
                                 if (d.address == address) return;
                             found.append({info.name().isEmpty() ? address : info.name(), address});
                         });
        const auto finish = [&end] { end.start(0); };
        QObject::connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::finished, &end, finish);
        QObject::connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::canceled, &end, finish);
        QObject::connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, &end, finish);
        end.start(std::max(0, timeoutMs));
        agent->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
        co_await SignalWait(&end, &QTimer::timeout);
        agent->disconnect();
        agent->stop();
        co_return found;
    }

    std::unique_ptr<BluetoothLink> createLink() override { return std::make_unique<RfcommLink>(); }
};

}  // namespace kemora::plugins

#include "bluetooth_plugin.moc"
