/*
 * Ties the members of UserDeviceModel to their JSON keys in one field list; user and hrmUser are
 * nested records with mappings of their own.
 */
#include "app/data/models/user_device_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::user_device_model {

namespace {
// The quoted keys are the names used in the JSON: a member can be renamed freely, a key cannot.
const FieldList<UserDeviceModel>& deviceFields() {
    using M = UserDeviceModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("userId", &M::userId),
        field("user", &M::user),
        field("hrmUser", &M::hrmUser),
        field("status", &M::status),
        field("isWhitelisted", &M::isWhitelisted),
        field("isBlacklisted", &M::isBlacklisted),
        field("os", &M::os),
        field("deviceId", &M::deviceId),
        field("dateRequestedAt", &M::dateRequestedAt),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(UserDeviceModel, deviceFields)

}  // namespace kemora::user_device_model
