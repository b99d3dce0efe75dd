#pragma once

#include "app/modules/administration/user_roles/controllers/user_roles_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct UserRolesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<UserRolesController>();
    }
};

}  // namespace kemora
