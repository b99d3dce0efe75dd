#pragma once

#include "app/modules/projects/project_detail/controllers/project_detail_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Built at the first lookup of a layout (never for a user the permission gate refuses), released
// with the route.
struct ProjectDetailBinding {
    static void dependencies() { Registry::instance().lazyPut<ProjectDetailController>(); }
};

}  // namespace kemora
