// The signed-in user of the administration screen tests: an administrator or not, holding a role of
// `permissions`, with the phone number the screens show as the user's.
#pragma once

#include "app/data/models/user_model.h"

#include <QStringList>

namespace kemora::test::admin_screens {

inline UserModel userWith(bool admin, const QStringList& permissions) {
    UserModel u;
    u.admin = admin;
    u.phone = QStringLiteral("9000000050");
    UserRoleModel role;
    role.permissions = permissions;
    u.role = role;
    return u;
}

}  // namespace kemora::test::admin_screens
