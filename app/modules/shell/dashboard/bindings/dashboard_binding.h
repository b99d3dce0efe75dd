/*
 * Registers two lazily created controllers for the dashboard; only the dashboard's own is
 * explicitly given the session scope.
 */
#pragma once

#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"

namespace kemora {

struct DashboardBinding {
    static void dependencies() {
        Registry::instance().lazyPut<UserstateController>();
        Registry::instance().lazyPut<DashboardController>(Scope::Session);
    }
};

}  // namespace kemora
