/*
 * Registers the page's controller lazily and only while none is registered, so repeated calls keep
 * the existing one.
 */
#pragma once

#include "app/modules/hrm/add_hrm_team/controllers/add_hrm_team_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddHrmTeamBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddHrmTeamController>();
    }
};

}  // namespace kemora
