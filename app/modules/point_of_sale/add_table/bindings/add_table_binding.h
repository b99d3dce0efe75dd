#pragma once

#include "app/modules/point_of_sale/kit/controllers/add_table_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening of the form starts from a fresh controller.
struct AddTableBinding {
    static void dependencies() { Registry::instance().lazyPut<AddTableController>(); }
};

}  // namespace kemora
