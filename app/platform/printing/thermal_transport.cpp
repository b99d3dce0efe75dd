/*
 * Converts between the "PrinterType.…" words and transport types, and derives the key by which
 * connections are shared.
 */
#include "app/platform/printing/thermal_transport.h"

namespace kemora::printing {

// The match is exact, including case: "usb" alone gives nothing. Keep the words in step with
// transportWord.
std::optional<TransportType> transportTypeOf(const QString& word) {
    if (word == QLatin1String("PrinterType.usb")) return TransportType::usb;
    if (word == QLatin1String("PrinterType.bluetooth")) return TransportType::bluetooth;
    if (word == QLatin1String("PrinterType.network")) return TransportType::network;
    return std::nullopt;
}

QString transportWord(TransportType type) {
    switch (type) {
        case TransportType::usb:
            return QStringLiteral("PrinterType.usb");
        case TransportType::bluetooth:
            return QStringLiteral("PrinterType.bluetooth");
        case TransportType::network:
            return QStringLiteral("PrinterType.network");
    }
    return {};
}

// A USB printer named Bar gives "usb|Bar". The name is left out for the other types, so renaming
// such a printer keeps its connection, while a different network port means a separate one.
QString PrinterEndpoint::key() const {
    switch (type) {
        case TransportType::usb:
            return QStringLiteral("usb|") + name;
        case TransportType::bluetooth:
            return QStringLiteral("bluetooth|") + address;
        case TransportType::network:
            return QStringLiteral("network|%1|%2").arg(address).arg(port);
    }
    return {};
}

QString PrinterEndpoint::label() const {
    if (!name.isEmpty()) return name;
    return address;
}

}  // namespace kemora::printing
