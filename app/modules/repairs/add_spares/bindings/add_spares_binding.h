#pragma once

#include "app/modules/repairs/add_spares/controllers/add_spares_controller.h"
#include "app/modules/repairs/add_spares/views/add_spares_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddSparesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddSparesController>(&add_spares::newAddSparesController);
    }
};

}  // namespace kemora
