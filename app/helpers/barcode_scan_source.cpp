/*
 * Keeps the one installed factory for scan sources and tidies the text that scans deliver.
 */
#include "app/helpers/barcode_scan_source.h"

namespace kemora {

namespace {
BarcodeScanSourceFactory& factory() {
    // Being local, it is built at the first call, so a factory can be installed even during static
    // initialisation.
    static BarcodeScanSourceFactory instance;
    return instance;
}
}  // namespace

void setBarcodeScanSourceFactory(BarcodeScanSourceFactory f) {
    factory() = std::move(f);
}

std::optional<QString> scannedCode(const QString& text) {
    const auto around = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && around(text.at(from))) ++from;
    while (to > from && around(text.at(to - 1))) --to;
    const QString code = text.mid(from, to - from);
    if (code.isEmpty() || code == QLatin1String("-1")) return std::nullopt;
    return code;
}

std::unique_ptr<BarcodeScanSource> createBarcodeScanSource() {
    // Calling an empty std::function would throw, so without an installed factory the result is
    // null.
    return factory() ? factory()() : nullptr;
}

}  // namespace kemora
