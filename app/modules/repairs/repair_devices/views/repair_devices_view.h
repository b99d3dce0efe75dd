// The devices master page ("/repair-devices": one card per device) and the quick-add device form
// that it and the job sheet intake forms open (`AddDevicesController::addDevice`).
#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

namespace kemora {
class AddDevicesController;
}

namespace kemora::repair_devices {

class RepairDevicesView : public QWidget {
    Q_OBJECT
public:
    explicit RepairDevicesView(QWidget* parent = nullptr);
};

// The picture of a device type: mobile, laptop, tablet, desktop and printer have their own (the
// type compared without regard to case); anything else the generic one.
QPixmap deviceTypePicture(const std::optional<QString>& type, int size, qreal dpr = 1.0);

}  // namespace kemora::repair_devices
