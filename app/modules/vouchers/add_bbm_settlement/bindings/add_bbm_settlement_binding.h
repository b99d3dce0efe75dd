#pragma once

#include "app/modules/vouchers/add_bbm_settlement/controllers/add_bbm_settlement_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The settlement's controller, created with its page and gone with it.
struct AddBbmSettlementBinding {
    static void dependencies() { Registry::instance().lazyPut<AddBbmSettlementController>(); }
};

}  // namespace kemora
