#pragma once

#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora {

// The series list's controller is the session's store, registered at sign-in; the page registers
// one only where there is none (a page opened before the session's loads).
struct VoucherSeriesBinding {
    static void dependencies() { registerIfMissing<VoucherSeriesController>(); }
};

}  // namespace kemora
