#pragma once

#include "app/modules/vouchers/add_voucher_series/controllers/add_voucher_series_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The series editor's controller, created with its page and gone with it.
struct AddVoucherSeriesBinding {
    static void dependencies() { Registry::instance().lazyPut<AddVoucherSeriesController>(); }
};

}  // namespace kemora
