#include "app/data/api/services/business_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<QList<LocationModel>>> BuisinessServices::getLocations() {
    ApiAnswer answer = co_await ApiReq::getRecords("location");
    co_return co_await services::listFromDataInBackground<LocationModel>(std::move(answer));
}

QCoro::Task<bool> BuisinessServices::updateLocation(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("location", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Location Update Failed"));
}

QCoro::Task<bool> BuisinessServices::registerBusiness(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("app/register", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("Registration Failed"));
}

QCoro::Task<bool> BuisinessServices::updateBusinessData(QString data, QString logoPath) {
    const ApiAnswer answer =
        co_await ApiReq::postFormData("business/self-update", "theFile", logoPath, data, QStringLiteral("PATCH"));
    // Without an answer the REST client has spoken; only a refusal by "success" earns the text.
    if (!answer) co_return false;
    co_return flagNotRefused(answer, FailText::always("Update Failed"));
}

}  // namespace kemora
