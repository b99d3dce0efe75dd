#pragma once

#include "app/modules/studios/dashboard_design/controllers/dashboard_design_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// A fresh, empty design every time the page opens; it ends with the page.
struct DashboardDesignBinding {
    static void dependencies() { Registry::instance().lazyPut<DashboardDesignController>(); }
};

}  // namespace kemora
