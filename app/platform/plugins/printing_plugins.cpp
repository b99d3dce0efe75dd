#include "app/platform/plugins/bluetooth_plugin.h"
#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/plugins/pdf_pages_plugin.h"

namespace kemora::plugins {

PdfPagesPlugin* pdfPages() { return load<PdfPagesPlugin>(QStringLiteral("pdf")); }

BluetoothPlugin* bluetooth() { return load<BluetoothPlugin>(QStringLiteral("bluetooth")); }

}  // namespace kemora::plugins
