/*
 * Registers the form settings controller through a factory that sets its `closePage` callback
 * before handing it over; the callback looks up the navigator when called and does nothing without
 * one.
 */
#pragma once

#include "app/modules/repairs/repair_form_settings/controllers/repair_form_settings_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// The page's controller, closing the page after a save.
struct RepairFormSettingsBinding {
    static void dependencies() {
        Registry::instance().lazyPut<RepairFormSettingsController>([] {
            auto* c = new RepairFormSettingsController;
            c->closePage = [] {
                if (Navigator* nav = Navigator::instance()) nav->back();
            };
            return c;
        });
    }
};

}  // namespace kemora
