#pragma once

#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// A back-office session has the departments from its start; this only makes the list when none is there.
struct HrmDepartmentsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmDepartmentsController>(Scope::Session);
    }
};

}  // namespace kemora
