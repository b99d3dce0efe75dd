// Users, user roles and the currency list.
#pragma once

#include "app/data/models/currency_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/user_role_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class AdminServices {
public:
    AdminServices() = delete;

    static QCoro::Task<std::optional<QList<UserModel>>> getAllUsers();
    static QCoro::Task<bool> postUser(QString json);
    static QCoro::Task<bool> updateUser(QString json);
    static QCoro::Task<std::optional<QList<UserRoleModel>>> getAllUserRoles();
    static QCoro::Task<bool> createUserRole(QString json);
    static QCoro::Task<bool> updateUserRole(QString json);
    static QCoro::Task<bool> deleteUserRole(QString roleId);
    static QCoro::Task<std::optional<QList<CurrencyModel>>> getAllCurrencies();
};

}  // namespace kemora
