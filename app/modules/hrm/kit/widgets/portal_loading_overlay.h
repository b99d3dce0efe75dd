// The staff portal pages' loading cover.
#pragma once

#include <QWidget>

namespace kemora::hrm_kit {

// Covers `page` while `loading` is set: the primary colour at 10 % with the application icon and a
// busy ring. The portal's list pages share it.
class PortalLoadingOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PortalLoadingOverlay(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_timer = 0;
    int m_angle = 0;
};

}  // namespace kemora::hrm_kit
