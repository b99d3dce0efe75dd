#pragma once

#include "app/modules/statements/trial_balance/controllers/trial_balance_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct TrialBalanceBinding {
    static void dependencies() { Registry::instance().lazyPut<TrialBalanceController>(); }
};

}  // namespace kemora
