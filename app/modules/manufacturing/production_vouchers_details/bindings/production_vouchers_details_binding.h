/*
 * Registers the details controller lazily under its type, which is how the page's view finds it.
 */
#pragma once

#include "app/modules/manufacturing/production_vouchers_details/controllers/production_vouchers_details_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ProductionVouchersDetailsBinding {
    static void dependencies() { Registry::instance().lazyPut<ProductionVouchersDetailsController>(); }
};

}  // namespace kemora
