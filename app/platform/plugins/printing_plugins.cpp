/*
 * Fetches the PDF, print and Bluetooth plugins by name through `load`, whose cast also gives
 * nullptr when a plugin lacks the requested interface.
 */
#include "app/platform/plugins/bluetooth_plugin.h"
#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/plugins/pdf_pages_plugin.h"
#include "app/platform/plugins/print_plugin.h"

namespace kemora::plugins {

PdfPagesPlugin* pdfPages() {
    return load<PdfPagesPlugin>(QStringLiteral("pdf"));
}

PrintPlugin* print() {
    return load<PrintPlugin>(QStringLiteral("print"));
}

BluetoothPlugin* bluetooth() {
    return load<BluetoothPlugin>(QStringLiteral("bluetooth"));
}

}  // namespace kemora::plugins
