#pragma once

#include "app/modules/accounts/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The all-in-one ledger's controller lives with its route.
struct LedgerAioBinding {
    static void dependencies() { Registry::instance().lazyPut<LedgerAioController>(); }
};

}  // namespace kemora
