#pragma once

#include "app/modules/point_of_sale/add_bookings/controllers/add_bookings_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

struct AddBookingsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddBookingsController>(&build);
    }

    // The form's controller, a save leaving it by the navigator's back.
    static AddBookingsController* build() {
        auto* c = new AddBookingsController;
        c->goBack = [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        };
        return c;
    }
};

}  // namespace kemora
