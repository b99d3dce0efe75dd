/*
 * Puts the sample task page's controller in the registry on request, unless one is already
 * registered there.
 */
#pragma once

#include "app/modules/projects/task_details/controllers/task_details_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct TaskDetailsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<TaskDetailsController>();
    }
};

}  // namespace kemora
