#pragma once

#include "app/modules/repairs/add_spares/controllers/add_spares_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddSparesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<AddSparesController>()) r.lazyPut<AddSparesController>();
    }
};

}  // namespace kemora
