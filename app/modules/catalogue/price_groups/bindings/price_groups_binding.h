#pragma once

#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The price groups' controller, kept while the shell shows its page.
struct PriceGroupsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<PriceGroupsController>();
    }
};

}  // namespace kemora
