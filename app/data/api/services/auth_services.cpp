#include "app/data/api/services/auth_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

namespace {
bool isHrm(const QString& userType) {
    return userType == QLatin1String(Services::kHrmUserType);
}
}  // namespace

QCoro::Task<bool> Services::loginGetOtp(QString number, QString userType) {
    ApiPath path = isHrm(userType) ? ApiPath("auth/hrm/otp/get") : ApiPath("auth/otp/get");
    auto call = ApiReq::get(path.segment(number));
    const ApiAnswer answer = co_await std::move(call);
    co_return services::flagAnswer(answer);
}

QCoro::Task<ApiAnswer> Services::loginSubmitOtp(const QString& code, QString number, QString userType) {
    ApiPath path = isHrm(userType) ? ApiPath("auth/hrm/otp/verify") : ApiPath("auth/otp/get");
    auto call = ApiReq::post(path.segment(number), services::jsonBody(QJsonObject{{QStringLiteral("password"), code}}));
    ApiAnswer answer = co_await std::move(call);
    // A refused code is no sign-in: the server's reason is told here, once.
    if (answer && services::refusedBySuccess(*answer)) {
        services::showRefusal(answer);
        co_return std::nullopt;
    }
    co_return answer;
}

QCoro::Task<ApiAnswer> Services::verifyLogin(QString businessId, const Device& device) {
    const QJsonObject body{{QStringLiteral("platform"), device.platform},
                           {QStringLiteral("info"), device.info},
                           {QStringLiteral("os_version"), device.osVersion},
                           {QStringLiteral("device_model"), device.deviceModel},
                           {QStringLiteral("otherInfo"), QJsonObject{}}};
    auto call = ApiReq::post(ApiPath("app/verifyLogin").query(QStringLiteral("businessId"), businessId),
                             services::jsonBody(body));
    co_return co_await std::move(call);
}

}  // namespace kemora
