// A network receipt printer: raw bytes over TCP (port 9100 by convention), one connection a job. A
// send counts as delivered when the printer took every byte and then closed the connection in order;
// a reset, or a close while bytes are still unsent or unacknowledged, is "Printer did not confirm the
// job"; every byte taken and the connection held open is "sent, not confirmed" (docs/printing.md).
#pragma once

#include "app/platform/printing/thermal_transport.h"

#include <memory>

class QTcpSocket;

namespace kemora::printing {

class TcpTransport : public ThermalTransport {
public:
    TcpTransport(QString address, quint16 port);
    ~TcpTransport() override;

    QCoro::Task<TransportResult> open(int timeoutMs) override;
    QCoro::Task<TransportResult> send(QByteArray bytes, int timeoutMs) override;
    void close() override;
    bool isOpen() const override;

    static QString notConfirmedText() { return QStringLiteral("Printer did not confirm the job"); }
    static QString sentUnconfirmedText() { return QStringLiteral("Printer took the job without confirming it"); }

private:
    QString m_address;
    quint16 m_port;
    std::unique_ptr<QTcpSocket> m_socket;
};

}  // namespace kemora::printing
