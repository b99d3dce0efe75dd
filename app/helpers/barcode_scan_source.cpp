#include "app/helpers/barcode_scan_source.h"

namespace kemora {

namespace {
BarcodeScanSourceFactory& factory() {
    static BarcodeScanSourceFactory instance;
    return instance;
}
}  // namespace

void setBarcodeScanSourceFactory(BarcodeScanSourceFactory f) { factory() = std::move(f); }

std::unique_ptr<BarcodeScanSource> createBarcodeScanSource() {
    return factory() ? factory()() : nullptr;
}

}  // namespace kemora
