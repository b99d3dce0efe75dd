/*
 * Registers the brand form's controller lazily, to be created when it is first needed.
 */
#pragma once

#include "app/modules/catalogue/add_new_brand/controllers/add_new_brand_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddNewBrandBinding {
    static void dependencies() { Registry::instance().lazyPut<AddNewBrandController>(); }
};

}  // namespace kemora
