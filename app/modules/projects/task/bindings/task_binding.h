#pragma once

#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct TaskBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<TaskController>();
    }
};

}  // namespace kemora
