/*
 * Decides in two steps what a printer does for a job: first the role that both share, then the
 * output kind from the printer's transport, its method and the two switches. A plan whose kind
 * stays `nothing` may still carry a role, so callers must look at the kind. The endpoint and port
 * functions turn the same printer record into connection data.
 */
#include "app/helpers/print_dispatch.h"

namespace kemora::printing {

// The order of the tests is the priority: a printer marked for invoices and reports serves a job
// carrying both as an invoice. An absent flag counts as false.
PrinterRole roleFor(const PrinterModel& printer, const PrintJobRoles& job) {
    if (job.invoice && printer.isForInvoice.value_or(false)) return PrinterRole::invoice;
    if (job.kot && printer.isForKot.value_or(false)) return PrinterRole::kot;
    if (job.barcode && printer.isForBarcode.value_or(false)) return PrinterRole::barcode;
    if (job.report && printer.isForReports.value_or(false)) return PrinterRole::report;
    return PrinterRole::none;
}

ServePlan planFor(const PrinterModel& printer, const PrintJobRoles& job, bool posSwitchOn, bool pdfSwitchOn) {
    ServePlan plan;
    plan.role = roleFor(printer, job);
    if (plan.role == PrinterRole::none) return plan;
    const std::optional<TransportType> type = transportTypeOf(printer.type.value_or(QString()));
    if (!type) return plan;
    const auto escpos = [&] {
        if (posSwitchOn) {
            plan.kind = ServeKind::escpos;
            plan.transport = *type;
        }
        return plan;
    };
    if (*type != TransportType::usb) return escpos();  // Bluetooth and network always take ESC/POS
    const qint64 method = printer.method.value_or(0);
    if (method == 0) return escpos();
    // With method 1 the ESC/POS switch no longer counts: with the PDF switch off the printer gets
    // nothing.
    if (method != 1 || !pdfSwitchOn) return plan;
    // A PDF printer on USB: the drawer pulse still goes as bytes, labels come from the label sheet.
    if (plan.role == PrinterRole::invoice && job.cashDrawer) {
        plan.kind = ServeKind::escpos;
        plan.transport = TransportType::usb;
    } else if (plan.role == PrinterRole::barcode) {
        plan.kind = ServeKind::labels;
    } else {
        plan.kind = ServeKind::pdfDirect;
    }
    return plan;
}

std::optional<PrinterEndpoint> endpointOf(const PrinterModel& printer, quint16 networkPort) {
    const std::optional<TransportType> type = transportTypeOf(printer.type.value_or(QString()));
    if (!type) return std::nullopt;
    PrinterEndpoint e;
    e.type = *type;
    e.name = printer.name.value_or(QString());
    e.address = printer.address.value_or(QString());
    e.port = networkPort;
    return e;
}

quint16 networkPortOf(const QString& text) {
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    // " 9101 " gives 9101, while "", "abc", "0" and "70000" give the default.
    return ok && port > 0 && port <= 65535 ? quint16(port) : kNetworkPrinterPort;
}

quint16 savedNetworkPort(const PrinterModel& printer) {
    return networkPortOf(printer.port.value_or(QString()));
}

}  // namespace kemora::printing
