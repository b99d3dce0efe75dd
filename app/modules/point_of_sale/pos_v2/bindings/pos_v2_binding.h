// "/pos-v2": every opening builds its own controller, so a cart left by an earlier opening is never
// shown again, and each gets its hooks from the routes file.
#pragma once

#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct PosV2Binding {
    // `wire` fills the hooks of the controller built (the routes file's views and pickers) before it starts.
    static void dependencies(void (*wire)(PosV2Controller&) = nullptr) {
        Registry& r = Registry::instance();
        if (r.isRegistered<PosV2Controller>()) r.remove<PosV2Controller>(true);
        r.lazyPut<PosV2Controller>([wire]() -> Controller* {
            auto* c = new PosV2Controller;
            if (wire) wire(*c);
            return c;
        });
    }
};

}  // namespace kemora
