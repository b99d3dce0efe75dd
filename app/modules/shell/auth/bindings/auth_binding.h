/*
 * Registers the sign-in controller lazily, so it is built when first looked up.
 */
#pragma once

#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AuthBinding {
    static void dependencies() { Registry::instance().lazyPut<AuthController>(); }
};

}  // namespace kemora
