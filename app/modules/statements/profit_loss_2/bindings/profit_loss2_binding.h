#pragma once

#include "app/modules/statements/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ProfitLoss2Binding {
    static void dependencies() { Registry::instance().lazyPut<ProfitLoss2Controller>(); }
};

}  // namespace kemora
