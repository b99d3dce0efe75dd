#pragma once

#include "app/modules/point_of_sale/day_register/controllers/add_day_register_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening of the register form starts from its own arguments: one left from before goes.
struct AddDayRegisterBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddDayRegisterController>()) r.remove<AddDayRegisterController>(true);
        r.lazyPut<AddDayRegisterController>();
    }
};

}  // namespace kemora
