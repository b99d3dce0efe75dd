#pragma once

#include "app/modules/repairs/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Built, and its first load started, when the page is first built; released with the route.
struct SpareRequestManageBinding {
    static void dependencies() { Registry::instance().lazyPut<SpareRequestManageController>(); }
};

}  // namespace kemora
