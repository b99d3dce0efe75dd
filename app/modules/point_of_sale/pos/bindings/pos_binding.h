#pragma once

#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening builds its own controller: one left from an earlier opening (a sale opened for
// editing from the sales list above the screen) must never show its cart again.
struct PosBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<PosController>()) r.remove<PosController>(true);
        r.lazyPut<PosController>();
    }
};

}  // namespace kemora
