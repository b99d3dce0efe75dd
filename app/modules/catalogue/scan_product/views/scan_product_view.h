// The camera scan screen: the picture under the scan frame over three quarters of the page, and a
// panel with the torch button, a ring and the camera switch.
#pragma once

#include <QWidget>

namespace kemora {
class ScanProductController;
class ScannerOverlay;
}  // namespace kemora

namespace kemora::scan_product {

class ScanProductView : public QWidget {
    Q_OBJECT
public:
    explicit ScanProductView(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();
    ScanProductController* m_c;
    QWidget* m_area;
    QWidget* m_camera = nullptr;
    ScannerOverlay* m_overlay;
    QWidget* m_panel;
};

}  // namespace kemora::scan_product
