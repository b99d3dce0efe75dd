#pragma once

#include "app/modules/point_of_sale/table_management/controllers/table_management_controller.h"
#include "app/modules/point_of_sale/table_management/views/table_management_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora {

// Each opening of the screen loads afresh; the controller goes with the page.
struct TableManagementBinding {
    static void dependencies() { Registry::instance().lazyPut<TableManagementController>(&build); }

    // The screen's controller with the group form, its close, and the table form opened by name.
    static TableManagementController* build() {
        auto* c = new TableManagementController;
        c->groupFormHook = &table_management::showTableGroupForm;
        c->closeGroupForm = &table_management::closeTableGroupForm;
        c->openRoute = [](const QString& route, const QVariant& arguments) {
            if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(route, arguments));
        };
        return c;
    }
};

}  // namespace kemora
