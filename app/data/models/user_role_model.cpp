/*
 * Ties the members of UserRoleModel to their JSON keys in one field list and reads lists of roles
 * with it. The permissions read here are the ones that isGranted searches for a signed-in user.
 */
#include "app/data/models/user_role_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::user_role_model {

namespace {
const FieldList<UserRoleModel>& roleFields() {
    using M = UserRoleModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("description", &M::description),
        field("name", &M::name),
        field("permissions", &M::permissions),
        field("inventoryAccessLocations", &M::inventoryAccessLocations),
        field("voucherSeries", &M::voucherSeries),
    };
    // clang-format on
    return list;
}
}  // namespace

// Binds the list above to the type, so roleFields must be declared before this line.
KEMORA_RECORD_IMPL(UserRoleModel, roleFields)

QList<UserRoleModel> userRoleModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<UserRoleModel>(text, context);
}

}  // namespace kemora::user_role_model
