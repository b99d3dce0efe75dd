/*
 * Supplies the static function that the route uses to register the activity log's controller
 * lazily.
 */
#pragma once

#include "app/modules/administration/activity_log/controllers/activity_log_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ActivityLogBinding {
    static void dependencies() { Registry::instance().lazyPut<ActivityLogController>(); }
};

}  // namespace kemora
