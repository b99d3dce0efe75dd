#pragma once

#include "app/modules/repairs/kit/controllers/jobsheet_actions_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/repair_details/controllers/repair_details_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The detail page's controller, released with the route; the desk's controller (its captions and
// the spares and invoice actions) when the page is reached without the desk, as from a sale.
struct RepairDetailsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<RepairDetailsController>();
        r.lazyPutIfMissing<JobsheetActionsController>();
        r.lazyPutIfMissing<RepairsController>(Scope::Session);
    }
};

}  // namespace kemora
