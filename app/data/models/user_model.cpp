/*
 * Maps the application user to and from JSON through one field list and answers two questions
 * about a user: whether an action is granted and whether a business must be registered first. Both
 * checks read the record alone and treat unset flags as false.
 */
#include "app/data/models/user_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::user_model {

namespace {
const FieldList<UserModel>& userFields() {
    using M = UserModel;
    // clang-format off
    static const FieldList<M> list{
        field("balance", &M::balance),
        field("password", &M::password).writeOnly(),
        field("_id", &M::id),
        field("isProfileCompleted", &M::isProfileCompleted),
        field("userName", &M::userName),
        field("userHashKey", &M::userHashKey),
        field("locations", &M::locations),
        field("level", &M::level),
        field("admin", &M::admin),
        field("name", &M::name),
        field("role", &M::role),
        field("isBlocked", &M::isBlocked),
        field("isServiceStaff", &M::isServiceStaff),
        field("isLoginAllowed", &M::isLoginAllowed),
        field("phone", &M::phone).phone(),
        field("mailId", &M::mailId),
        field("salary", &M::salary),
        field("shift", &M::shift),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("business", &M::business),
        field("isServiceAdvisor", &M::isServiceAdvisor),
        field("dpImage", &M::dpImage).dropIdText(),
        field("permissions", &M::permissions),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(UserModel, userFields)

QList<UserModel> userModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<UserModel>(text, context);
}

QByteArray userModelToJson(const UserModel& user) {
    return recordToJsonText(user);
}

bool isGranted(const UserModel& user, const QStringList& anyOf) {
    // Tested before the role, so an administrator without a role is still granted everything.
    if (user.admin.value_or(false)) return true;
    if (!user.role) return false;
    for (const QString& name : anyOf) {
        // One match is enough, and only the role's list is consulted, not the permissions held on
        // the user itself. An empty anyOf grants nothing to a non-administrator.
        if (user.role->permissions.contains(name)) return true;
    }
    return false;
}

bool needsBusinessRegistration(const UserModel& user) {
    // An unset business and an empty text both count as having none.
    const bool noBusiness = !user.business || user.business->isEmpty();
    return noBusiness && !user.isProfileCompleted.value_or(false);
}

}  // namespace kemora::user_model
