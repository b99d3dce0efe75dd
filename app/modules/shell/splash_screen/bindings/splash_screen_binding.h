#pragma once

#include "app/modules/shell/splash_screen/controllers/splash_screen_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct SplashScreenBinding {
    static void dependencies() { Registry::instance().lazyPut<SplashScreenController>(); }
};

}  // namespace kemora
