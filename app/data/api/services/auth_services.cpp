#include "app/data/api/services/auth_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

namespace {
bool isHrm(const QString& userType) { return userType == QLatin1String(Services::kHrmUserType); }
}  // namespace

QCoro::Task<bool> Services::loginGetOtp(QString number, QString userType) {
    ApiPath path = isHrm(userType) ? ApiPath("auth/hrm/otp/get") : ApiPath("auth/otp/get");
    auto call = ApiReq::get(path.segment(number));
    const ApiAnswer answer = co_await std::move(call);
    co_return services::flagAnswer(answer);
}

QCoro::Task<ApiAnswer> Services::loginSubmitOtp(QString body, QString number, QString userType) {
    ApiPath path = isHrm(userType) ? ApiPath("auth/hrm/otp/verify") : ApiPath("auth/otp/get");
    auto call = ApiReq::post(path.segment(number), body.toUtf8());
    ApiAnswer answer = co_await std::move(call);
    // A refused code is no sign-in: the server's reason is told here, once.
    if (answer && services::refusedBySuccess(*answer)) {
        services::showRefusal(answer);
        co_return std::nullopt;
    }
    co_return answer;
}

QCoro::Task<ApiAnswer> Services::verifyLogin(QString businessId, QString deviceJson) {
    auto call = ApiReq::post(ApiPath("app/verifyLogin").query(QStringLiteral("businessId"), businessId), deviceJson.toUtf8());
    co_return co_await std::move(call);
}

}  // namespace kemora
