#pragma once

#include "app/modules/crm/lead_detail/controllers/lead_detail_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// "/lead-detail": a fresh lead detail controller for each opening.
struct LeadDetailBinding {
    static void dependencies() { Registry::instance().lazyPut<LeadDetailController>(); }
};

}  // namespace kemora
