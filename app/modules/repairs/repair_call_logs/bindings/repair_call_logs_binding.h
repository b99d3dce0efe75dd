#pragma once

#include "app/modules/repairs/kit/controllers/repair_call_logs_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The call-log form's controller, built when first asked for.
struct RepairCallLogsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairCallLogsController>();
    }
};

}  // namespace kemora
