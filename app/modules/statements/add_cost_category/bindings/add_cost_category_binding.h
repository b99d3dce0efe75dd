#pragma once

#include "app/modules/statements/add_cost_category/controllers/add_cost_category_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

#include <QJsonObject>

namespace kemora {

// Each opening of the form starts from a fresh controller.
struct AddCostCategoryBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<AddCostCategoryController>([] {
            auto* c = new AddCostCategoryController;
            c->close = [](const QJsonObject& saved) {
                if (Navigator* nav = Navigator::instance()) nav->back(QVariant(saved));
            };
            return c;
        });
    }
};

}  // namespace kemora
