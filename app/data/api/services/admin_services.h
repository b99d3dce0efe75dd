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
    static QCoro::Task<bool> postUser(const UserModel& user);
    static QCoro::Task<bool> updateUser(const UserModel& user);
    static QCoro::Task<std::optional<QList<UserRoleModel>>> getAllUserRoles();
    // A role goes as its record; a role without an id of its own (a new one) goes without "_id":
    // the server gives it one.
    static QCoro::Task<bool> createUserRole(const UserRoleModel& role);
    static QCoro::Task<bool> updateUserRole(const UserRoleModel& role);
    static QCoro::Task<bool> deleteUserRole(QString roleId);
    static QCoro::Task<std::optional<QList<CurrencyModel>>> getAllCurrencies();
};

}  // namespace kemora
