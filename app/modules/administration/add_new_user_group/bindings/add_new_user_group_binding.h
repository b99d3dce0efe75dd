#pragma once

#include "app/modules/administration/add_new_user_group/controllers/add_new_user_group_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddNewUserGroupBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddNewUserGroupController>();
    }
};

}  // namespace kemora
