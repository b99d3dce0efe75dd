// A login device as the server keeps it: which machine, whose, and whether an administrator has
// approved ("isWhitelisted") or blocked ("isBlacklisted") it.
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/data/models/record.h"
#include "app/data/models/user_model.h"

#include <QDateTime>

namespace kemora::user_device_model {

struct UserDeviceModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> userId;
    Box<UserModel> user;
    Box<HrmUserModel> hrmUser;
    std::optional<QString> status;
    std::optional<bool> isWhitelisted;
    std::optional<bool> isBlacklisted;
    std::optional<QString> os;
    std::optional<QString> deviceId;
    std::optional<QDateTime> dateRequestedAt;

    KEMORA_RECORD(UserDeviceModel);
};

}  // namespace kemora::user_device_model

namespace kemora {
using user_device_model::UserDeviceModel;
}  // namespace kemora
