#pragma once

#include "app/modules/studios/dashboard_design/controllers/dashboard_design_controller.h"
#include "app/modules/studios/dashboard_design/views/dashboard_design_view.h"
#include "app/platform/registry.h"

namespace kemora {

// A fresh, empty design every time the page opens; it ends with the page.
struct DashboardDesignBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<DashboardDesignController>([] {
            auto* c = new DashboardDesignController;
            c->openAddLayout = [](DashboardDesignController* c) { dashboard_design::showAddLayoutDialog(c); };
            c->openLibrary = [](DashboardDesignController* c, DashboardCellPath cell) {
                dashboard_design::showWidgetLibrary(c, std::move(cell));
            };
            return c;
        });
    }
};

}  // namespace kemora
