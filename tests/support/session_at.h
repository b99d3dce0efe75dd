// The session a list test runs in: the permanent user state at the location "loc1" ("Main"), the
// location the list services add to their queries; a signed-in user of given rights; and a user
// state of the test's own holding an administrator.
#pragma once

#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"

namespace kemora::test {

inline UserstateController* sessionAtMainLocation() {
    auto* session = Registry::instance().putPermanent<UserstateController>();
    LocationModel here;
    here.id = QStringLiteral("loc1");
    here.name = QStringLiteral("Main");
    session->selectedLocation.set(here);
    return session;
}

// A user state put in the registry (gone with its reset) whose user is an administrator.
inline UserstateController* adminSession() {
    auto* state = Registry::instance().put<UserstateController>();
    UserModel u;
    u.admin = true;
    state->user.set(u);
    return state;
}

// A user who is no admin and holds just `permissions`.
inline UserModel userWith(QStringList permissions) {
    UserModel u;
    u.admin = false;
    UserRoleModel role;
    role.permissions = std::move(permissions);
    u.role = role;
    return u;
}

}  // namespace kemora::test
