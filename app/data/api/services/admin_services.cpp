#include "app/data/api/services/admin_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<QList<UserModel>>> AdminServices::getAllUsers() {
    ApiAnswer answer = co_await ApiReq::getRecords("user");
    co_return co_await services::listFromDataInBackground<UserModel>(std::move(answer));
}

QCoro::Task<bool> AdminServices::postUser(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("user", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("User Adding Failed"));
}

QCoro::Task<bool> AdminServices::updateUser(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("user", json.toUtf8());
    co_return flagAnswer(answer, FailText::always("User Update Failed"));
}

QCoro::Task<std::optional<QList<UserRoleModel>>> AdminServices::getAllUserRoles() {
    ApiAnswer answer = co_await ApiReq::getRecords("user-role/all");
    co_return co_await services::listFromDataInBackground<UserRoleModel>(std::move(answer));
}

QCoro::Task<bool> AdminServices::createUserRole(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("user-role/create", json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("User Role Creation Failed"));
}

QCoro::Task<bool> AdminServices::updateUserRole(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("user-role/update", json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("User Role Update Failed"));
}

QCoro::Task<bool> AdminServices::deleteUserRole(QString roleId) {
    if (roleId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("user-role/delete").segment(roleId), QByteArray());
    co_return flagSuccess(answer);
}

QCoro::Task<std::optional<QList<CurrencyModel>>> AdminServices::getAllCurrencies() {
    ApiAnswer answer = co_await ApiReq::getRecords("currency/all");
    co_return co_await services::listFromDataInBackground<CurrencyModel>(std::move(answer));
}

}  // namespace kemora
