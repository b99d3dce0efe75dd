/*
 * Registers a factory for the settlement controller, which is run when the controller is first
 * asked for, and gives it the way to close its page.
 */
#pragma once

#include "app/modules/vouchers/add_bbm_settlement/controllers/add_bbm_settlement_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// The settlement's controller, created with its page and gone with it.
struct AddBbmSettlementBinding {
    static void dependencies() {
        Registry::instance().lazyPut<AddBbmSettlementController>([] {
            auto* c = new AddBbmSettlementController;
            // Goes back only while the settlement page is the current one, so a late call cannot
            // close another page.
            c->closePage = [] {
                if (Navigator* nav = Navigator::instance();
                    nav && nav->currentName() == QLatin1String("/add-bbm-settlement"))
                    nav->back();
            };
            return c;
        });
    }
};

}  // namespace kemora
