/*
 * Carries one scan from the camera's report to the product page. onInit connects the scanner's
 * detected signal to onDetect, which lets the first usable code through, stops the scanner and
 * hands the code to searchProductWithSku. m_scanner can be null, so the methods here test it
 * before use.
 */
#include "app/modules/catalogue/scan_product/controllers/scan_product_controller.h"

#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/haptics.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

ScanProductController::ScanProductController(QObject* parent) : Controller(parent) {}

// Defaulted here, where BarcodeScanSource is a complete type, because the unique_ptr needs that to
// delete it.
ScanProductController::~ScanProductController() = default;

void ScanProductController::onInit() {
    m_scanner = createBarcodeScanSource();
    if (m_scanner)
        connect(m_scanner.get(), &BarcodeScanSource::detected, this,
                [this](const QStringList& codes) { onDetect(codes); });
}

void ScanProductController::onClose() {
    if (m_scanner) m_scanner->stop();
}

QCoro::Task<bool> ScanProductController::searchProductWithSku(QString code) {
    if (Navigator* nav = Navigator::instance()) {
        auto opened = nav->replaceNamed(QStringLiteral("/product-info"), QVariantList{code});
        Q_UNUSED(opened);
    }
    co_return true;
}

void ScanProductController::onDetect(QStringList codes) {
    Haptics::vibrate();
    // Reports that arrive after the first code replaced the screen have nowhere to go.
    if (!m_opened && !codes.isEmpty() && !codes.first().isEmpty()) {
        // Set before the navigation, so that a further report cannot open the page twice. A report
        // whose first code is empty leaves it unset, and scanning goes on.
        m_opened = true;
        if (m_scanner) m_scanner->stop();
        auto task = searchProductWithSku(codes.first());
        Q_UNUSED(task);
    }
    codes.clear();
}

void ScanProductController::toggleTorch() {
    isTorchOn.set(!isTorchOn.value());
    if (m_scanner) m_scanner->setTorch(isTorchOn.value());
}

void ScanProductController::switchCamera() {
    if (m_scanner) m_scanner->switchCamera();
}

}  // namespace kemora
