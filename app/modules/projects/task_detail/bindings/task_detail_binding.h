/*
 * Puts the detail page's controller in the registry on request, unless one is already registered
 * there.
 */
#pragma once

#include "app/modules/projects/task_detail/controllers/task_detail_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct TaskDetailBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<TaskDetailController>();
    }
};

}  // namespace kemora
