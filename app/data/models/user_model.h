// The application user: the signed-in user of the verify-login answer, the users list, and the
// author ("addedBy") nested in most documents.
#pragma once

#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/record.h"
#include "app/data/models/user_role_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QStringList>

namespace kemora::user_model {

struct UserModel {
    std::optional<double> balance;
    std::optional<QString> password;  // written only: filled when a new business is registered
    std::optional<QString> id;
    std::optional<bool> isProfileCompleted;
    std::optional<QString> userName;
    std::optional<QString> userHashKey;
    std::optional<QList<LocationModel>> locations;  // where the user may work
    std::optional<qint64> level;
    std::optional<bool> admin;
    std::optional<QString> name;
    Box<UserRoleModel> role;
    std::optional<bool> isBlocked;
    std::optional<bool> isServiceStaff;
    std::optional<bool> isLoginAllowed;
    std::optional<QString> phone;  // a phone: number or text as it came
    std::optional<QString> mailId;
    std::optional<double> salary;
    QJsonValue shift;  // an id text or the shift object, as it came
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QString> business;
    std::optional<bool> isServiceAdvisor;
    Box<MediaModel> dpImage;  // an id text is kept raw and written back
    QStringList permissions;

    KEMORA_RECORD(UserModel);
};

QList<UserModel> userModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray userModelToJson(const UserModel& user);

// The session's permission check: an administrator is granted everything; anyone else is granted an
// action when the role's permissions hold one of the names the action asks for.
bool isGranted(const UserModel& user, const QStringList& anyOf);
// At login: a user without a business who has not completed a profile registers a business first.
bool needsBusinessRegistration(const UserModel& user);

}  // namespace kemora::user_model

namespace kemora {
using user_model::UserModel;
using user_model::userModelsFromJson;
using user_model::userModelToJson;
}  // namespace kemora
