/*
 * Makes the form's controller available through the registry on demand, leaving any earlier
 * registration as it is.
 */
#pragma once

#include "app/modules/hrm/add_new_team/controllers/add_new_team_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddNewTeamBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddNewTeamController>();
    }
};

}  // namespace kemora
