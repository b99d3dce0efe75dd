#pragma once

#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// A fresh intake each time the route opens; it goes with the route.
struct AddJobSheetBinding {
    static void dependencies() { Registry::instance().lazyPut<AddJobSheetController>(); }
};

}  // namespace kemora
