/*
 * Registers the page's controller lazily, so registering alone does not yet create it.
 */
#pragma once

#include "app/modules/statements/profit_loss/controllers/profit_loss_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ProfitLossBinding {
    static void dependencies() { Registry::instance().lazyPut<ProfitLossController>(); }
};

}  // namespace kemora
