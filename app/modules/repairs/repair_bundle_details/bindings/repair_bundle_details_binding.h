/*
 * Registers the bundle details controller, through lazyPut where the accessories binding uses
 * lazyPutIfMissing.
 */
#pragma once

#include "app/modules/repairs/repair_bundle_details/controllers/repair_bundle_details_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct RepairBundleDetailsBinding {
    static void dependencies() { Registry::instance().lazyPut<RepairBundleDetailsController>(); }
};

}  // namespace kemora
