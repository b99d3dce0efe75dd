// The sign-in calls: the one-time code of each user type and the check of a saved session
// together with this machine's description.
#pragma once

#include "app/data/api/base_api.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace kemora {

class Services {
public:
    Services() = delete;

    static constexpr const char* kHrmUserType = "kemora_hrm_user";

    // GET "auth/otp/get/<number>" (HRM: "auth/hrm/otp/get/<number>"); true when an answer came
    // and was not refused ("success" false: its reason is told).
    static QCoro::Task<bool> loginGetOtp(QString number, QString userType);
    // POST {"password": code} to "auth/otp/get/<number>" (HRM: "auth/hrm/otp/verify/<number>"):
    // the answer, or nothing (a refusal's reason told).
    static QCoro::Task<ApiAnswer> loginSubmitOtp(const QString& code, QString number, QString userType);
    // This machine as the device check names it: {"device_model", "info", "os_version",
    // "otherInfo": {}, "platform"}.
    struct Device {
        QString platform;
        QString info;  // the machine's unique id
        QString osVersion;
        QString deviceModel;
    };
    // POST the device to "app/verifyLogin?businessId=<id>". The answer as it came: a refusal
    // carries the device's state, which the caller reads and tells.
    static QCoro::Task<ApiAnswer> verifyLogin(QString businessId, const Device& device);
};

}  // namespace kemora
