// "/pos-v2": every opening builds its own controller, so a cart left by an earlier opening is never
// shown again.
#pragma once

#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct PosV2Binding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<PosV2Controller>()) r.remove<PosV2Controller>(true);
        r.lazyPut<PosV2Controller>();
    }
};

}  // namespace kemora
