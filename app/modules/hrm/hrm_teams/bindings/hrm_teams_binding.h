/*
 * Registers the HRM teams controller lazily, unless one is already there, without naming a scope.
 */
#pragma once

#include "app/modules/hrm/hrm_teams/controllers/hrm_teams_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct HrmTeamsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmTeamsController>();
    }
};

}  // namespace kemora
