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

    // GET "auth/otp/get/<number>" (HRM: "auth/hrm/otp/get/<number>"); true when an answer came.
    static QCoro::Task<bool> loginGetOtp(QString number, QString userType);
    // POST {"password": code} to "auth/otp/get/<number>" (HRM: "auth/hrm/otp/verify/<number>").
    static QCoro::Task<ApiAnswer> loginSubmitOtp(QString body, QString number, QString userType);
    // POST the device description to "app/verifyLogin?businessId=<id>".
    static QCoro::Task<ApiAnswer> verifyLogin(QString businessId, QString deviceJson);
};

}  // namespace kemora
