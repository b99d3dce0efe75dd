/*
 * Registers the CRM dashboard's controller on request of the dashboard route.
 */
#pragma once

#include "app/modules/crm/kit/controllers/crm_dashboard_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct CrmDashboardBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CrmDashboardController>();
    }
};

}  // namespace kemora
