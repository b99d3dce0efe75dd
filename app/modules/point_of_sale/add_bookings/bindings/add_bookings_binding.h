#pragma once

#include "app/modules/point_of_sale/add_bookings/controllers/add_bookings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddBookingsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddBookingsController>();
    }
};

}  // namespace kemora
