/*
 * Turns the server's JSON answers into plain structs the sign-in can act on, touching neither
 * widgets nor the saved session. Both readers settle failure first and return early with a message
 * to show, so a caller has to look at `kind` or `ok` before using the other fields. After that
 * they take the token, then the models, whose parsing is left to each model's fromJson.
 */
#include "app/modules/shell/auth/controllers/sign_in_answers.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kemora::sign_in {

namespace {
QString textOf(const QJsonObject& o, const char* key) {
    // A missing key and a value that is not a string both come out empty, so a token sent as a
    // number counts as no token.
    return o.value(QLatin1String(key)).toString();
}
}  // namespace

CheckAnswer readCheckAnswer(const QJsonValue& answer, const QString& userType) {
    CheckAnswer out;
    if (!answer.isObject()) {
        out.message = QStringLiteral("Error! (ECACCL2)");
        return out;
    }
    const QJsonObject o = answer.toObject();
    // Only a literal false refuses. A missing "success", null or the string "false" goes on to the
    // token check.
    if (o.value(QLatin1String("success")) == QJsonValue(false)) {
        out.kind = CheckAnswer::Kind::refused;
        const QJsonValue response = o.value(QLatin1String("response"));
        out.message = response.isString() ? response.toString() : QStringLiteral("Something went wrong");
        const QJsonValue data = o.value(QLatin1String("data"));
        if (data.isObject()) {
            const UserDeviceModel device = UserDeviceModel::fromJson(data.toObject());
            // An absent whitelist flag is not equal to an explicit false, so a device with neither
            // flag set opens no device page.
            if (device.isBlacklisted.value_or(false) || device.isWhitelisted == std::optional<bool>(false))
                out.device = device;
        }
        return out;
    }
    out.token = textOf(o, "token");
    if (out.token.isEmpty()) {
        out.kind = CheckAnswer::Kind::noToken;
        out.message = QStringLiteral("Token Not Found");
        return out;
    }
    out.kind = CheckAnswer::Kind::signedIn;
    if (o.value(QLatin1String("business")).isObject())
        out.business = BusinessModel::fromJson(o.value(QLatin1String("business")).toObject());
    // An empty array gives an empty list, while a missing or malformed value leaves `locations`
    // unset.
    if (o.value(QLatin1String("allLocations")).isArray()) {
        QList<LocationModel> locations;
        for (const QJsonValue& v : o.value(QLatin1String("allLocations")).toArray())
            if (v.isObject()) locations.append(LocationModel::fromJson(v.toObject()));
        out.locations = locations;
    }
    if (o.value(QLatin1String("businessSettings")).isObject())
        out.businessSettings = BusinessSettings::fromJson(o.value(QLatin1String("businessSettings")).toObject());

    QJsonObject userJson = o.value(QLatin1String("user")).toObject();
    out.user = UserModel::fromJson(userJson);
    if (userType == kHrmUser) {
        // The staff record names its locations by id; the answer may give them whole.
        QJsonArray ids;
        // [{"_id": "a"}, "b"] becomes ["a", "b"]. `out.user` was read before this, so it still
        // sees the locations as they were sent.
        for (const QJsonValue& l : userJson.value(QLatin1String("locations")).toArray())
            ids.append(l.isObject() ? l.toObject().value(QLatin1String("_id")) : l);
        userJson.insert(QStringLiteral("locations"), ids);
        out.hrmUser = HrmUserModel::fromJson(userJson);
    }
    // Registration needs both conditions: a user with an unfinished profile but a business id goes
    // on to the landing page.
    if (!out.user.isProfileCompleted.value_or(false) && out.user.business.value_or(QString()).isEmpty())
        out.route = QStringLiteral("/business-registration");
    else
        out.route = userType == kHrmUser ? QStringLiteral("/hrm-myportal-landing") : QStringLiteral("/layout");
    return out;
}

OtpAnswer readOtpAnswer(const QJsonValue& answer) {
    OtpAnswer out;
    const QJsonObject o = answer.toObject();
    out.userType = textOf(o, "userType");
    out.token = textOf(o, "token");
    // `ok` stays false here, though one of the two fields may already be filled.
    if (out.userType.isEmpty() || out.token.isEmpty()) {
        out.message = QStringLiteral("Login Failed, Please try again");
        return out;
    }
    out.ok = true;
    out.user = UserModel::fromJson(o.value(QLatin1String("user")).toObject());
    if (out.userType == kHrmUser) {
        out.name = out.user.phone.value_or(QString());
    } else {
        out.name = out.user.userName.value_or(QString());
        // With no user name and the phone 5550001 the account is called "User 5550001".
        if (out.name.isEmpty()) out.name = QStringLiteral("User ") + out.user.phone.value_or(QString());
    }
    out.business = BusinessModel::fromJson(o.value(QLatin1String("business")).toObject());
    return out;
}

}  // namespace kemora::sign_in
