#pragma once

#include "app/modules/hrm/kit/controllers/myportal_detail_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The staff member's data: gone at sign-out.
struct MyportalDetailBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<MyportalDetailController>(Scope::Session);
    }
};

}  // namespace kemora
