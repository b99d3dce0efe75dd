#pragma once

#include "app/modules/point_of_sale/kit/controllers/add_table_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// Each opening of the form starts from a fresh controller.
struct AddTableBinding {
    static void dependencies() { Registry::instance().lazyPut<AddTableController>(&build); }

    // The form's controller, its save closing the page with a result.
    static AddTableController* build() {
        auto* c = new AddTableController;
        c->close = [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        };
        return c;
    }
};

}  // namespace kemora
