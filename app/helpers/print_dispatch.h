// Which printer gets what for one print job: the table of printer type × method × the two output
// switches × the job's roles × the printer's roles. Pure data in, a plan out, so the whole table is
// tested without a printer.
#pragma once

#include "app/data/models/printer_model.h"
#include "app/platform/printing/thermal_transport.h"

#include <optional>

namespace kemora::printing {

// The roles a job carries; a cash-drawer pulse is an invoice job with `cashDrawer` set.
struct PrintJobRoles {
    bool barcode = false;
    bool invoice = false;
    bool kot = false;
    bool report = false;
    bool cashDrawer = false;
};

enum class PrinterRole { none, invoice, kot, barcode, report };

enum class ServeKind {
    nothing,
    escpos,     // the ESC/POS bytes over the printer's own transport
    pdfDirect,  // the PDF on the system printer of the printer's name
    labels,     // the open label sheet on the system printer of the printer's name
};

struct ServePlan {
    PrinterRole role = PrinterRole::none;
    ServeKind kind = ServeKind::nothing;
    std::optional<TransportType> transport;  // set for escpos
};

// The first of invoice, kitchen ticket, barcode, report that both the job and the printer carry.
PrinterRole roleFor(const PrinterModel& printer, const PrintJobRoles& job);
// What the printer gets for the job: at most one serve per printer per job.
ServePlan planFor(const PrinterModel& printer, const PrintJobRoles& job, bool posSwitchOn, bool pdfSwitchOn);
// The endpoint a printer record is connected to; nothing for a type that is not a transport.
std::optional<PrinterEndpoint> endpointOf(const PrinterModel& printer, quint16 networkPort = kNetworkPrinterPort);
// The port a network printer record was set up with; 9100 when it has none or one out of range.
quint16 savedNetworkPort(const PrinterModel& printer);
quint16 networkPortOf(const QString& text);

}  // namespace kemora::printing
