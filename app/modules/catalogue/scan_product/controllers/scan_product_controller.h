// The camera scan screen: the scanner it runs, the torch button's state, and what a detection does
// (a pulse, then the first code opens the product info panel in place of this screen).
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <memory>

namespace kemora {

class BarcodeScanSource;

class ScanProductController : public Controller {
    Q_OBJECT
public:
    explicit ScanProductController(QObject* parent = nullptr);
    ~ScanProductController() override;

    Rx<bool> isTorchOn{false};
    // The scanner of this screen; none on a machine without a camera.
    BarcodeScanSource* scannerController() const { return m_scanner.get(); }

    void onInit() override;
    void onClose() override;
    // Replaces the scan screen by "/product-info" with [code].
    QCoro::Task<bool> searchProductWithSku(QString code);
    // One report of the scanner: a pulse; the first code, when it has text, is looked up.
    void onDetect(QStringList codes);
    void toggleTorch();
    void switchCamera();

private:
    std::unique_ptr<BarcodeScanSource> m_scanner;
    bool m_opened = false;  // a code has already replaced the screen
};

}  // namespace kemora
