// The users list is registered for the whole signed-in session at sign-in (through `build`); the
// route registers one only when none exists, in the session scope too.
#pragma once

#include "app/modules/administration/kit/controllers/user_role_choice.h"
#include "app/modules/administration/users/views/business_users_view.h"
#include "app/platform/registry.h"
#include "app/session/ui/users_controller.h"

namespace kemora {

struct UsersBinding {
    static Controller* build() {
        auto* c = new UsersController;
        c->openAddUserDialog = &users::showAddUserDialog;
        c->roleChoice = &administration_kit::userRoleChoice;
        return c;
    }
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<UsersController>(&build, Scope::Session);
    }
};

}  // namespace kemora
