// A network receipt printer: raw bytes over TCP (port 9100 by convention), one connection a job. A
// send counts as delivered when the printer read the job to its end and closed the connection.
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

private:
    QString m_address;
    quint16 m_port;
    std::unique_ptr<QTcpSocket> m_socket;
};

}  // namespace kemora::printing
