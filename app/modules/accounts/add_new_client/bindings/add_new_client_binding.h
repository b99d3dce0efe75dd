/*
 * Registers the client form's controller lazily, passing no factory, when the route is bound.
 */
#pragma once

#include "app/modules/accounts/add_new_client/controllers/add_new_client_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddNewClientBinding {
    static void dependencies() { Registry::instance().lazyPut<AddNewClientController>(); }
};

}  // namespace kemora
