#pragma once

#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct BalanceSheetBinding {
    static void dependencies() { Registry::instance().lazyPut<BalanceSheetController>(); }
};

}  // namespace kemora
