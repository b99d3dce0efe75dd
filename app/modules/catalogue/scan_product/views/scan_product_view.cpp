/*
 * Builds the scan page as a top bar above a body whose layers are positioned by hand. The
 * constructor takes the controller from the Registry, puts the picture, the overlay and the button
 * panel into m_area, and wires the buttons to the controller. The torch icon follows isTorchOn
 * rather than the click itself. place() runs on each resize and each show, and a show also starts
 * the scanner.
 */
#include "app/modules/catalogue/scan_product/views/scan_product_view.h"

#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/scan_product/controllers/scan_product_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/steppers.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::scan_product {

namespace {

ScanProductController* scanController() {
    Registry& r = Registry::instance();
    // A controller that is already registered is kept, so the view works with the one from the
    // route's binding.
    r.lazyPutIfMissing<ScanProductController>();
    return r.find<ScanProductController>();
}

IconKind torchIcon(bool on) {
    return on ? IconKind::sun : IconKind::moon;
}

}  // namespace

ScanProductView::ScanProductView(QWidget* parent) : QWidget(parent), m_c(scanController()) {
    setObjectName(QStringLiteral("ScanProductView"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("scanTopBar"));
    bar->setStyleSheet(QStringLiteral("#scanTopBar{border-bottom:1px solid %1;}")
                           .arg(getBorderColor(getThemeStatus(), false).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 8);
    row->addWidget(backControl());
    auto* title = new CustomText(QStringLiteral("Scan Barcode"), {.size = 17, .weight = 600});
    title->setObjectName(QStringLiteral("scanTitle"));
    row->addWidget(title);
    row->addStretch(1);
    page->addWidget(bar);

    // The body: the camera area over its top three quarters, the panel over the bottom third.
    m_area = new QWidget;
    m_area->setObjectName(QStringLiteral("scanBody"));
    page->addWidget(m_area, 1);
    // Made before the overlay, because Qt stacks later siblings on top. Without a scanner m_camera
    // stays null, and place() passes that null on.
    if (BarcodeScanSource* source = m_c->scannerController()) m_camera = source->createView(m_area);
    m_overlay = new ScannerOverlay(m_area);
    // The callbacks hold a guarded pointer, so a click after the controller is gone does nothing.
    QPointer<ScanProductController> c(m_c);
    auto* torch = scanRoundButton(QStringLiteral("torchButton"), torchIcon(false), [c] {
        if (c) c->toggleTorch();
    });
    auto* flip = scanRoundButton(QStringLiteral("switchCameraButton"), IconKind::swap, [c] {
        if (c) c->switchCamera();
    });
    m_panel = scanButtonPanel(m_area, torch, flip);
    torch->setProperty("torchOn", false);
    QPointer<RoundedIconButtonMobile> torchGuard(torch);
    m_c->isTorchOn.subscribe(this, [torchGuard, c] {
        if (!torchGuard || !c) return;
        torchGuard->setIconKind(torchIcon(c->isTorchOn()));
        torchGuard->setProperty("torchOn", c->isTorchOn());
    });
}

// No layout is set on m_area here, so its layers keep their old geometry until this runs.
void ScanProductView::place() {
    placeScanLayers(m_area, m_camera, m_overlay, m_panel);
}

void ScanProductView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void ScanProductView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    place();
    // The scanner starts when its picture is on screen.
    if (BarcodeScanSource* source = m_c->scannerController()) source->start();
}

}  // namespace kemora::scan_product
