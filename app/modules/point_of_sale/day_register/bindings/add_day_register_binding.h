#pragma once

#include "app/modules/point_of_sale/day_register/controllers/add_day_register_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// Each opening of the register form starts from its own arguments: one left from before goes.
struct AddDayRegisterBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddDayRegisterController>()) r.remove<AddDayRegisterController>(true);
        r.lazyPut<AddDayRegisterController>([] {
            auto* c = new AddDayRegisterController;
            c->leave = [] {
                if (Navigator* nav = Navigator::instance()) nav->back();
            };
            return c;
        });
    }
};

}  // namespace kemora
