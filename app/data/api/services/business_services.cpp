#include "app/data/api/services/business_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<QList<LocationModel>>> BuisinessServices::getLocations() {
    ApiAnswer answer = co_await ApiReq::getRecords("location");
    co_return co_await services::listFromDataInBackground<LocationModel>(std::move(answer));
}

QCoro::Task<bool> BuisinessServices::updateLocation(const LocationModel& location) {
    const ApiAnswer answer = co_await ApiReq::patch("location", locationModelToJson(location));
    co_return flagAnswer(answer, FailText::always("Location Update Failed"));
}

QCoro::Task<bool> BuisinessServices::registerBusiness(const Registration& registration) {
    const QJsonObject body{
        {QStringLiteral("businessData"), QString::fromUtf8(businessModelToJson(registration.business))},
        {QStringLiteral("locationData"), QString::fromUtf8(locationModelToJson(registration.location))},
        {QStringLiteral("userData"), QString::fromUtf8(userModelToJson(registration.user))}};
    const ApiAnswer answer = co_await ApiReq::post("app/register", jsonBody(body));
    co_return flagAnswer(answer, FailText::always("Registration Failed"));
}

QCoro::Task<bool> BuisinessServices::updateBusinessData(const BusinessProfile& profile, QString logoPath) {
    QJsonObject fields;
    const std::pair<const char*, const QString*> filled[] = {
        {"name", &profile.name},           {"mailId", &profile.mailId},
        {"contactNo", &profile.contactNo}, {"contactNo2", &profile.contactNo2},
        {"website", &profile.website},     {"gstin", &profile.gstin},
    };
    for (const auto& [key, value] : filled)
        if (!value->isEmpty()) fields.insert(QLatin1String(key), *value);
    fields.insert(QStringLiteral("folder"), QStringLiteral("logos"));
    const QString data = QString::fromUtf8(jsonBody(fields));
    const ApiAnswer answer =
        co_await ApiReq::postFormData("business/self-update", "theFile", logoPath, data, QStringLiteral("PATCH"));
    // Without an answer the REST client has spoken; only a refusal by "success" earns the text.
    if (!answer) co_return false;
    co_return flagNotRefused(answer, FailText::always("Update Failed"));
}

}  // namespace kemora
