#pragma once

#include "app/modules/administration/add_location/controllers/add_location_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The editor's controller lives with its route: each opening starts from its own arguments.
struct AddLocationBinding {
    static void dependencies() { Registry::instance().lazyPut<AddLocationController>(); }
};

}  // namespace kemora
