#pragma once

#include "app/modules/repairs/add_spares/controllers/add_spares_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddSparesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddSparesController>();
    }
};

}  // namespace kemora
