#include "app/data/models/printer_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::printer_model {

namespace {

const FieldList<PrinterModel>& printerFields() {
    using M = PrinterModel;
    static const FieldList<M> list{
        field("name", &M::name).required(),
        field("type", &M::type).required(),
        field("isForInvoice", &M::isForInvoice).required(),
        // Printers saved before kitchen tickets and bill types existed lack these two.
        field("isForKot", &M::isForKot).defaultAlways(false),
        field("isForBarcode", &M::isForBarcode).required(),
        field("isForReports", &M::isForReports).required(),
        field("method", &M::method).required(),
        field("address", &M::address),
        field("port", &M::port),
        field("vendorId", &M::vendorId),
        field("productId", &M::productId),
        field("billType", &M::billType).defaultAlways(0),
    };
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(PrinterModel, printerFields)

QList<PrinterModel> printerModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<PrinterModel>(text, context);
}

QByteArray printerModelsToJson(const QList<PrinterModel>& printers) {
    return recordsToJsonText(printers);
}

bool savePrinterModels(const TextWriter& write, const QList<PrinterModel>& printers) {
    return write(QString::fromLatin1(kPrintersKey), printerModelsToJson(printers));
}

}  // namespace kemora::printer_model
