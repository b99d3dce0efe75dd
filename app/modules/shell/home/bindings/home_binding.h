#pragma once

#include "app/modules/shell/home/controllers/home_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct HomeBinding {
    static void dependencies() { Registry::instance().lazyPut<HomeController>(); }
};

}  // namespace kemora
