#pragma once

#include "app/modules/shell/layout/controllers/layout_controller.h"
#include "app/platform/registry.h"
#include "app/session/ui/navigation_controller.h"

namespace kemora {

struct LayoutBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<NavigationController>();
        r.lazyPut<MenuController>();
        r.lazyPut<LayoutController>();
    }
};

}  // namespace kemora
