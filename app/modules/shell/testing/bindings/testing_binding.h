#pragma once

#include "app/modules/shell/testing/controllers/testing_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct TestingBinding {
    static void dependencies() { Registry::instance().lazyPut<TestingController>(); }
};

}  // namespace kemora
