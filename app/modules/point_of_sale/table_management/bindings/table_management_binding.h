#pragma once

#include "app/modules/point_of_sale/table_management/controllers/table_management_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening of the screen loads afresh; the controller goes with the page.
struct TableManagementBinding {
    static void dependencies() { Registry::instance().lazyPut<TableManagementController>(); }
};

}  // namespace kemora
