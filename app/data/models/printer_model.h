// A printer configured on this machine: how it is reached and which documents it prints. The whole
// list is kept as one JSON array text under the preference key "printers".
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <functional>

namespace kemora::printer_model {

inline constexpr char kPrintersKey[] = "printers";

struct PrinterModel {
    std::optional<QString> name;  // the device name; for a PDF printer the system printer's name
    std::optional<QString> type;  // "PrinterType.usb", "PrinterType.bluetooth" or "PrinterType.network"
    std::optional<bool> isForInvoice;
    std::optional<bool> isForKot;  // false when missing
    std::optional<bool> isForBarcode;
    std::optional<bool> isForReports;
    std::optional<qint64> method;  // USB: 0 ESC/POS bytes, 1 PDF through the system printer
    std::optional<QString> address;
    std::optional<QString> port;
    std::optional<QString> vendorId;   // carried only
    std::optional<QString> productId;  // carried only
    std::optional<qint64> billType;    // 0 when missing; carried only

    KEMORA_RECORD(PrinterModel);
};

// A missing required key is reported and leaves that printer's field empty; the other printers are
// kept. An element that is not an object is skipped.
QList<PrinterModel> printerModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray printerModelsToJson(const QList<PrinterModel>& printers);

// Writes the list with one overwriting write of `write(key, text)` (never a delete first, so a failed
// write leaves the stored list as it was) and gives its success.
using TextWriter = std::function<bool(const QString& key, const QByteArray& text)>;
bool savePrinterModels(const TextWriter& write, const QList<PrinterModel>& printers);

}  // namespace kemora::printer_model

namespace kemora {
using printer_model::PrinterModel;
using printer_model::printerModelsFromJson;
using printer_model::printerModelsToJson;
}  // namespace kemora
