/*
 * Registers the bookings controller lazily, and only where the registry has none yet.
 */
#pragma once

#include "app/modules/point_of_sale/bookings/controllers/bookings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct BookingsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<BookingsController>();
    }
};

}  // namespace kemora
