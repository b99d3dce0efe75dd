// What the sign-in reads of the server's answers, apart from the screens: the device check's answer
// at start and the answer to a one-time code. UI-free, so that hostile answers can be fed to it whole.
#pragma once

#include "app/data/models/business_model.h"
#include "app/data/models/business_settings_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/user_device_model.h"
#include "app/data/models/user_model.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace kemora::sign_in {

inline const QString kHrmUser = QStringLiteral("kemora_hrm_user");
inline const QString kBackOfficeUser = QStringLiteral("kemora_user");

// The device check's answer, read whole. A refusal or an unreadable answer carries the message to
// show and nothing of a session; a sign-in carries the token and the route to land on.
struct CheckAnswer {
    enum class Kind { unreadable, refused, noToken, signedIn };
    Kind kind = Kind::unreadable;
    QString message;  // what the snackbar says; empty for a sign-in
    // A refusal naming a blacklisted or not whitelisted device: the device page opens for it.
    std::optional<UserDeviceModel> device;

    QString token;
    std::optional<BusinessModel> business;
    std::optional<QList<LocationModel>> locations;  // a list that came; items that are no object skipped
    std::optional<BusinessSettings> businessSettings;
    UserModel user;
    std::optional<HrmUserModel> hrmUser;  // a staff portal user only, its locations as ids
    QString route;                        // "/business-registration", "/hrm-myportal-landing" or "/layout"
};

// `userType` is the type of the saved session being checked.
CheckAnswer readCheckAnswer(const QJsonValue& answer, const QString& userType);

// The answer to a one-time code (a refusal by "success": false has been told before it gets here).
struct OtpAnswer {
    bool ok = false;
    QString message;  // "Login Failed, Please try again" when there is no type or no token
    QString userType;
    QString token;
    UserModel user;
    BusinessModel business;
    QString name;  // the account's name in the saved sessions
};

OtpAnswer readOtpAnswer(const QJsonValue& answer);

}  // namespace kemora::sign_in
