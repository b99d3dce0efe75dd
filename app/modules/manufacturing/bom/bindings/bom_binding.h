#pragma once

#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// "/bom" alone; the manufacturing landing registers its own list with the voucher list.
struct BomBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<BomController>();
    }
};

}  // namespace kemora
