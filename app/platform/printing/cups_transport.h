// A USB receipt printer as the operating system knows it: the bytes go to the system printer of that
// name as a raw job (no filter touches them). The blocking print-system calls run on a worker thread;
// the print system's library (libcups) is loaded by the first of them.
#pragma once

#include "app/platform/printing/thermal_transport.h"

#include <QStringList>

namespace kemora::printing {

class CupsRawTransport : public ThermalTransport {
public:
    explicit CupsRawTransport(QString printerName);

    // Opening checks that the system knows the printer; there is no lasting connection to keep.
    QCoro::Task<TransportResult> open(int timeoutMs) override;
    QCoro::Task<TransportResult> send(QByteArray bytes, int timeoutMs) override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }

private:
    QString m_name;
    bool m_open = false;
};

// The names of the printers the system knows, in its order; empty when the print system is absent.
QCoro::Task<QStringList> systemPrinterNames();
// True when the program was built with the print system's raw-job support and the machine has the
// print system's library (loaded by this call, or by the first USB print).
bool hasRawPrintSupport();

}  // namespace kemora::printing
