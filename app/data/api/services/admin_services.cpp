#include "app/data/api/services/admin_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

namespace {

QByteArray roleBody(const UserRoleModel& role) {
    QJsonObject body = role.toJson();
    if (!role.id || role.id->isEmpty()) body.remove(QStringLiteral("_id"));
    return jsonBody(body);
}

}  // namespace

QCoro::Task<std::optional<QList<UserModel>>> AdminServices::getAllUsers() {
    ApiAnswer answer = co_await ApiReq::getRecords("user");
    co_return co_await services::listFromDataInBackground<UserModel>(std::move(answer));
}

QCoro::Task<bool> AdminServices::postUser(const UserModel& user) {
    const ApiAnswer answer = co_await ApiReq::post("user", userModelToJson(user));
    co_return flagAnswer(answer, FailText::always("User Adding Failed"));
}

QCoro::Task<bool> AdminServices::updateUser(const UserModel& user) {
    const ApiAnswer answer = co_await ApiReq::patch("user", userModelToJson(user));
    co_return flagAnswer(answer, FailText::always("User Update Failed"));
}

QCoro::Task<std::optional<QList<UserRoleModel>>> AdminServices::getAllUserRoles() {
    ApiAnswer answer = co_await ApiReq::getRecords("user-role/all");
    co_return co_await services::listFromDataInBackground<UserRoleModel>(std::move(answer));
}

QCoro::Task<bool> AdminServices::createUserRole(const UserRoleModel& role) {
    const ApiAnswer answer = co_await ApiReq::post("user-role/create", roleBody(role));
    co_return flagSuccess(answer, FailText::onNoAnswer("User Role Creation Failed"));
}

QCoro::Task<bool> AdminServices::updateUserRole(const UserRoleModel& role) {
    const ApiAnswer answer = co_await ApiReq::patch("user-role/update", roleBody(role));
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
