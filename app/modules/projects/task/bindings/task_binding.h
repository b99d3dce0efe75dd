#pragma once

#include "app/modules/projects/task/controllers/task_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct TaskBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<TaskController>()) r.lazyPut<TaskController>();
    }
};

}  // namespace kemora
