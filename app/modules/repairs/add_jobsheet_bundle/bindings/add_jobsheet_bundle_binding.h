/*
 * Registers the bundle controller lazily, so binding the route does not itself construct it.
 */
#pragma once

#include "app/modules/repairs/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddJobsheetBundleBinding {
    static void dependencies() { Registry::instance().lazyPut<AddJobsheetBundleController>(); }
};

}  // namespace kemora
