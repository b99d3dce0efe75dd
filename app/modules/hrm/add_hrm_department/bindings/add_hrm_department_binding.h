#pragma once

#include "app/modules/hrm/add_hrm_department/controllers/add_hrm_department_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Made with the editor and gone with it.
struct AddHrmDepartmentBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddHrmDepartmentController>();
    }
};

}  // namespace kemora
