/*
 * Registers the spares controller lazily through the kit's factory, and only when none is
 * registered, so an existing one is kept.
 */
#pragma once

#include "app/modules/repairs/kit/controllers/add_spares_controller.h"
#include "app/modules/repairs/kit/views/add_spares_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddSparesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddSparesController>(&repairs_kit::newAddSparesController);
    }
};

}  // namespace kemora
