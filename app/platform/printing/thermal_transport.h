// The way ESC/POS bytes reach a thermal printer: one transport object per printer (TCP to its address,
// a raw job on the system printer of its name for USB, an RFCOMM socket for Bluetooth). Every open and
// send answers with its own result, and every wait has a time-out, so one dead printer never holds up
// the others or the window.
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora::printing {

enum class TransportType { usb, bluetooth, network };

// "PrinterType.usb", "PrinterType.bluetooth", "PrinterType.network"; nothing for any other word.
std::optional<TransportType> transportTypeOf(const QString& word);
QString transportWord(TransportType type);

inline constexpr quint16 kNetworkPrinterPort = 9100;
inline constexpr int kConnectTimeoutMs = 5000;

// Where one printer is reached. Two records with the same key share one connection.
struct PrinterEndpoint {
    TransportType type = TransportType::network;
    QString name;     // USB: the system printer's name; Bluetooth: the device name
    QString address;  // network: the IP address; Bluetooth: the device address
    quint16 port = kNetworkPrinterPort;

    // USB by name, Bluetooth by address, network by address and port.
    QString key() const;
    // What a message calls the printer: its name, else its address.
    QString label() const;
};

struct TransportResult {
    bool ok = false;
    QString error;  // empty when ok
    // Not ok, yet every byte was taken: the printer kept the connection open without confirming the
    // end of the job. It may well have printed, so this is no "not reachable" (which invites a reprint).
    bool sentUnconfirmed = false;
    static TransportResult success() { return {true, {}}; }
    static TransportResult failure(QString error) { return {false, std::move(error)}; }
    static TransportResult unconfirmed(QString error) { return {false, std::move(error), true}; }
};

class ThermalTransport {
public:
    virtual ~ThermalTransport() = default;
    // Opens the connection; false (with the reason) when the printer did not answer within `timeoutMs`.
    virtual QCoro::Task<TransportResult> open(int timeoutMs) = 0;
    // Hands the bytes to the printer; succeeds only as far as the transport can tell they arrived (a
    // network printer: read to the end of the job, docs/printing.md "Delivered"). Fails when the
    // connection is not open, the write stalls or no confirmation comes within `timeoutMs`.
    virtual QCoro::Task<TransportResult> send(QByteArray bytes, int timeoutMs) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

}  // namespace kemora::printing
