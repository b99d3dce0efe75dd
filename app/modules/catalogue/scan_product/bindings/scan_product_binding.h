#pragma once

#include "app/modules/catalogue/scan_product/controllers/scan_product_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The scanner lives with its screen: leaving it stops and releases the camera.
struct ScanProductBinding {
    static void dependencies() { Registry::instance().lazyPut<ScanProductController>(); }
};

}  // namespace kemora
