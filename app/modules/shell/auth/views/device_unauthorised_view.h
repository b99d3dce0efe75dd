// The page of a device the server refused: blocked, or awaiting an administrator's approval.
#pragma once

#include "app/data/models/user_device_model.h"

#include <QWidget>

namespace kemora::auth {

class DeviceUnauthorisedView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceUnauthorisedView(UserDeviceModel device, QWidget* parent = nullptr);

    // "Device Blocked" or "Device Unauthorised", and the line under it (empty: none).
    static QString titleFor(const UserDeviceModel& device);
    static QString lineFor(const UserDeviceModel& device);
};

}  // namespace kemora::auth
