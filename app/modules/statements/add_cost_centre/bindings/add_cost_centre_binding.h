#pragma once

#include "app/modules/statements/add_cost_centre/controllers/add_cost_centre_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

#include <QJsonObject>

namespace kemora {

// Each opening of the form starts from a fresh controller.
struct AddCostCentreBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<AddCostCentreController>([] {
            auto* c = new AddCostCentreController;
            c->close = [](const QJsonObject& saved) {
                if (Navigator* nav = Navigator::instance()) nav->back(QVariant(saved));
            };
            return c;
        });
    }
};

}  // namespace kemora
