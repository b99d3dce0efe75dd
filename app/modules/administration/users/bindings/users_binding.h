// The users list is registered for the whole signed-in session at sign-in; the route registers one
// only when none exists, in the session scope too.
#pragma once

#include "app/platform/registry.h"
#include "app/session/ui/users_controller.h"

namespace kemora {

struct UsersBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<UsersController>(Scope::Session);
    }
};

}  // namespace kemora
