#pragma once

#include "app/modules/statements/day_book/controllers/day_book_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct DayBookBinding {
    static void dependencies() { Registry::instance().lazyPut<DayBookController>(); }
};

}  // namespace kemora
