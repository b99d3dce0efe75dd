#pragma once

#include "app/modules/vouchers/add_voucher_series/controllers/add_voucher_series_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// The series editor's controller, created with its page and gone with it.
struct AddVoucherSeriesBinding {
    static void dependencies() {
        Registry::instance().lazyPut<AddVoucherSeriesController>([] {
            auto* c = new AddVoucherSeriesController;
            c->closeEditor = [] {
                if (Navigator* nav = Navigator::instance();
                    nav && nav->currentName() == QLatin1String("/add-voucher-series"))
                    nav->back();
            };
            return c;
        });
    }
};

}  // namespace kemora
