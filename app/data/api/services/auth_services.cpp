#include "app/data/api/services/auth_services.h"

namespace kemora {

namespace {
bool isHrm(const QString& userType) { return userType == QLatin1String(Services::kHrmUserType); }
}  // namespace

QCoro::Task<bool> Services::loginGetOtp(QString number, QString userType) {
    ApiPath path = isHrm(userType) ? ApiPath("auth/hrm/otp/get") : ApiPath("auth/otp/get");
    auto call = ApiReq::get(path.segment(number));
    const ApiAnswer answer = co_await std::move(call);
    co_return answer.has_value();
}

QCoro::Task<ApiAnswer> Services::loginSubmitOtp(QString body, QString number, QString userType) {
    ApiPath path = isHrm(userType) ? ApiPath("auth/hrm/otp/verify") : ApiPath("auth/otp/get");
    auto call = ApiReq::post(path.segment(number), body);
    co_return co_await std::move(call);
}

QCoro::Task<ApiAnswer> Services::verifyLogin(QString businessId, QString deviceJson) {
    auto call = ApiReq::post(ApiPath("app/verifyLogin").query(QStringLiteral("businessId"), businessId), deviceJson);
    co_return co_await std::move(call);
}

}  // namespace kemora
