#pragma once

#include "app/modules/accounts/ledger/controllers/ledger_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The ledger's controller lives with its route: each opening loads its own account.
struct LedgerBinding {
    static void dependencies() { Registry::instance().lazyPut<LedgerController>(); }
};

}  // namespace kemora
