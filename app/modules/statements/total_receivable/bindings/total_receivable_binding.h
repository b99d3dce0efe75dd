#pragma once

#include "app/modules/statements/total_receivable/controllers/total_receivable_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct TotalReceivableBinding {
    static void dependencies() { Registry::instance().lazyPut<TotalReceivableController>(); }
};

}  // namespace kemora
