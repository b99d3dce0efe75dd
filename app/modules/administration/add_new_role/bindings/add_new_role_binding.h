#pragma once

#include "app/modules/administration/add_new_role/controllers/add_new_role_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The editor's controller lives with its route: each opening starts from its own arguments.
struct AddNewRoleBinding {
    static void dependencies() { Registry::instance().lazyPut<AddNewRoleController>(); }
};

}  // namespace kemora
